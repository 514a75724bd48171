/*
 * Finds the game's logs in a folder and splits and joins paths on their native text. Path and name
 * handling is shared by both platforms, while ListLogs, SameFileName and WriteTimeBefore each have
 * one version per system below it. A listing puts a directory entry through IsLogFileName first
 * and only then asks the system about the file itself, and NewestLog and FindLog work on such a
 * listing. Nothing is kept between calls, so a listing is a snapshot that may be out of date as
 * soon as it is returned.
 */
#include "log_listing.h"

#include <algorithm>
#include <string_view>

#ifdef _WIN32
#include "long_path.h"

#include <windows.h>
#else
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace {

using CPathChar = CPathText::value_type;

#ifdef _WIN32
// InFolder appends the first of these, so their order matters: a backslash is added, while either
// one is recognised when a path is split.
constexpr std::basic_string_view<CPathChar> kSeparators = L"\\/";
#else
constexpr std::basic_string_view<CPathChar> kSeparators = "/";
#endif

// Only A to Z change, so the result does not depend on the locale.
CPathChar LowerAscii(CPathChar c) {
    return c >= 'A' && c <= 'Z' ? static_cast<CPathChar>(c - 'A' + 'a') : c;
}

// Whether text at offset reads as the lower-case ASCII word.
bool HoldsAt(const CPathText& text, std::size_t offset, std::string_view word) {
    // There is no bounds check here: the caller must know that the word fits in text at offset.
    // Only text is lowered, so a word with a capital in it would never match.
    return std::equal(word.begin(), word.end(), text.begin() + static_cast<std::ptrdiff_t>(offset),
                      [](char w, CPathChar c) { return LowerAscii(c) == CPathChar(w); });
}

// Where the file name in text begins: after its last separator.
std::size_t NameStart(const CPathText& text) {
    // For "logs/eqlog_a.txt" the separator is at 4 and the name starts at 5. For "logs/" the
    // result is 5, the size of the text, which InFolder takes to mean that a separator is already
    // there.
    const std::size_t nSeparator = text.find_last_of(kSeparators);
    return nSeparator == CPathText::npos ? 0 : nSeparator + 1;
}

} // namespace

bool IsLogFileName(const CPathText& strName) {
    constexpr std::string_view kPrefix = "eqlog_";
    constexpr std::string_view kSuffix = ".txt";
    // The size test comes first because it keeps both HoldsAt calls in bounds and the subtraction
    // from wrapping. It also stops prefix and suffix from overlapping: "eqlog_.txt", with 10
    // characters and nothing between them, is the shortest name that passes.
    return strName.size() >= kPrefix.size() + kSuffix.size() && HoldsAt(strName, 0, kPrefix) &&
           HoldsAt(strName, strName.size() - kSuffix.size(), kSuffix);
}

// Cuts at the same place as FileNameOf, so the two results put together give the text of path
// again.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.native().substr(0, NameStart(path.native()));
}

CPathText FileNameOf(const std::filesystem::path& path) {
    return path.native().substr(NameStart(path.native()));
}

std::filesystem::path InFolder(const std::filesystem::path& folder, const CPathText& strName) {
    CPathText text = folder.native();
    // An empty folder has name start 0 and size 0, so it gets no separator and the name stays
    // relative to the working folder; with one, it would point at the root.
    if (NameStart(text) != text.size()) {
        text += kSeparators.front();
    }
    text += strName;
    return text;
}

// The pointer leads into logs, so it holds only as long as that vector lives and is not changed.
const SLogEntry* FindLog(const CLogListing& logs, const CPathText& strName) {
    const auto found = std::find_if(logs.begin(), logs.end(), [&](const SLogEntry& log) {
        return SameFileName(log.m_strName, strName);
    });
    return found == logs.end() ? nullptr : &*found;
}

std::filesystem::path NewestLog(const std::filesystem::path& folder) {
    const CLogListing logs = ListLogs(folder);
    // The first of equal times, as the listing gives them.
    const auto newest =
        std::max_element(logs.begin(), logs.end(), [](const SLogEntry& a, const SLogEntry& b) {
            return a.m_nWriteTime < b.m_nWriteTime;
        });
    // For an empty listing max_element returns end, which must not be dereferenced.
    return newest == logs.end() ? std::filesystem::path() : InFolder(folder, newest->m_strName);
}

#ifdef _WIN32

namespace {

// A FindFirstFileW search, closed with the object.
class CFileSearch {
public:
    CFileSearch(const std::filesystem::path& pattern, WIN32_FIND_DATAW& found)
        : m_hSearch(FindFirstFileW(pattern.c_str(), &found)) {}
    ~CFileSearch() {
        if (m_hSearch != INVALID_HANDLE_VALUE) {
            FindClose(m_hSearch);
        }
    }
    // A copy would close the same search handle twice.
    CFileSearch(const CFileSearch&) = delete;
    CFileSearch& operator=(const CFileSearch&) = delete;

