#include "dialog_harness.h"

#include "resource.h"
#include "saved_settings.h"
#include "window_probe.h"

#include <commctrl.h>
#include <process.h>

namespace {

constexpr UINT kMsgRunOnUi = WM_APP + 100;  // lParam: const std::function<void(CProbeDlg&)>*
constexpr UINT kMsgSetEvent = WM_APP + 101; // lParam: the event's HANDLE

// Does nothing but stay alive until the event is set, as a scan thread that has not finished
// would.
unsigned __stdcall WaitForGo(void* hGo) {
    WaitForSingleObject(static_cast<HANDLE>(hGo), INFINITE);
    return 0;
}

// Must run before the dialog is created, as its progress bar needs a window class from this
// library.
void RegisterCommonControls() {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
}

} // namespace

BOOL CProbeDlg::OnInitDialog() {
    const BOOL result = CBrindleDlg::OnInitDialog();
    // Set only after the base class has finished, so whoever waits for the handle gets a window
    // that is ready. A promise can be set once, so a dialog object serves for one run.
    m_windowReady.set_value(m_hWnd);
    return result;
}

bool CProbeDlg::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) {
    // The function lives in the sender's frame; that is sound because SendMessage keeps the sender
    // waiting until this returns.
    if (nMsg == kMsgRunOnUi) {
        (*reinterpret_cast<const std::function<void(CProbeDlg&)>*>(lParam))(*this);
        return true;
    }
    if (nMsg == kMsgSetEvent) {
        SetEvent(reinterpret_cast<HANDLE>(lParam));
        return true;
    }
    if (nMsg == kMsgPaneBatch) {
        ++m_nPaneInserts;
    }
    // The hook decides when the base class handles WM_DESTROY by calling the function it is given,
    // so it can look at the window both before and after.
    if (nMsg == WM_DESTROY && m_aroundDestroy) {
        bool bHandled = false;
        m_aroundDestroy(*this,
                        [&] { bHandled = CBrindleDlg::OnMessage(nMsg, wParam, lParam, lResult); });
        return bHandled;
    }
    const bool bHandled = CBrindleDlg::OnMessage(nMsg, wParam, lParam, lResult);
    // Counted after the base class has handled the message, so a test that sees the count also
    // finds the set's effect.
    if (nMsg == kMsgRollSetClosed) {
        ++m_nRollSetsClosed;
    }
    return bHandled;
}

CHandle CProbeDlg::BeginScanThread(std::shared_ptr<CWindowScanSink> pSink) {
    // Watched without owning it: the harness can later ask whether the sink has expired without
    // keeping it alive.
    m_pWatchedSink = pSink;
    return m_beginScanThread ? m_beginScanThread(std::move(pSink))
                             : CBrindleDlg::BeginScanThread(std::move(pSink));
}

