// Runs the real main window in the test's own process, on a UI thread of its
// own, so that the test thread can drive it as a user would and look at the
// dialog's members between two of its messages.
#pragma once

#include "brindle_dlg.h"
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
    std::promise<HWND> m_windowReady;
    // Set on the UI thread when the window is made: tells when the worker has
    // let go of the host too.
    std::weak_ptr<CWindowScanHost> m_pWatchedHost;
    // Runs on WM_DESTROY, and runs the window's own handling when it calls
    // destroy. Set before the window opens.
    std::function<void(CProbeDlg&, const std::function<void()>& destroy)> m_aroundDestroy;
    // Starts the worker instead of the window's own start. Set before the
    // window opens.
    std::function<CHandle(std::shared_ptr<CWindowScanHost>)> m_beginScanThread;
    // Pane inserts the worker asked for, counted on the UI thread.
    std::atomic<int> m_nPaneInserts{0};

protected:
    BOOL OnInitDialog() override;
    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;
    CHandle BeginScanThread(std::shared_ptr<CWindowScanHost> pHost) override;
};

// What the window shows of its scan state, read on the UI thread.
struct SScanState {
    std::wstring m_strCaption; // of the Read button
    int m_nEnabledInputs = 0;  // of the five
    bool m_bMarker = false;    // m_pScanThread set
    std::int32_t m_nCancel = 0;
    std::int32_t m_nClosing = 0;

    bool operator==(const SScanState&) const = default;
};
SScanState ObserveScanState(CProbeDlg& dialog);
void PrintTo(const SScanState& state, std::ostream* pOut);

// On the dialog's own thread: whether the worker waits for it, in a sent
// request or for a posted pane insert.
bool WorkerRequestPending(HWND hDialog);

// What the window's close did while a worker ran: whether the worker was
// waiting for the window when the close began, the panes' lengths before and
// after it, how long the window's own destroy handling took, and the scan
// state it left.
struct SCloseDown {
    bool m_bRequestPending = false;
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
    // Ends the dialog as the Exit button does, if it is still open, and waits
    // for the UI thread and for the worker's release of the host.
    ~CDialogHarness();
    CDialogHarness(const CDialogHarness&) = delete;
    CDialogHarness& operator=(const CDialogHarness&) = delete;

    HWND Window() const { return m_hWnd; }
    HWND Control(int nID) const { return GetDlgItem(m_hWnd, nID); }

    // Runs fn on the UI thread and waits for it.
    void RunOnUi(const std::function<void(CProbeDlg&)>& fn) const;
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
    // any, has let go of the host too. False when it still holds it.
    bool DestroyDialog(std::chrono::milliseconds timeout = 10s);

private:
    std::unique_ptr<CProbeDlg> m_pDialog;
    std::thread m_uiThread;
    HWND m_hWnd = nullptr;
    std::weak_ptr<CWindowScanHost> m_pHost;
};
