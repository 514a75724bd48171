// Writing a whole file so that no one ever finds it half written: the bytes go
// into a file beside it, which then takes its place.
#pragma once

#include <string>
#include <string_view>

#include <windows.h>

// Writes bytes as the file strPath, replacing any file of that name. Returns
// ERROR_SUCCESS, or the Win32 error that stopped it; then strPath is as it was
// and the file beside it is gone. A path of MAX_PATH characters or more is
// written in its "\\?\" form (long_path.h).
DWORD ReplaceFileWith(const std::wstring& strPath, std::string_view bytes);
