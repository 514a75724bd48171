// The window's side of its scans, one at a time: the start of a worker on a
// sink of its own, Cancel, the worker's messages (window_scan_messages.h) read
// and handed to the window as what they mean, the scan's end on
// kMsgScanEnded, and the close-down that waits a bounded time for a running
// worker. It owns what the scan leaves, the award book, and carries the
// user's corrections of the awards' items to the scan that made them. The
// window keeps its inputs, its options and what it shows.
#pragma once

#include "log_analysis.h"
#include "scan/correction_mailbox.h"
#include "scan/window_scan_messages.h"
#include "scan/window_scan_sink.h"
#include "win/handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

// Where the window's scan stands; changed on the window's thread only.
struct SWindowScanState {
    bool m_bRunning = false;    // from the start to kMsgScanEnded
    bool m_bCancelling = false; // Cancel pressed, or the close begun, since the last start
    bool m_bClosing = false;    // the close-down has begun: nothing more is written

    bool operator==(const SWindowScanState&) const = default;
};

// What the window does with its scan's reports, on its own thread; none comes
// once the close-down has begun.
class CWindowScanEvents {
public:
    virtual void OnScanLogOpened() = 0;
    virtual void OnScanProgress(std::int32_t nPercent) = 0;
    virtual void OnPaneLines(int nPaneId, SPaneLines& lines) = 0;
    virtual void OnOpenRollSets(SOpenRollSets& openRollSets) = 0;
    virtual void OnRollSetClosed() = 0;
    virtual void OnLogSwitched(const std::wstring& strLogName) = 0;
    // Awards made or changed, by the scan or by a correction, oldest first.
    virtual void OnAwards(const std::vector<SAward>& awards) = 0;
    // What the scan of classic lines has left out of current servers' lines
    // so far.
    virtual void OnCurrentFormsLeftOut(const SCurrentFormsLeftOut& leftOut) = 0;
    // The scan has ended; strReadError is the message of a scan that could
    // not read its log, else empty.
    virtual void OnScanEnded(std::wstring strReadError) = 0;

protected:
    ~CWindowScanEvents() = default;
};

class CWindowScan {
public:
    // Starts a worker on the sink; an empty handle when no thread started.
    using CThreadStarter = std::function<CHandle(std::shared_ptr<CWindowScanSink>)>;
    // The close-down waits at most this long for the worker.
    static constexpr DWORD kCloseWaitMilliseconds = 5000;

    explicit CWindowScan(CWindowScanEvents& events) : m_events(events) {}

    const SWindowScanState& State() const { return m_state; }
    // The running or last scan's number, from 1; 0 before the first.
    std::uint64_t Number() const { return m_nScan; }

    // Starts a scan whose worker posts to hWindow; false, and idle again,
    // when no worker started.
    bool Start(HWND hWindow, SScanRequest request, const CThreadStarter& starter);
    // Stops the running scan after its current line; it ends with
    // kMsgScanEnded.
    void Cancel();
    // One of the window's messages: true when it was the worker's.
    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam);
    // The user's name for the item of an award of scan nScan: to the running
    // scan's worker, or to the ended scan's book, whose changed awards come
    // to OnAwards; dropped for an earlier scan, whose awards are gone.
    void CorrectItem(std::uint64_t nScan, SItemCorrection correction);
    // The window is going: stops a running worker and waits for it a bounded
    // time, serving its messages without writing. A worker that has not ended
    // in time keeps what it shares alive by itself.
    void CloseDown();

private:
    void OnWorkerMessage(EWindowScanMessage nMsg, WPARAM wParam, LPARAM lParam);
    // kMsgScanEnded: the book is the window's; the corrections that the
    // worker did not reach are applied to it.
    void OnEnded(CAwardBookPtr pAwardBook);
    void Correct(const SItemCorrection& correction);

    CWindowScanEvents& m_events;
    HWND m_hWindow = nullptr;
    SWindowScanState m_state;
    std::uint64_t m_nScan = 0;
    std::wstring m_strReadError; // the message of a scan that could not read its log
    // Shared with the running worker, which may outlive the window.
    std::shared_ptr<CCancelFlag> m_pCancel;
    const std::shared_ptr<CCorrectionMailbox> m_pCorrections =
        std::make_shared<CCorrectionMailbox>();
    CHandle m_hThread;
    CAwardBookPtr m_pAwardBook; // the last scan's, once it has ended
};
