// Putting text on the clipboard for other programs to paste.
#pragma once

#include <string_view>

#include <windows.h>

// Replaces the clipboard's contents with text as Unicode text (CF_UNICODETEXT);
// false when the clipboard is held by another program or memory ran out.
bool CopyTextToClipboard(HWND hOwner, std::wstring_view text);
