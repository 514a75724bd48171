// Report text in the window: each byte widened to the UTF-16 unit of the same
// value, as the log's bytes are shown everywhere in Brindle. A NUL byte becomes
// U+FFFD: inside a control's text a NUL would end it there. With Current
// Servers' Log Lines the panes show the game's code page instead, as the
// results table does.
#pragma once

#include <string>
#include <string_view>

void AppendWidened(std::wstring& text, std::string_view bytes);

// How a pane shows the log's bytes: one unit per byte, or each byte as the
// game's code page (Windows-1252) reads it, so that "Zoë's Band™" reads so.
enum class EPaneCharacters { kOnePerByte, kGameCodePage };

// Text widened one unit per byte (AppendWidened), shown as characters says.
// The code page differs from one unit per byte only at bytes 0x80 to 0x9F, so
// this changes those units in place.
void ShowPaneCharacters(std::wstring& paneText, EPaneCharacters characters);
