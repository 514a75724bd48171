// The window's side of its scans, one at a time: the start of a worker on a
// sink of its own, Cancel, the worker's messages (window_scan_messages.h) read
// and handed to the window as what they mean, the scan's end on
// kMsgScanEnded, and the close-down that waits a bounded time for a running
// worker. The window keeps its inputs, its options and what it shows.
#pragma once

#include "night/award.h"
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
    virtual void OnAwards(const std::vector<SAward>& awards) = 0;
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
    // Whether the running or last scan makes awards.
    bool MakesAwards() const { return m_bAwards; }

    // Starts a scan whose worker posts to hWindow; false, and idle again,
    // when no worker started.
    bool Start(HWND hWindow, SScanRequest request, bool bAwards, const CThreadStarter& starter);
    // Stops the running scan after its current line; it ends with
    // kMsgScanEnded.
    void Cancel();
    // One of the window's messages: true when it was the worker's.
    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam);
    // The user's name for the item of award nId, for the scan that made it.
    void CorrectItem(std::int32_t nId, std::string item);
    // The window is going: stops a running worker and waits for it a bounded
    // time, serving its messages without writing. A worker that has not ended
    // in time keeps its sink alive by itself.
    void CloseDown();

private:
    void OnWorkerMessage(EWindowScanMessage nMsg, WPARAM wParam, LPARAM lParam);

    CWindowScanEvents& m_events;
    HWND m_hWindow = nullptr;
    SWindowScanState m_state;
    bool m_bAwards = false;
    // Shared with the running worker, which may outlive the window.
    std::shared_ptr<CCancelFlag> m_pCancel;
    std::wstring m_strReadError; // the message of a scan that could not read its log
    // The running or last scan's sink, shared with its worker, and its thread.
    std::shared_ptr<CWindowScanSink> m_pSink;
    CHandle m_hThread;
};
