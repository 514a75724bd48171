// Where the game's logs are: the folder Browse opens in and File > Open Newest
// Log looks in (for the newest log of a folder, see log_listing.h).
#pragma once

#include <string>

// The Logs folders of the usual installs, today's launcher first.
inline constexpr const wchar_t* kGameLogsFolders[] = {
    L"C:\\Users\\Public\\Daybreak Game Company\\Installed Games\\EverQuest\\Logs",
    L"C:\\Program Files (x86)\\Steam\\steamapps\\common\\EverQuest\\Logs",
    L"C:\\Program Files (x86)\\Sony\\EverQuest\\Logs",
};

// Whether strPath names a folder that exists.
bool IsFolder(const std::wstring& strPath);

// The first of kGameLogsFolders that exists; empty when none does.
std::wstring GameLogsFolder();

// The folder that holds strLogPath when it exists, else GameLogsFolder().
std::wstring LogFolderFor(const std::wstring& strLogPath);
