#include "dialog_harness.h"

#include "resource.h"
#include "saved_settings.h"
#include "window_probe.h"

#include <commctrl.h>

namespace {

constexpr UINT kMsgRunOnUi = WM_APP + 100; // lParam: const std::function<void(CProbeDlg&)>*

void RegisterCommonControls() {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
}

} // namespace

BOOL CProbeDlg::OnInitDialog() {
    const BOOL result = CBrindleDlg::OnInitDialog();
    m_pWatchedHost = m_pScan;
    m_windowReady.set_value(m_hWnd);
    return result;
}

bool CProbeDlg::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) {
    if (nMsg == kMsgRunOnUi) {
        (*reinterpret_cast<const std::function<void(CProbeDlg&)>*>(lParam))(*this);
        return true;
    }
    if (nMsg == kMsgAppendToPane) {
        ++m_nPaneInserts;
    }
    if (nMsg == WM_DESTROY && m_aroundDestroy) {
        bool bHandled = false;
        m_aroundDestroy(*this,
                        [&] { bHandled = CBrindleDlg::OnMessage(nMsg, wParam, lParam, lResult); });
        return bHandled;
    }
    return CBrindleDlg::OnMessage(nMsg, wParam, lParam, lResult);
}

CHandle CProbeDlg::BeginScanThread(std::shared_ptr<CWindowScanHost> pHost) {
    return m_beginScanThread ? m_beginScanThread(std::move(pHost))
                             : CBrindleDlg::BeginScanThread(std::move(pHost));
}

SScanState ObserveScanState(CProbeDlg& dialog) {
    SScanState state;
    state.m_strCaption = ReadText(dialog.GetDlgItem(IDOK));
    for (const int nID : {IDC_READSIZE, IDC_LOGPATH, IDC_WHOLEFILE, IDC_LAST, IDC_BROWSE}) {
        state.m_nEnabledInputs += IsWindowEnabled(dialog.GetDlgItem(nID)) ? 1 : 0;
    }
    state.m_bMarker = dialog.m_pScan->m_pScanThread != nullptr;
    state.m_nCancel = dialog.m_pScan->m_bCancel;
    state.m_nClosing = dialog.m_pScan->m_bClosing;
    return state;
}

void PrintTo(const SScanState& state, std::ostream* pOut) {
    *pOut << "caption \"" << std::string(state.m_strCaption.begin(), state.m_strCaption.end())
          << "\", " << state.m_nEnabledInputs << " inputs enabled, marker "
          << (state.m_bMarker ? "set" : "null") << ", cancel " << state.m_nCancel << ", closing "
          << state.m_nClosing;
}

bool WorkerRequestPending(HWND hDialog) {
    MSG insert{};
    return (HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) != 0 ||
           PeekMessageW(&insert, hDialog, kMsgAppendToPane, kMsgAppendToPane,
                        PM_NOREMOVE | PM_QS_POSTMESSAGE) != 0;
}

std::function<void(CProbeDlg&, const std::function<void()>& destroy)>
ObserveCloseDown(SCloseDown& seen) {
    return [&seen](CProbeDlg& dialog, const std::function<void()>& destroy) {
        seen.m_bRequestPending =
            WaitFor([&] { return WorkerRequestPending(dialog.GetSafeHwnd()); }, 5s);
        seen.m_nRollBefore = TextLength(dialog.GetDlgItem(IDC_RANDOM));
        seen.m_nLootBefore = TextLength(dialog.GetDlgItem(IDC_LOOTED));
        const auto start = std::chrono::steady_clock::now();
        destroy();
        seen.m_took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        seen.m_nRollAfter = TextLength(dialog.GetDlgItem(IDC_RANDOM));
        seen.m_nLootAfter = TextLength(dialog.GetDlgItem(IDC_LOOTED));
        seen.m_after = ObserveScanState(dialog);
    };
}

CDialogHarness::CDialogHarness(std::unique_ptr<CProbeDlg> pDialog, bool bForgetSettings)
    : m_pDialog(std::move(pDialog)) {
    RegisterCommonControls();
    if (bForgetSettings) {
        ForgetSavedSettings();
    }
    std::future<HWND> window = m_pDialog->m_windowReady.get_future();
    m_uiThread = std::thread([pDialog = m_pDialog.get()] { pDialog->DoModal(); });
    if (window.wait_for(10s) == std::future_status::ready) {
        m_hWnd = window.get();
        RunOnUi([this](CProbeDlg& dialog) { m_pHost = dialog.m_pWatchedHost; });
    }
}

CDialogHarness::~CDialogHarness() {
    Close();
    DestroyDialog();
}

void CDialogHarness::RunOnUi(const std::function<void(CProbeDlg&)>& fn) const {
    SendMessageW(m_hWnd, kMsgRunOnUi, 0, reinterpret_cast<LPARAM>(&fn));
}

void CDialogHarness::RunOnUiWithDialog(const std::function<void(CProbeDlg&)>& fn,
                                       const std::function<void(HWND hDialog)>& inspect) const {
    std::atomic<bool> bDone{false};
    std::thread caller([&] {
        RunOnUi(fn);
        bDone = true;
    });
    HWND hDialog = nullptr;
    WaitFor([&] { return bDone || (hDialog = FindOwnedDialog(m_hWnd)) != nullptr; });
    if (hDialog != nullptr) {
        inspect(hDialog);
        if (IsWindow(hDialog)) {
            PostMessageW(hDialog, WM_CLOSE, 0, 0);
        }
    }
    caller.join();
}

SMessageBoxSeen
CDialogHarness::RunOnUiAnsweringMessageBox(const std::function<void(CProbeDlg&)>& fn) const {
    SMessageBoxSeen seen;
    RunOnUiWithDialog(fn, [&](HWND hBox) {
        seen.m_bShown = true;
        seen.m_strCaption = ReadText(hBox);
        if (HWND hText = FindChildWithText(hBox, L"Static")) {
            seen.m_strText = ReadText(hText);
        }
        PostMessageW(hBox, WM_COMMAND, IDOK, 0);
        WaitFor([&] { return !IsWindow(hBox); });
    });
    return seen;
}

void CDialogHarness::Close() {
    if (m_uiThread.joinable()) {
        PostMessageW(m_hWnd, WM_COMMAND, IDCANCEL, 0);
        m_uiThread.join();
    }
}

bool CDialogHarness::DestroyDialog(std::chrono::milliseconds timeout) {
    Close();
    m_pDialog.reset();
    return WaitFor([this] { return m_pHost.expired(); }, timeout);
}
