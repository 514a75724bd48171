// The portable core of Brindle: the one engine that every front end drives.
// A front end hands ScanLog a request, a sink for what the scan reports and a
// cancel flag; the scan runs on the caller's thread. Text is bytes: each byte
// of the log is one character with the byte's value, held in std::string.
//
// How a scan flows: the log reader (log_reader) reads the log file by position
// in blocks (byte_reader, with a thread reading ahead where it pays), the line
// source cuts them into lines by the reader's rules (line_source, line_buffer)
// and counts the progress figure, each line that holds a marker text is
// recognised (recognizer, line_recognition), rolls gather in the open roll set
// until a /who separator closes it, a closed set or a loot message becomes a
// report (reports: records and the panes' lines), and the report goes to the
// sink.
#pragma once

#include "scan_request.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// One /random roll as the log reports it.
struct SRollRecord {
    std::string m_strName;
    std::int32_t m_nResult = 0;
    std::int32_t m_nLow = 0;
    std::int32_t m_nHigh = 0;
    double m_dExtra = 0.0;     // always zero; kept for record compatibility
    std::int32_t m_nExtra = 0; // always zero; kept for record compatibility
};

// The rolls collected since the last report, in log order.
using CRollSet = std::vector<SRollRecord>;

// How an item changed hands: looted from a corpse or chest, handed out through
// the loot window, or won on a need or greed roll there.
enum class ELootHow { Looted, Given, NeedRoll, GreedRoll };

// One "looted" message.
struct SLootRecord {
    std::string m_strLooter;
    std::string m_strItem;
    double m_dExtra = 0.0;
    std::int32_t m_nExtra = 0;
    // Read from current servers' loot lines only (SReportOptions::m_bCurrentForms):
    // how many were looted, which m_strItem then begins with, and what from.
    // Both have initialisers, so that {looter, item} still sets a whole record.
    std::int32_t m_nCount = 1;
    std::string m_strSource{}; // "a frozen chest", "Velden Dragonbane's corpse"; empty if none
    ELootHow m_how = ELootHow::Looted;
    std::int32_t m_nRoll = 0; // the winning need or greed roll; 0 for other ways
};

// What the recogniser carries from one line to the next during a scan.
struct SParseState {
    CRollSet m_rollSet;
    // Time stamp of the set's first die announcement; with current servers'
    // lines, of its first counted roll.
    std::string m_strRollSetHeader;
    std::string m_strCurrentRoller; // name from the most recent die announcement
    // Current servers' lines: the stamp of a die announcement without a result
    // on the line just read, whose result the next line may give; else empty.
    std::string m_strAnnouncedStamp;
    // Closing sets on a pause (roll_pause.h): the stamp of a die announcement
    // read since the last roll, which heads a set that a pause opens; the
    // seconds of the open set's last roll with a readable stamp; every roll
    // read so far.
    std::string m_strRollerStamp;
    std::optional<std::int64_t> m_nLastRollStamp;
    std::uint64_t m_nRollsRead = 0;
};

struct SRollSetReport; // reports.h
struct SLootReport;    // reports.h

// Where a scan's reports go: a window, the console, or a test. Called on the
// scanning thread, in log order.
class CScanSink {
public:
    virtual ~CScanSink() = default;

    // The log is open and its reading begins: the panes start empty.
    virtual void OnLogOpened() = 0;
    // The progress figure grew to nPercent while the read window was read.
    virtual void OnProgress(std::int32_t nPercent) = 0;
    // A follow has read its read window: from here on the log only grows.
    virtual void OnCaughtUp() {}
    // Following the newest log, reading moved to logPath, from its end; the
    // roll set open until then has been reported.
    virtual void OnLogSwitched(const std::filesystem::path& /*logPath*/) {}
    // A roll set has closed.
    virtual void OnRollSet(const SRollSetReport& report) = 0;
    // A follow that has caught up read all there is, and the open roll set
    // changed since the last look: report is that set as it would close now,
    // its headings marked open. When it closes, OnRollSet reports it as ever.
    virtual void OnOpenRollSet(const SRollSetReport& /*report*/) {}
    // A loot message was read.
    virtual void OnLoot(const SLootReport& report) = 0;
    // The log cannot be opened or read; the reading ends and what was read so
    // far has been reported.
    virtual void OnReadError(const std::error_code& error) = 0;
    // A follow between two looks at the log: returns when the log may have
    // changed, and after a short while in any case.
    virtual void WaitForLogChange();
};

// Set to 1 by the front end to stop a scan after the line it is at.
using CCancelFlag = std::atomic<std::int32_t>;

// Runs one scan of request.m_logPath on the calling thread: opens the log at
// its read window, reports every roll set and loot message to sink, and, with
// request.m_bFollow, goes on with what the game appends (and with
// request.m_bFollowNewest, with another log once the game writes that). Ends at the end of
// the log (a scan), on a read error, or once bCancel holds 1; the open roll
// set is reported last in every case but a failed open.
void ScanLog(const SScanRequest& request, CScanSink& sink, const CCancelFlag& bCancel);

// Line recognition: classifies one line (without its terminator) and updates
// the parse state, reporting closed roll sets and loot to sink.
void ParseLogLine(CScanSink& sink, const SReportOptions& options, std::string_view line,
                  SParseState& state);

// Reports the open roll set, if it holds any roll, and starts a new one.
void FlushRollSet(CScanSink& sink, const SReportOptions& options, SParseState& state);

// Ranks a closed roll set into the report that options choose and hands it to
// sink.
void ReportRollSet(CScanSink& sink, const SReportOptions& options, std::string strHeader,
                   const CRollSet& rollSet);

// Hands one loot message to sink with its pane line.
void ReportLoot(CScanSink& sink, SLootRecord record);
