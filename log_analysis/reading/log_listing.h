// The game's logs in a folder: one eqlog_*.txt per character and server, each
// written while that character plays. Listed with the system's own calls
// (opendir and stat; FindFirstFileW and GetFileAttributesExW), which cost the
// window far less than the standard library's directory walk.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

using CPathText = std::filesystem::path::string_type;

// One log as a listing found it.
struct SLogEntry {
    CPathText m_strName; // the file's name, without its folder
    std::uint64_t m_nSize = 0;
    std::int64_t m_nWriteTime = 0; // in the system's own units: only compared
};
using CLogListing = std::vector<SLogEntry>;

// The write time, in a listing's units, of a file last written age ago.
std::int64_t WriteTimeBefore(std::chrono::seconds age);

// Whether strName is a log's name: eqlog_ and .txt around anything, letters
// in either case, as Windows matches them.
bool IsLogFileName(const CPathText& strName);

// Whether two file names name the same file of a folder: letters in either
// case on Windows, byte for byte elsewhere.
bool SameFileName(const CPathText& strA, const CPathText& strB);

// The regular files of folder whose names are logs'; empty when there are
// none or the folder cannot be read.
CLogListing ListLogs(const std::filesystem::path& folder);

// The entry of logs for the file named strName; null when it has none.
const SLogEntry* FindLog(const CLogListing& logs, const CPathText& strName);

// The most recently written log in folder, as folder joined with its name;
// empty when the folder holds none.
std::filesystem::path NewestLog(const std::filesystem::path& folder);

// The folder part of path with its last separator (empty for a bare name: the
// working folder), and the name after it.
std::filesystem::path FolderOf(const std::filesystem::path& path);
CPathText FileNameOf(const std::filesystem::path& path);
// folder (as FolderOf gives it, or without its last separator) and strName.
std::filesystem::path InFolder(const std::filesystem::path& folder, const CPathText& strName);
