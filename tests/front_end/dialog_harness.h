// Runs the real main window in the test's own process, on a UI thread of its
// own, so that the test thread can drive it as a user would, or act as the
// window's scan worker, and look at the window between two of its messages.
#pragma once

#include "main_window/brindle_dlg.h"
#include "window_probe.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

// The main window with ways in for the test: code run between two messages,
// around the window's destruction, and in place of the worker's start.
class CProbeDlg : public CBrindleDlg {
public:
    using CBrindleDlg::LogPathMember;
    using CBrindleDlg::ReadSizeMember;
    using CBrindleDlg::ScanState;

    std::promise<HWND> m_windowReady;
    // Set on the UI thread at each start of a scan: tells when the worker has
    // let go of the last scan's sink too.
    std::weak_ptr<CWindowScanSink> m_pWatchedSink;
    // Runs on WM_DESTROY, and runs the window's own handling when it calls
    // destroy. Set before the window opens.
    std::function<void(CProbeDlg&, const std::function<void()>& destroy)> m_aroundDestroy;
    // Starts the worker instead of the window's own start. Set before the
    // window opens.
    std::function<CHandle(std::shared_ptr<CWindowScanSink>)> m_beginScanThread;
    // Pane batches the worker posted, counted on the UI thread.
    std::atomic<int> m_nPaneInserts{0};
    // Closed roll sets the window has heard of, each counted once handled,
    // and the taskbar flashes (counted in place of the real flash).
    std::atomic<int> m_nRollSetsClosed{0};
    std::atomic<int> m_nFlashes{0};

protected:
    BOOL OnInitDialog() override;
    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;
    CHandle BeginScanThread(std::shared_ptr<CWindowScanSink> pSink) override;
    void FlashTaskbarButton() override { ++m_nFlashes; }
};

// A worker that does nothing until it is let go, for tests in which the test
// thread acts as the worker with the sink that the window made at Read.
class CStandInWorker {
public:
    CStandInWorker();
    // Lets the thread go and waits for it.
    ~CStandInWorker();
    CStandInWorker(const CStandInWorker&) = delete;
    CStandInWorker& operator=(const CStandInWorker&) = delete;

    // A CProbeDlg::m_beginScanThread that starts the stand-in's thread and
    // keeps the sink.
    std::function<CHandle(std::shared_ptr<CWindowScanSink>)> Starter();
    // The sink of the last start (read once the start has returned).
    const std::shared_ptr<CWindowScanSink>& Sink() const { return m_pSink; }
    // Ends the thread and lets go of the sink, as a worker's end.
    void LetGo();

private:
    CHandle m_hGo;
    CHandle m_hThread;
    std::shared_ptr<CWindowScanSink> m_pSink;
};

// What the window shows of its scan state, and the state itself, read on the
// UI thread.
struct SScanState {
    std::wstring m_strCaption; // of the Read button
    int m_nEnabledInputs = 0;  // of the five
    bool m_bRunning = false;
    bool m_bCancelling = false;
    bool m_bClosing = false;

    bool operator==(const SScanState&) const = default;
};
SScanState ObserveScanState(CProbeDlg& dialog);
void PrintTo(const SScanState& state, std::ostream* pOut);

// On the dialog's own thread: whether the worker waits for the window, with a
// pane batch in its queue that holds every slot.
bool WorkerWaitsForTheWindow(CProbeDlg& dialog);

// What the window's close did while a worker ran: whether the worker waited
// for the window when the close began, the panes' lengths before and after it,
// how long the window's own destroy handling took, and the scan state it left.
struct SCloseDown {
    bool m_bWorkerWaiting = false;
    std::size_t m_nRollBefore = 0;
    std::size_t m_nLootBefore = 0;
    std::size_t m_nRollAfter = 0;
    std::size_t m_nLootAfter = 0;
    std::chrono::milliseconds m_took{};
    SScanState m_after;
};
// A CProbeDlg::m_aroundDestroy that first stops serving messages until the
// worker waits for the window (at most 5 s), then records the close in seen.
std::function<void(CProbeDlg&, const std::function<void()>& destroy)>
ObserveCloseDown(SCloseDown& seen);

// What a message box said before the test dismissed it.
struct SMessageBoxSeen {
    bool m_bShown = false;
    std::wstring m_strCaption;
    std::wstring m_strText;
};

class CDialogHarness {
public:
    // Clears the saved settings (a first run) unless told not to, then opens
    // the window.
    explicit CDialogHarness(std::unique_ptr<CProbeDlg> pDialog = std::make_unique<CProbeDlg>(),
                            bool bForgetSettings = true);
    // Ends the dialog as File > Exit does, if it is still open, and waits
    // for the UI thread and for the worker's release of the sink.
    ~CDialogHarness();
    CDialogHarness(const CDialogHarness&) = delete;
    CDialogHarness& operator=(const CDialogHarness&) = delete;

    HWND Window() const { return m_hWnd; }
    HWND Control(int nID) const { return GetDlgItem(m_hWnd, nID); }

    // Runs fn on the UI thread and waits for it.
    void RunOnUi(const std::function<void(CProbeDlg&)>& fn) const;
    // Waits until the window has handled every message posted to it so far
    // (sent messages overtake posted ones, so RunOnUi does not).
    void WaitForPostedMessages() const;
    // Whether the window's scan runs.
    bool ScanRunning() const;
    // The same for code that may open a modal dialog owned by the window:
    // inspect gets that dialog (on the test thread, while fn waits for it);
    // whatever inspect leaves open is then closed.
    void RunOnUiWithDialog(const std::function<void(CProbeDlg&)>& fn,
                           const std::function<void(HWND hDialog)>& inspect) const;
    // For code that may open a message box: reports what it said and answers OK.
    SMessageBoxSeen RunOnUiAnsweringMessageBox(const std::function<void(CProbeDlg&)>& fn) const;

    // Ends the dialog and waits until DoModal has returned.
    void Close();
    // The dialog object, to be looked at once Close has returned.
    const CProbeDlg& ClosedDialog() const { return *m_pDialog; }
    // Destroys the dialog object (after Close) and waits until the worker, if
    // any, has let go of the sink too. False when it still holds it.
    bool DestroyDialog(std::chrono::milliseconds timeout = 10s);

private:
    std::unique_ptr<CProbeDlg> m_pDialog;
    std::thread m_uiThread;
    HWND m_hWnd = nullptr;
    std::weak_ptr<CWindowScanSink> m_pSink; // the last scan's, once the dialog is gone
};
