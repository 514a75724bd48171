// What a scan needs: the log, the stretch of it to read (whole, tail or from a
// time on), whether to follow it, and the report options. One request serves
// the console's options, the window's settings and the scan itself.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

// The longest pause that the front ends offer for closing roll sets, and the
// longest timer.
inline constexpr std::int32_t kLongestRollPause = 3'600;

// When roll sets close besides a /who line, one of three (night/close_rule.h
// holds the arithmetic of each):
// At /who only: one set gathers every range until a /who line.
struct SCloseAtWho {
    bool operator==(const SCloseAtWho&) const = default;
};
// On a pause: a roll stamped more than m_nSeconds after the open set's last
// roll closes that set first, and a follow closes the open set once this long
// has passed on the clock since its last roll was read.
struct SCloseOnPause {
    std::int32_t m_nSeconds = 0;
    bool operator==(const SCloseOnPause&) const = default;
};
// On a timer: each roll range has its own open set, and a roll stamped more
// than m_nSeconds after its set's first roll closes that set first, as the
// clock does while a follow waits. A /who line closes every open set either
// way.
struct SCloseOnTimer {
    std::int32_t m_nSeconds = 0;
    bool operator==(const SCloseOnTimer&) const = default;
};
using CCloseRollSets = std::variant<SCloseAtWho, SCloseOnPause, SCloseOnTimer>;

// Which report the scan makes and which line forms it reads. All off is the
// classic report: one ranked block per roll set, the two-line roll only.
struct SReportOptions {
    bool m_bByRange = false;       // one ranked block per roll range in each set
    bool m_bFirstRollOnly = false; // with m_bByRange: repeat rolls left out before ranking
    // Reading classic lines, also take the one-line roll of current servers,
    // announcement and result in one line, as a roll; otherwise it is a die
    // announcement only. (m_bCurrentForms always takes it.)
    bool m_bClassicOneLineRolls = false;
    // Read current servers' lines: one-line rolls as above, loot with "an", a
    // count or no article and a source; and a roll, loot or separator text
    // counts only right after the line's time stamp, never inside chat.
    bool m_bCurrentForms = false;
    CCloseRollSets m_closeRollSets = SCloseAtWho{}; // besides /who

    bool operator==(const SReportOptions&) const = default;
};

// Where a scan starts reading: at a time on the log's clock, or a span back
// from the log's last time stamp.
struct SSinceTime {
    bool m_bBackFromLastStamp = false;
    std::int64_t m_nSeconds = 0; // the time, or the length of the span

    bool operator==(const SSinceTime&) const = default;
};

// The stretch of the log that a scan reads: the whole log, its last
// megabytes, or from a time on. One of the three, so that no request can ask
// for two starts at once.
struct SWholeLog {
    bool operator==(const SWholeLog&) const = default;
};
struct SLastMegabytes {
    std::uint32_t m_nMegabytes = 0; // of 1,000,000 bytes; 0 reads the whole log
    bool operator==(const SLastMegabytes&) const = default;
};
// From the first line stamped at the time or later (see since_search.h).
using CReadWindow = std::variant<SWholeLog, SLastMegabytes, SSinceTime>;

// A player of the raid and the other characters he plays (a bank, alts,
// boxes): a hand-out to one of them is his.
struct SPlayerCharacters {
    std::string m_strMain;
    std::vector<std::string> m_others;

    bool operator==(const SPlayerCharacters&) const = default;
};
using CRaidCharacters = std::vector<SPlayerCharacters>;

struct SScanRequest {
    std::filesystem::path m_logPath;
    // Logs read with m_logPath as one night, merged by time stamp
    // (reading/night_merge.h), each at the read window; with m_bFollow, the
    // newest of them all is followed after.
    std::vector<std::filesystem::path> m_moreLogs;
    CReadWindow m_readWindow;
    bool m_bFollow = false; // after the end, go on with what the game appends
    // With m_bFollow: move to another log of the folder once it is being
    // written (newer_log_watch.h), from its end.
    bool m_bFollowNewest = false;
    SReportOptions m_reports;
    // Make the night's awards too (night/award_book.h).
    bool m_bAwards = false;
    // For the awards: the book keeps every night's, so that an award's item
    // can be named after the scan (CAwardBook::CorrectItem); else only the
    // last nights', and its memory is that of a night.
    bool m_bKeepEveryNight = true;
    // For the awards: whom the log's "You" is; empty: the character that the
    // log's file name gives (reading/log_character.h), of each log followed.
    std::string m_strCharacter;
    // For the awards: the raid's players and their other characters.
    CRaidCharacters m_characters;

    bool operator==(const SScanRequest&) const = default;
};
