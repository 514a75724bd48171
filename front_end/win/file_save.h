// Saving a file the user chose, as every save of the window does: the whole
// file written at once (file_replace.h), and a failure told in Windows' own
// words.
#pragma once

#include <string>
#include <string_view>

#include <windows.h>

// Writes bytes as the file strPath; on failure a message box owned by hOwner
// says "Cannot save PATH: REASON" and the old file, if any, stays as it was.
void SaveFileOrSayWhy(HWND hOwner, const std::wstring& strPath, std::string_view bytes);
