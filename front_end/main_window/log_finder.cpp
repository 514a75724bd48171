#include "main_window/log_finder.h"

#include "reading/long_path.h"

#include <windows.h>

bool IsFolder(const std::wstring& strPath) {
    // A dropped file may lie deeper than MAX_PATH, as the log may.
    const DWORD nAttributes = GetFileAttributesW(LongPathForm(strPath).c_str());
    return nAttributes != INVALID_FILE_ATTRIBUTES && (nAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::wstring GameLogsFolder() {
    for (const wchar_t* pszFolder : kGameLogsFolders) {
        if (IsFolder(pszFolder)) {
            return pszFolder;
        }
    }
    return {};
}

std::wstring LogFolderFor(const std::wstring& strLogPath) {
    const std::size_t nSlash = strLogPath.find_last_of(L"\\/");
    if (nSlash != std::wstring::npos) {
        // "C:\log.txt" lies in "C:\", not in "C:".
        std::wstring strFolder = strLogPath.substr(0, nSlash == 2 ? 3 : nSlash);
        if (IsFolder(strFolder)) {
            return strFolder;
        }
    }
    return GameLogsFolder();
}
