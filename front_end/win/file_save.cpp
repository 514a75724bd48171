/*
 * Hands the bytes to ReplaceFileWith and turns a Win32 error code into a message the user can
 * read.
 */
#include "file_save.h"

#include "app_name.h"
#include "file_replace.h"
#include "system_message.h"

void SaveFileOrSayWhy(HWND hOwner, const std::wstring& strPath, std::string_view bytes) {
    const DWORD nError = ReplaceFileWith(strPath, bytes);
    if (nError == ERROR_SUCCESS) {
        return;
    }
    std::wstring strReason = SystemMessage(nError);
    // With no system text for the code, its number is shown instead.
    if (strReason.empty()) {
        strReason = L"error " + std::to_wstring(nError);
    }
    const std::wstring strText = L"Cannot save " + strPath + L": " + strReason;
    MessageBoxW(hOwner, strText.c_str(), AppName().c_str(), MB_OK | MB_ICONEXCLAMATION);
}