// A manual-reset event, so once set it stays set, even if the thread begins to wait only
// afterwards.
CStandInWorker::CStandInWorker() : m_hGo(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

CStandInWorker::~CStandInWorker() {
    // Has to come before the wait, or the thread would never end and neither would this
    // destructor.
    LetGo();
    if (m_hThread) {
        WaitForSingleObject(m_hThread.Get(), INFINITE);
    }
}

void CStandInWorker::LetGo() {
    SetEvent(m_hGo.Get());
    m_pSink.reset();
}

// The returned function captures this object, which must therefore outlive the dialog's use of it.
std::function<CHandle(std::shared_ptr<CWindowScanSink>)> CStandInWorker::Starter() {
    return [this](std::shared_ptr<CWindowScanSink> pSink) {
        m_pSink = std::move(pSink);
        m_hThread = CHandle(reinterpret_cast<HANDLE>(
            _beginthreadex(nullptr, 0, WaitForGo, m_hGo.Get(), 0, nullptr)));
        HANDLE hForWindow = nullptr;
        // The window and this object each close a handle of their own, so the thread needs two.
        DuplicateHandle(GetCurrentProcess(), m_hThread.Get(), GetCurrentProcess(), &hForWindow, 0,
                        FALSE, DUPLICATE_SAME_ACCESS);
        return CHandle(hForWindow);
    };
}

SScanState ObserveScanState(CProbeDlg& dialog) {
    SScanState state;
    state.m_strCaption = ReadText(dialog.GetDlgItem(IDOK));
    for (const int nID : {IDC_READSIZE, IDC_LOGPATH, IDC_WHOLEFILE, IDC_LAST, IDC_BROWSE}) {
        state.m_nEnabledInputs += IsWindowEnabled(dialog.GetDlgItem(nID)) ? 1 : 0;
    }
    state.m_bRunning = dialog.ScanState().m_bRunning;
    state.m_bCancelling = dialog.ScanState().m_bCancelling;
    state.m_bClosing = dialog.ScanState().m_bClosing;
    return state;
}

void PrintTo(const SScanState& state, std::ostream* pOut) {
    *pOut << "caption \"" << std::string(state.m_strCaption.begin(), state.m_strCaption.end())
          << "\", " << state.m_nEnabledInputs << " inputs enabled, running " << state.m_bRunning
          << ", cancelling " << state.m_bCancelling << ", closing " << state.m_bClosing;
}

// Call this on the window's thread, as PeekMessage sees only the queue of the calling thread. With
// a single slot, one batch in the queue means that the worker has none left and must wait; the
// batch is left there.
bool WorkerWaitsForTheWindow(CProbeDlg& dialog) {
    MSG batch{};
    static_assert(CBatchSlots::kMaxInFlight == 1, "one batch in the queue holds every slot");
    return PeekMessageW(&batch, dialog.GetSafeHwnd(), kMsgPaneBatch, kMsgPaneBatch,
                        PM_NOREMOVE | PM_QS_POSTMESSAGE) != 0;
}

std::function<void(CProbeDlg&, const std::function<void()>& destroy)>
ObserveCloseDown(SCloseDown& seen) {
    return [&seen](CProbeDlg& dialog, const std::function<void()>& destroy) {
        // This runs on the window's thread, so no batch is handled meanwhile and a posted one
        // stays in the queue.
        seen.m_bWorkerWaiting = WaitFor([&] { return WorkerWaitsForTheWindow(dialog); }, 5s);
        seen.m_nRollBefore = TextLength(dialog.GetDlgItem(IDC_RANDOM));
        seen.m_nLootBefore = TextLength(dialog.GetDlgItem(IDC_LOOTED));
        const auto start = std::chrono::steady_clock::now();
        destroy();
        seen.m_took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        // The panes can still be read because Windows destroys the child windows only after the
        // parent has handled WM_DESTROY.
        seen.m_nRollAfter = TextLength(dialog.GetDlgItem(IDC_RANDOM));
        seen.m_nLootAfter = TextLength(dialog.GetDlgItem(IDC_LOOTED));
        seen.m_after = ObserveScanState(dialog);
    };
}

CDialogHarness::CDialogHarness(std::unique_ptr<CProbeDlg> pDialog, bool bForgetSettings)
    : m_pDialog(std::move(pDialog)) {
    RegisterCommonControls();
    if (bForgetSettings) {
        // Before the thread starts, so that the dialog does not load old settings.
        ForgetSavedSettings();
    }
    std::future<HWND> window = m_pDialog->m_windowReady.get_future();
    m_uiThread = std::thread([pDialog = m_pDialog.get()] { pDialog->DoModal(); });
    // On a timeout the window handle keeps its initial value.
    if (window.wait_for(10s) == std::future_status::ready) {
        m_hWnd = window.get();
    }
}

CDialogHarness::~CDialogHarness() {
    Close();
    DestroyDialog();
}

void CDialogHarness::RunOnUi(const std::function<void(CProbeDlg&)>& fn) const {
    SendMessageW(m_hWnd, kMsgRunOnUi, 0, reinterpret_cast<LPARAM>(&fn));
}

// Posted messages are handled in order, so when this one sets the event, those posted earlier have
// been dealt with.
void CDialogHarness::WaitForPostedMessages() const {
    const CHandle hHandled(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (PostMessageW(m_hWnd, kMsgSetEvent, 0, reinterpret_cast<LPARAM>(hHandled.Get()))) {
        WaitForSingleObject(hHandled.Get(), 10'000);
    }
}

bool CDialogHarness::ScanRunning() const {
    bool bRunning = false;
    RunOnUi([&](CProbeDlg& dialog) { bRunning = dialog.ScanState().m_bRunning; });
    return bRunning;
}

void CDialogHarness::RunOnUiWithDialog(const std::function<void(CProbeDlg&)>& fn,
                                       const std::function<void(HWND hDialog)>& inspect) const {
    std::atomic<bool> bDone{false};
    // The function may sit in a modal dialog until it is answered, so it is sent from a second
    // thread while this one looks for the dialog.
    std::thread caller([&] {
        RunOnUi(fn);
        bDone = true;
    });
    HWND hDialog = nullptr;
    // Ends as soon as a dialog appears or the function returns without one.
    WaitFor([&] { return bDone || (hDialog = FindOwnedDialog(m_hWnd)) != nullptr; });
    if (hDialog != nullptr) {
        inspect(hDialog);
        // A dialog left open by inspect is closed here, as the join below would otherwise wait for
        // it.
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
        // Waits for the box to go, so that the caller does not also post a close to it.
        WaitFor([&] { return !IsWindow(hBox); });
    });
    return seen;
}

void CDialogHarness::Close() {
    // Makes a second call harmless: once joined, the thread is no longer joinable.
    if (m_uiThread.joinable()) {
        // File > Exit: Exit and Esc ask first while a follow runs.
        PostMessageW(m_hWnd, WM_COMMAND, ID_FILE_EXIT, 0);
        m_uiThread.join();
    }
}

bool CDialogHarness::DestroyDialog(std::chrono::milliseconds timeout) {
    Close();
    if (m_pDialog) {
        // Copied out first, because the dialog that holds it is destroyed next. If no scan was
        // started the pointer is empty, counts as expired, and the result is true at once.
        m_pSink = m_pDialog->m_pWatchedSink;
        m_pDialog.reset();
    }
    return WaitFor([this] { return m_pSink.expired(); }, timeout);
}
