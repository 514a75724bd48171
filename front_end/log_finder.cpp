/*
 * Finds log files on disk: it picks the game's log folder, the folder a given log lies in, and the
 * most recently written log of a folder. Nothing here reports an error; an empty string means that
 * nothing was found.
 */
#include "log_finder.h"

#include <windows.h>

namespace {

// A FindFirstFileW search, closed with the object.
class CFileSearch {
public:
    // The constructor already fetches the first match into found, so a caller must use that one
    // before calling Next.
    CFileSearch(const std::wstring& strPattern, WIN32_FIND_DATAW& found)
        : m_hSearch(FindFirstFileW(strPattern.c_str(), &found)) {}
    ~CFileSearch() {
        if (m_hSearch != INVALID_HANDLE_VALUE) {
            FindClose(m_hSearch);
        }
    }
    CFileSearch(const CFileSearch&) = delete;
    CFileSearch& operator=(const CFileSearch&) = delete;

    bool Found() const { return m_hSearch != INVALID_HANDLE_VALUE; }
    bool Next(WIN32_FIND_DATAW& found) const { return FindNextFileW(m_hSearch, &found) != FALSE; }

private:
    HANDLE m_hSearch;
};

} // namespace

bool IsFolder(const std::wstring& strPath) {
    const DWORD nAttributes = GetFileAttributesW(strPath.c_str());
    return nAttributes != INVALID_FILE_ATTRIBUTES && (nAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::wstring GameLogsFolder() {
    // The first existing folder wins, so the order of kGameLogsFolders is the order of preference.
    for (const wchar_t* pszFolder : kGameLogsFolders) {
        if (IsFolder(pszFolder)) {
            return pszFolder;
        }
    }
    return {};
}

// "C:\logs\a.txt" has its last slash at index 7, which gives "C:\logs". A bare file name, or a
// folder that does not exist, falls back to the game's folder.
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

std::wstring NewestLog(const std::wstring& strFolder) {
    std::wstring strPrefix = strFolder;
    // A folder such as "C:\" already ends in a slash and gets no second one.
    if (!strPrefix.empty() && strPrefix.back() != L'\\' && strPrefix.back() != L'/') {
        strPrefix += L'\\';
    }
    WIN32_FIND_DATAW found{};
    const CFileSearch search(strPrefix + L"eqlog_*.txt", found);
    std::wstring strNewest;
    FILETIME newestTime{};
    for (bool bMore = search.Found(); bMore; bMore = search.Next(found)) {
        // The empty check accepts the first file whatever its time. After that only a strictly
        // later write time replaces it, so of two equal times the one found first stays.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
            (strNewest.empty() || CompareFileTime(&found.ftLastWriteTime, &newestTime) > 0)) {
            strNewest = strPrefix + found.cFileName;
            newestTime = found.ftLastWriteTime;
        }
    }
    return strNewest;
}
