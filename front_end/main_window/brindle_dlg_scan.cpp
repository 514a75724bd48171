// The main window's side of its scan: the start, the worker's messages, the
// end, and the close-down that waits for a running worker (the protocol is in
// window_scan_messages.h).
#include "main_window/brindle_dlg.h"

#include "reading/log_listing.h"
#include "resource.h"
#include "win/app_name.h"
#include "win/message_wait.h"
#include "win/window_text.h"

#include <utility>

namespace {

// The close-down waits at most this long for the worker.
constexpr DWORD kCloseWaitMilliseconds = 5000;

} // namespace

void CBrindleDlg::StartScan() {
    HWND hReadButton = GetDlgItem(IDOK);
    m_strReadCaption = GetWindowTextString(hReadButton);
    SetWindowTextW(hReadButton, L"Cancel");
    m_progress.SetRange(0, 100);
    SetInputsEnabled(false);
    m_scanState = SWindowScanState{.m_bRunning = true};
    m_strReadError.clear();
    // The worker's copy of the inputs; the window's may change meanwhile.
    SScanRequest request = MakeScanRequest();
    m_paneCharacters = request.m_reports.m_bCurrentForms ? EPaneCharacters::kGameCodePage
                                                         : EPaneCharacters::kOnePerByte;
    // Awards cost the scan time (it reads every line for the calls), so only
    // a scan begun with the Awards window open makes them.
    m_pScan = std::make_shared<CWindowScanSink>(m_hWnd, std::move(request), m_awards.IsOpen());
    m_hScanThread = BeginScanThread(m_pScan);
    if (!m_hScanThread) {
        // No worker will end the scan: back to idle at once.
        m_scanState.m_bRunning = false;
        SetWindowTextW(hReadButton, m_strReadCaption.c_str());
        SetInputsEnabled(true);
    }
}

void CBrindleDlg::CancelScan() {
    m_scanState.m_bCancelling = true;
    m_pScan->Cancel();
}

CHandle CBrindleDlg::BeginScanThread(std::shared_ptr<CWindowScanSink> pSink) {
    return StartScanThread(std::move(pSink));
}

void CBrindleDlg::OnScanMessage(EWindowScanMessage nMsg, WPARAM wParam, LPARAM lParam) {
    switch (nMsg) {
    case kMsgLogOpened:
        if (!m_scanState.m_bClosing) {
            SetDlgItemTextW(m_hWnd, IDC_RANDOM, L"");
            SetDlgItemTextW(m_hWnd, IDC_LOOTED, L"");
            m_rollPane.ForgetTail();
            m_savedResults = CSavedResults(m_pScan->Request().m_reports.m_bCurrentForms);
            m_awards.StartScan(m_pScan->Awards() != nullptr);
        }
        break;
    case kMsgProgress:
        if (!m_scanState.m_bClosing) {
            m_progress.SetPos(static_cast<std::int32_t>(wParam));
        }
        break;
    case kMsgPaneBatch: {
        // Freed here either way, which gives the worker its slot back.
        const std::unique_ptr<SPaneBatch> pBatch = TakePayload<SPaneBatch>(lParam);
        if (!m_scanState.m_bClosing) {
            ShowPaneCharacters(pBatch->m_lines.m_text, m_paneCharacters);
            Pane(pBatch->m_nPaneId).Append(m_hWnd, pBatch->m_lines.m_text);
            m_savedResults.Add(std::move(pBatch->m_lines));
        }
        break;
    }
    case kMsgReadFailed:
        m_strReadError = std::move(*TakePayload<std::wstring>(lParam));
        break;
    case kMsgRollSetClosed:
        if (!m_scanState.m_bClosing && m_options[kOptionFlash] && GetForegroundWindow() != m_hWnd) {
            FlashTaskbarButton();
        }
        break;
    case kMsgLogSwitched:
        ShowFollowedLog(*TakePayload<std::wstring>(lParam));
        break;
    case kMsgOpenRollSet: {
        const std::unique_ptr<SOpenRollSets> pOpenRollSets = TakePayload<SOpenRollSets>(lParam);
        if (!m_scanState.m_bClosing) {
            ShowPaneCharacters(pOpenRollSets->m_text, m_paneCharacters);
            m_rollPane.ShowTail(m_hWnd, pOpenRollSets->m_text);
            m_savedResults.ShowOpenRollSets(std::move(pOpenRollSets->m_reports));
        }
        m_pScan->OpenRollSetShown();
        break;
    }
    case kMsgAwards: {
        const std::unique_ptr<std::vector<SAward>> pAwards =
            TakePayload<std::vector<SAward>>(lParam);
        if (!m_scanState.m_bClosing) {
            m_awards.Show(*pAwards);
        }
        break;
    }
    case kMsgScanEnded:
        OnScanEnded();
        break;
    }
}

void CBrindleDlg::FlashTaskbarButton() {
    // Until the user brings the window to the front.
    FLASHWINFO flash{sizeof(flash), m_hWnd, FLASHW_TRAY | FLASHW_TIMERNOFG, 0, 0};
    FlashWindowEx(&flash);
}

void CBrindleDlg::ShowFollowedLog(const std::wstring& strLogName) {
    if (m_scanState.m_bClosing) {
        return;
    }
    if (m_strIdleCaption.empty()) {
        m_strIdleCaption = GetWindowTextString(m_hWnd);
    }
    SetWindowTextW(m_hWnd, (m_strIdleCaption + L" - " + strLogName).c_str());
    // The game writes the followed log now: the next Read reads it, also after
    // Cancel, as if it had been chosen with Browse. It lies beside the last one.
    ChooseLogPath(InFolder(FolderOf(m_strLogPath), strLogName).wstring());
}

void CBrindleDlg::OnScanEnded() {
    m_scanState.m_bRunning = false;
    if (m_scanState.m_bClosing) {
        return;
    }
    // The worker has let go of the awards: corrections it did not reach now.
    m_pScan->ApplyCorrections();
    // The core has reported the open set as closed, if it held rolls.
    m_rollPane.DropTail(m_hWnd);
    m_savedResults.DropOpenRollSets();
    m_rollPane.Repaint(m_hWnd);
    m_lootPane.Repaint(m_hWnd);
    SetDlgItemTextW(m_hWnd, IDOK, m_strReadCaption.c_str());
    if (!m_strIdleCaption.empty()) {
        // No log is followed any more.
        SetWindowTextW(m_hWnd, std::exchange(m_strIdleCaption, std::wstring()).c_str());
    }
    m_progress.SetPos(0);
    SetInputsEnabled(true);
    if (!m_strReadError.empty()) {
        // Shown once the window is idle again; the next scan starts without it.
        const std::wstring strReadError = std::exchange(m_strReadError, std::wstring());
        MessageBoxW(m_hWnd, strReadError.c_str(), AppName().c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
    if (!m_strDroppedLog.empty()) {
        ReadDroppedLog(std::exchange(m_strDroppedLog, std::wstring()));
    }
}

void CBrindleDlg::OnDestroy() {
    if (!m_scanState.m_bRunning) {
        return;
    }
    m_scanState.m_bClosing = true;
    m_scanState.m_bCancelling = true;
    m_pScan->Cancel();
    // The cancelled worker soon posts its last messages and ends; they are
    // served (and write nothing) while the window waits. A worker that has not
    // ended in time keeps its sink alive by itself.
    WaitServingMessages(m_hScanThread.Get(), kCloseWaitMilliseconds, m_hWnd, kMsgScanFirst,
                        kMsgScanLast);
}
