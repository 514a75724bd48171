// The log's bytes as text for the user and other programs: the game writes its
// chat log in Windows-1252, so each byte is that code page's character. The
// Awards window shows and copies its cells this way, so that an item's name
// pastes into a spreadsheet or Discord as the game shows it (as the panes show
// it with Current Servers' Log Lines; a NUL byte as U+FFFD).
#pragma once

#include <string>
#include <string_view>

std::wstring Windows1252Text(std::string_view bytes);

// The other way, for a name that the user typed: a character that
// Windows-1252 lacks becomes '?', as the game could not hold it either.
std::string Windows1252Bytes(std::wstring_view text);
