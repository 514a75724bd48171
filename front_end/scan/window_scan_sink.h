// The worker's side of the window's scan: runs the core's scan and brings its
// reports to the window as the messages of window_scan_messages.h. Made by the
// window for each scan and handed to the worker's thread, which keeps it alive
// until it ends; only the worker calls it.
#pragma once

#include "log_analysis.h"
#include "scan/batch_slots.h"
#include "scan/correction_mailbox.h"
#include "scan/pane_batch.h"
#include "scan/window_scan_messages.h"
#include "win/handle.h"
#include "writers/pane_text_writer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <windows.h>

class CWindowScanSink final : public CScanSink {
public:
    // The window's part of a scan that the sink shares with it, all of which
    // may outlive the window: the scan stops after its current line once the
    // window sets m_pCancel, and still reports the open roll set; the user's
    // corrections come through m_pCorrections, tagged m_nScan.
    struct SShared {
        std::shared_ptr<const CCancelFlag> m_pCancel;
        std::shared_ptr<CCorrectionMailbox> m_pCorrections;
        std::uint64_t m_nScan = 0;
    };

    // hWindow receives the messages.
    CWindowScanSink(HWND hWindow, SScanRequest request, SShared shared);

    // False when the sink cannot run a scan (no semaphore for its batches).
    bool Ready() const { return static_cast<bool>(m_slots); }

    // The worker: the scan, then EndScan with its award book.
    void Run();

    // What the scan reports.
    void OnLogOpened() override;
    // Also hands over the lines that have waited long enough, so that a sparse
    // report does not wait for the next line of its pane.
    void OnProgress(std::int32_t nPercent) override;
    // The bar goes back to 0 while the follow waits for the log to grow.
    void OnCaughtUp() override;
    // Once the follow has caught up, a set that closes reaches its pane at
    // once and the window hears of it (kMsgRollSetClosed).
    void OnRollSet(const SRollSetReport& report) override;
    // Posts the open sets (kMsgOpenRollSet) once the window has freed the
    // last ones; until then it keeps the newest.
    void OnOpenRollSets(const std::vector<SRollSetReport>& reports) override;
    void OnLoot(const SLootRecord& record) override;
    // Gathers the award for the window (kMsgAwards); posted at once once a
    // follow has caught up.
    void OnAward(const SAward& award) override;
    // What the window has posted to the mailbox for this scan since the last
    // look.
    std::vector<SItemCorrection> TakeItemCorrections() override;
    // Posted at once (kMsgCurrentFormsLeftOut): the core says it rarely.
    void OnCurrentFormsLeftOut(const SCurrentFormsLeftOut& leftOut) override;
    void OnReadError(const std::error_code& error) override;
    // The window hears of the log followed now once the old log's lines are
    // in its panes.
    void OnLogSwitched(const std::filesystem::path& logPath) override;
    // A follow between two looks: what was gathered goes to the window first,
    // as the log may not grow again for a long while.
    void WaitForLogChange() override;

    // Gathers the line into the batch of the pane nID (see CPaneBatch); the
    // window shows it with CR LF.
    void AppendToPane(int nID, std::string_view strLine);
    // Posts every gathered line now.
    void HandOverPanes();
    // Posts every gathered line and award, then kMsgScanEnded with the
    // scan's award book, which the window owns from then on; nothing may
    // follow.
    void EndScan(CAwardBookPtr pAwardBook = nullptr);

private:
    void HandOver(int nID, CPaneBatch& batch, CPaneBatch::CClock::time_point now);
    // Hands over the batches that are due (see CPaneBatch): both, or the one
    // of the pane nID.
    void HandOverDue(CPaneBatch::CClock::time_point now);
    void HandOverIfDue(int nID, CPaneBatch& batch, CPaneBatch::CClock::time_point now);
    // Posts the open sets kept back, unless some are still in flight.
    void PostOpenRollSets();
    // Posts the awards gathered so far.
    void PostAwards();

    const HWND m_hWindow;
    const SScanRequest m_request;
    const SShared m_shared;
    const CBatchSlots m_slots;
    // Each line as the panes hold it; a countdown below its heading, which
    // would not fit the roll pane's first width.
    const CPaneTextWriter m_paneText{"\r\n", false, ECountdownLine::kOwnLine};
    CPaneBatch m_rollBatch;
    CPaneBatch m_lootBatch;
    bool m_bCaughtUp = false;                       // the follow reads what the game writes now
    std::unique_ptr<SOpenRollSets> m_pOpenRollSets; // the newest open sets, not yet posted
    const COneInFlight m_openRollSetsFlight;        // one kMsgOpenRollSet at a time
    std::vector<SAward> m_awards;                   // made or changed, not yet posted
};

// Runs pSink->Run() on a new thread, which keeps pSink alive until it ends.
// Returns the thread's handle, empty when no thread started.
CHandle StartScanThread(std::shared_ptr<CWindowScanSink> pSink);
