// The portable core of Brindle: the one engine that every front end drives.
// A front end hands ScanLog a request, a sink for what the scan reports and a
// cancel flag; the scan runs on the caller's thread. Text is bytes: each byte
// of the log is one character with the byte's value, held in std::string.
//
// How a scan flows, folder by folder: reading/ reads the log file by position
// in blocks (log_reader, byte_reader, with a thread reading ahead where it
// pays) and cuts them into lines by the reader's rules (line_source,
// line_buffer), counting the progress figure; recognition/ finds the lines
// that hold a marker text and reads them (recognizer, line_recognition); in
// night/ the roll-set builder gathers rolls into the open roll set until a
// /who line or a pause closes it, and a closed set or a loot message becomes
// a report, as data (reports), for the sink; writers/ turns reports into each
// output format's text, as the front end chooses.
#pragma once

#include "night/award.h"
#include "night/roll_set_builder.h"
#include "recognition/win_echo.h"
#include "records.h"
#include "scan_request.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// What recognition carries from one line to the next during a scan.
class CAwardFeed; // night/award_feed.h

struct SParseState {
    explicit SParseState(const SReportOptions& options) : m_rollSets(options) {}

    CRollSetBuilder m_rollSets;     // the open roll set, its heading and its close
    std::string m_strCurrentRoller; // name from the most recent die announcement
    // Current servers' lines: the stamp of a die announcement without a result
    // on the line just read, whose result the next line may give; else empty.
    std::string m_strAnnouncedStamp;
    // Current servers' lines: the wins whose own loot line the loot pane
    // leaves out.
    CWinEcho m_winEcho;
    // What the award book reads, if the sink keeps one (CScanSink::Awards).
    CAwardFeed* m_pAwards = nullptr;
};

struct SRollSetReport; // night/reports.h

// Where a scan's reports go: a window, the console, or a test. Called on the
// scanning thread, in log order.
class CScanSink : public CAwardSink {
public:
    ~CScanSink() override = default;

    // The log is open and its reading begins: the panes start empty.
    virtual void OnLogOpened() = 0;
    // The progress figure grew to nPercent while the read window was read.
    virtual void OnProgress(std::int32_t nPercent) = 0;
    // A follow has read its read window: from here on the log only grows.
    virtual void OnCaughtUp() {}
    // Following the newest log, reading moved to logPath, from its end; the
    // roll set open until then has been reported.
    virtual void OnLogSwitched(const std::filesystem::path& /*logPath*/) {}
    // A roll set has closed: its ranked blocks, as data.
    virtual void OnRollSet(const SRollSetReport& report) = 0;
    // A follow that has caught up read all there is, and the open roll sets
    // changed since the last look (one opened or grew, one closed while
    // others stay open, or a timer's countdown moved on): reports are the
    // sets still open, oldest first, each as it would close now, marked
    // open. When one closes, OnRollSet reports it as ever.
    virtual void OnOpenRollSets(const std::vector<SRollSetReport>& /*reports*/) {}
    // A loot message was read.
    virtual void OnLoot(const SLootRecord& record) = 0;
    // The award book that the scan feeds, which the sink keeps (so that the
    // user may correct an item after the scan) and which reports to the sink
    // or elsewhere; null, as by default, makes no awards. Asked once, as the
    // scan begins; making awards reads every line, for the chat that calls a
    // roll.
    virtual CAwardFeed* Awards() { return nullptr; }
    // An award was made as its set closed, or its item, status or looter
    // changed.
    void OnAward(const SAward& /*award*/) override {}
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

// Reports the roll sets that closed, oldest first, to the sink and the
// awards.
void ReportClosedSets(CScanSink& sink, const SReportOptions& options, SParseState& state,
                      std::vector<SClosedRollSet> closed);

// Ranks a closed roll set into the report that options choose and hands it to
// sink.
void ReportRollSet(CScanSink& sink, const SReportOptions& options, std::string strHeader,
                   const CRollSet& rollSet);

// Hands one loot message to sink.
void ReportLoot(CScanSink& sink, SLootRecord record);
