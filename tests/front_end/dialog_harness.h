// Runs the real main window in the test's own process, on a UI thread of its
// own, so that the test thread can drive it as a user would and look at the
// dialog's members between two of its messages.
#pragma once

#include "brindle_dlg.h"
#include "window_probe.h"

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

// The main window with a way in for the test: code run between two messages.
class CProbeDlg : public CBrindleDlg {
public:
    std::promise<HWND> m_windowReady;
    // Set on the UI thread when the window is made: tells when the worker has
    // let go of the host too.
    std::weak_ptr<CWindowScanHost> m_pWatchedHost;

protected:
    BOOL OnInitDialog() override;
    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;
};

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
    explicit CDialogHarness(std::unique_ptr<CProbeDlg> pDialog = std::make_unique<CProbeDlg>());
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