    bool Found() const { return m_hSearch != INVALID_HANDLE_VALUE; }
    bool Next(WIN32_FIND_DATAW& found) const { return FindNextFileW(m_hSearch, &found) != FALSE; }

private:
    HANDLE m_hSearch;
};

} // namespace

std::int64_t WriteTimeBefore(std::chrono::seconds age) {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    constexpr std::int64_t kTicksPerSecond = 10'000'000; // of 100 ns, as FILETIME counts
    // Joins the two halves as ListLogs does for write times, so the results can be compared. An
    // age of 60 seconds takes off 600,000,000 ticks.
    return static_cast<std::int64_t>((std::uint64_t{now.dwHighDateTime} << 32) |
                                     now.dwLowDateTime) -
           age.count() * kTicksPerSecond;
}

bool SameFileName(const CPathText& strA, const CPathText& strB) {
    // TRUE asks for case to be ignored. The comparison is ordinal, so the user's language settings
    // play no part.
    return CompareStringOrdinal(strA.c_str(), static_cast<int>(strA.size()), strB.c_str(),
                                static_cast<int>(strB.size()), TRUE) == CSTR_EQUAL;
}

CLogListing ListLogs(const std::filesystem::path& folder) {
    CLogListing logs;
    WIN32_FIND_DATAW found{};
    // The pattern also matches short names ("EQLOG_~1.TXT" of "eqlog_a.txtx"),
    // so each long name is checked again.
    const CFileSearch search(LongPathForm(InFolder(folder, L"eqlog_*.txt")), found);
    // The constructor has already filled found with the first match, so the body must use it
    // before Next overwrites it.
    for (bool bMore = search.Found(); bMore; bMore = search.Next(found)) {
        // The folder's entry of a file the game holds open lags behind its
        // writes; the file's own attributes do not.
        WIN32_FILE_ATTRIBUTE_DATA info{};
        // A file that vanishes between the search and this query is left out and does not fail the
        // listing.
        if (!IsLogFileName(found.cFileName) ||
            !GetFileAttributesExW(LongPathForm(InFolder(folder, found.cFileName)).c_str(),
                                  GetFileExInfoStandard, &info) ||
            (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            continue;
        }
        logs.push_back(
            {found.cFileName, (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow,
             static_cast<std::int64_t>((std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) |
                                       info.ftLastWriteTime.dwLowDateTime)});
    }
    return logs;
}

#else

namespace {

// An opendir listing, closed with the object.
class CFolderListing {
public:
    // opendir refuses an empty name, but FolderOf gives one for a bare file name, so it is read as
    // the working folder.
    explicit CFolderListing(const std::filesystem::path& folder)
        : m_pFolder(opendir(folder.empty() ? "." : folder.c_str())) {}
    ~CFolderListing() {
        if (m_pFolder != nullptr) {
            closedir(m_pFolder);
        }
    }
    CFolderListing(const CFolderListing&) = delete;
    CFolderListing& operator=(const CFolderListing&) = delete;

    // The next entry; null after the last.
    const dirent* Next() const { return m_pFolder != nullptr ? readdir(m_pFolder) : nullptr; }

private:
    DIR* m_pFolder;
};

// The sum fits in 64 bits for dates up to the year 2262.
std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

std::int64_t WriteTime(const struct stat& info) {
#ifdef __APPLE__
    return Nanoseconds(info.st_mtimespec);
#else
    return Nanoseconds(info.st_mtim);
#endif
}

} // namespace

std::int64_t WriteTimeBefore(std::chrono::seconds age) {
    timespec now{};
    // The wall clock, because file times count from the same epoch; a monotonic clock could not be
    // compared with them.
    clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now) - std::chrono::nanoseconds(age).count();
}

bool SameFileName(const CPathText& strA, const CPathText& strB) {
    return strA == strB;
}

CLogListing ListLogs(const std::filesystem::path& folder) {
    CLogListing logs;
    const CFolderListing listing(folder);
    while (const dirent* entry = listing.Next()) {
        struct stat info {};
        // The name is tested first, which spares other files the stat call. stat follows symbolic
        // links, so a link to a regular file is listed with its target's size and time, and a
        // dangling one is skipped.
        if (!IsLogFileName(entry->d_name) ||
            stat(InFolder(folder, entry->d_name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            continue;
        }
        logs.push_back({entry->d_name, static_cast<std::uint64_t>(info.st_size), WriteTime(info)});
    }
    return logs;
}

#endif
