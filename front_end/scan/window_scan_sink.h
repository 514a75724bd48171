// The worker's side of the window's scan: runs the core's scan and brings its
// reports to the window as the messages of window_scan_messages.h. Made by the
// window for each scan and shared with the worker's thread, which keeps it
// alive until it ends. Apart from Cancel, OpenRollSetShown and CorrectItem,
// only the worker calls it until the window has had kMsgScanEnded.
#pragma once

#include "log_analysis.h"
#include "scan/batch_slots.h"
#include "scan/pane_batch.h"
#include "scan/window_scan_messages.h"
#include "win/handle.h"
#include "writers/pane_text_writer.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <windows.h>

class CWindowScanSink final : public CScanSink {
public:
    // hWindow receives the messages; the scan stops after its current line
    // once the window sets pCancel, and still reports the open roll set.
    // bAwards keeps the scan's awards, which makes the scan read every line.
    CWindowScanSink(HWND hWindow, SScanRequest request, std::shared_ptr<const CCancelFlag> pCancel,
                    bool bAwards = false);

    // False when the sink cannot run a scan (no semaphore for its batches).
    bool Ready() const { return static_cast<bool>(m_slots); }

    // The worker: the scan, then EndScan.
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
    // The corrections queued since the last look.
    std::vector<SItemCorrection> TakeItemCorrections() override;
    void OnReadError(const std::error_code& error) override;
    // The window hears of the log followed now once the old log's lines are
    // in its panes.
    void OnLogSwitched(const std::filesystem::path& logPath) override;
    // A follow between two looks: the user's corrections are applied, and what
    // was gathered goes to the window first, as the log may not grow again for
    // a long while.
    void WaitForLogChange() override;

    // Gathers the line into the batch of the pane nID (see CPaneBatch); the
    // window shows it with CR LF.
    void AppendToPane(int nID, std::string_view strLine);
    // Posts every gathered line now.
    void HandOverPanes();
    // Posts every gathered line, then kMsgScanEnded; nothing may follow.
    void EndScan();
    // The window: the user's name for the item of award nId, applied by the
    // worker at its next look at the log, or at once when bScanEnded (the
    // window has had kMsgScanEnded, so the worker no longer touches the
    // awards). The changed awards come as kMsgAwards.
    void CorrectItem(std::int32_t nId, std::string item, bool bScanEnded);
    // Applies the corrections queued so far: the worker at each look, the
    // window once it has had kMsgScanEnded (a scan that ended before its next
    // look leaves them queued).
    void ApplyCorrections();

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
    const std::shared_ptr<const CCancelFlag> m_pCancel;
    const CBatchSlots m_slots;
    const CPaneTextWriter m_paneText{"\r\n", false}; // each line as the panes hold it
    CPaneBatch m_rollBatch;
    CPaneBatch m_lootBatch;
    bool m_bCaughtUp = false;                       // the follow reads what the game writes now
    std::unique_ptr<SOpenRollSets> m_pOpenRollSets; // the newest open sets, not yet posted
    const COneInFlight m_openRollSetsFlight;        // one kMsgOpenRollSet at a time
    CAwardBookPtr m_pAwardBook;                     // the scan's, once it has ended
    std::vector<SAward> m_awards;                   // made or changed, not yet posted
    std::mutex m_correctionsMutex;                  // guards m_corrections only
    std::vector<std::pair<std::int32_t, std::string>> m_corrections; // award id, item
};

// Runs pSink->Run() on a new thread, which keeps pSink alive until it ends.
// Returns the thread's handle, empty when no thread started.
CHandle StartScanThread(std::shared_ptr<CWindowScanSink> pSink);
