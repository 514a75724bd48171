/*
 * Picks the most recently written live log from a folder's listing, then walks the folder itself
 * for the parts cut from it. PartStemLength serves both steps: it keeps parts from being taken for
 * the live log, and its length splits off the stem that ties a part to it. A walk that fails ends
 * early without an error, so the result then holds the parts found so far and the live log.
 */
#include "folder_night.h"

#include <algorithm>
#include <string_view>
#include <system_error>

namespace {

using CPathChar = CPathText::value_type;

// "_YYYYMMDD_HHMMSS": '#' marks a digit.
constexpr std::string_view kPartTime = "_########_######";
constexpr std::string_view kLogSuffix = ".txt";
constexpr std::string_view kArchiveSuffixes[] = {"", ".gz", ".zip"};

CPathChar LowerAscii(CPathChar c) {
    return c >= 'A' && c <= 'Z' ? static_cast<CPathChar>(c - 'A' + 'a') : c;
}

// Whether text at at reads as form, its letters in either case (as the game's
// names are matched).
bool HoldsAt(const CPathText& text, std::size_t at, std::string_view form) {
    // Testing the size against at first keeps the unsigned subtraction from wrapping.
    if (text.size() < at || text.size() - at < form.size()) {
        return false;
    }
    for (std::size_t i = 0; i < form.size(); ++i) {
        const CPathChar c = text[at + i];
        if (form[i] == '#' ? c < '0' || c > '9' : LowerAscii(c) != CPathChar(form[i])) {
            return false;
        }
    }
    return true;
}

// The length of strName's stem up to its part's time, when it is a part's
// name; 0 when it is none.
std::size_t PartStemLength(const CPathText& strName) {
    for (const std::string_view archive : kArchiveSuffixes) {
        const std::size_t tail = kPartTime.size() + kLogSuffix.size() + archive.size();
        // A stem needs at least one character, which leaves 0 free to mean no part.
        if (strName.size() <= tail) {
            continue;
        }
        // For eqlog_Bob_srv_20240320_200000.txt.gz, 36 characters, the .gz tail is 16 + 4 + 3 =
        // 23, so the time starts at 13, right after the stem.
        const std::size_t timeAt = strName.size() - tail;
        if (HoldsAt(strName, timeAt, kPartTime) &&
            HoldsAt(strName, timeAt + kPartTime.size(), kLogSuffix) &&
            HoldsAt(strName, timeAt + kPartTime.size() + kLogSuffix.size(), archive) &&
            IsLogFileName(strName.substr(0, timeAt + kPartTime.size() + kLogSuffix.size()))) {
            return timeAt;
        }
    }
    return 0;
}

} // namespace

bool IsLogPartName(const CPathText& strName) {
    return PartStemLength(strName) != 0;
}

std::vector<std::filesystem::path> FolderNight(const std::filesystem::path& folder) {
    const CLogListing logs = ListLogs(folder);
    // Of equal write times, the first as the listing gives them.
    const SLogEntry* live = nullptr;
    for (const SLogEntry& log : logs) {
        if (!IsLogPartName(log.m_strName) &&
            (live == nullptr || log.m_nWriteTime > live->m_nWriteTime)) {
            live = &log;
        }
    }
    if (live == nullptr) {
        return {};
    }
    const CPathText liveStem =
        live->m_strName.substr(0, live->m_strName.size() - kLogSuffix.size());
    std::vector<CPathText> parts;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const CPathText name = entry->path().filename().native();
        const std::size_t stemLength = PartStemLength(name);
        // Comparing lengths first also drops names that are no part, whose length is 0.
        if (stemLength == liveStem.size() && SameFileName(name.substr(0, stemLength), liveStem) &&
            entry->is_regular_file(error)) {
            parts.push_back(name);
        }
        // An entry whose type can't be read is skipped; without the clear, its error could end the
        // walk. An error from the increment still ends it.
        error.clear();
    }
    std::sort(parts.begin(), parts.end());
    std::vector<std::filesystem::path> night;
    for (const CPathText& part : parts) {
        night.push_back(InFolder(folder, part));
    }
    night.push_back(InFolder(folder, live->m_strName));
    return night;
}
