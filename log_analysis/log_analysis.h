// The portable core of Brindle: the one engine that every front end drives.
// A front end hands ScanLog a request, a sink for what the scan reports and a
// cancel flag; the scan runs on the caller's thread. Text is bytes: each byte
// of the log is one character with the byte's value, held in std::string.
//
// A line travels through the folders in this order, and each includes only
// those before it: reading/ reads the log by position and cuts it into lines;
// recognition/ finds the lines that hold the game's marker texts and makes
// each one's events once (a roll, a die announcement, a separator, a loot
// line, a hand-out); night/ consumes them: the roll-set builder gathers rolls
// into sets and reports closed and open sets and loot, as data, and the award
// book, when the request asks for awards, makes the awards of the closed sets
// and the hand-outs that follow; writers/ turns the reports into each output
// format's text, as the front end chooses. This header, the records and the
// request are all a front end needs to run a scan.
#pragma once

#include "records.h"
#include "scan_request.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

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
    // roll set open until then has been reported. Following a night read
    // from several logs, the follow goes on with logPath, the newest of them.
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
    // With the request's awards: an award was made as its set closed, or its
    // item, status or looter changed.
    virtual void OnAward(const SAward& /*award*/) {}
    // With the request's awards, at each look of a follow: the user's names
    // for awards' items since the last look, applied in order; the awards
    // they change come to OnAward.
    virtual std::vector<SItemCorrection> TakeItemCorrections() { return {}; }
    // Reading classic lines, the scan left out lines that current servers
    // write (so that Current Servers' Log Lines would read them): what it
    // left out so far, at the end of the scan and, in a follow, whenever it
    // grew.
    virtual void OnCurrentFormsLeftOut(const SCurrentFormsLeftOut& /*leftOut*/) {}
    // The log cannot be opened or read; the reading ends and what was read so
    // far has been reported.
    virtual void OnReadError(const std::error_code& error) = 0;
    // Reading several logs as one night: the read error that follows is of
    // the log at logPath.
    virtual void OnReadErrorLog(const std::filesystem::path& /*logPath*/) {}
    // A follow between two looks at the log: returns when the log may have
    // changed, and after a short while in any case.
    virtual void WaitForLogChange();
};

// Set to 1 by the front end to stop a scan after the line it is at.
using CCancelFlag = std::atomic<std::int32_t>;

// The awards a scan made, which the user may still correct once it has ended
// (night/award_book.h): owned by whoever the scan hands it to.
class CAwardBook;
struct SAwardBookDeleter {
    void operator()(CAwardBook* pBook) const noexcept;
};
using CAwardBookPtr = std::unique_ptr<CAwardBook, SAwardBookDeleter>;

// Runs one scan of request.m_logPath (with request.m_moreLogs, of the night
// they make together) on the calling thread: opens the log at
// its read window, reports every roll set and loot message to sink, and, with
// request.m_bFollow, goes on with what the game appends (and with
// request.m_bFollowNewest, with another log once the game writes that). Ends
// at the end of the log (a scan), on a read error, or once bCancel holds 1;
// the open roll set is reported last in every case but a failed open. With
// request.m_bAwards it makes awards, reported to the sink as they are made
// and change, and returns their book; else null.
CAwardBookPtr ScanLog(const SScanRequest& request, CScanSink& sink, const CCancelFlag& bCancel);
