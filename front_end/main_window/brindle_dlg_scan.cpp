// The main window's side of its scan (CWindowScan runs it): the inputs locked
// and the Read button as Cancel while it runs, and what its reports show.
#include "main_window/brindle_dlg.h"

#include "reading/log_listing.h"
#include "resource.h"
#include "win/app_name.h"
#include "win/window_text.h"

#include <utility>

void CBrindleDlg::StartScan() {
    HWND hReadButton = GetDlgItem(IDOK);
    m_strReadCaption = GetWindowTextString(hReadButton);
    SetWindowTextW(hReadButton, L"Cancel");
    m_progress.SetRange(0, 100);
    SetInputsEnabled(false);
    // The worker's copy of the inputs; the window's may change meanwhile.
    SScanRequest request = MakeScanRequest();
    m_bCurrentForms = request.m_reports.m_bCurrentForms;
    m_bFollowing = request.m_bFollow;
    m_paneCharacters =
        m_bCurrentForms ? EPaneCharacters::kGameCodePage : EPaneCharacters::kOnePerByte;
    const bool bStarted =
        m_scan.Start(m_hWnd, std::move(request), [this](std::shared_ptr<CWindowScanSink> pSink) {
            return BeginScanThread(std::move(pSink));
        });
    if (bStarted) {
        m_overlay.SetFollowing(m_bFollowing);
    } else {
        // No worker will end the scan: back to idle at once.
        SetWindowTextW(hReadButton, m_strReadCaption.c_str());
        SetInputsEnabled(true);
    }
}

CHandle CBrindleDlg::BeginScanThread(std::shared_ptr<CWindowScanSink> pSink) {
    return StartScanThread(std::move(pSink));
}

void CBrindleDlg::OnScanLogOpened() {
    SetDlgItemTextW(m_hWnd, IDC_RANDOM, L"");
    SetDlgItemTextW(m_hWnd, IDC_LOOTED, L"");
    m_rollPane.ForgetTail();
    m_savedResults = CSavedResults(m_bCurrentForms);
    m_awards.ReadingLog(m_strLogPath, m_options[kOptionFollow]);
    m_awards.StartScan(m_scan.Number());
    m_overlay.StartScan();
}

void CBrindleDlg::OnScanProgress(std::int32_t nPercent) {
    m_progress.SetPos(nPercent);
}

void CBrindleDlg::OnPaneLines(int nPaneId, SPaneLines& lines) {
    ShowPaneCharacters(lines.m_text, m_paneCharacters);
    Pane(nPaneId).Append(m_hWnd, lines.m_text);
    if (nPaneId == m_rollPane.Id()) {
        m_overlay.ShowOpenSets({}); // the lines end the open sets, as in the pane
    }
    m_savedResults.Add(std::move(lines));
}

void CBrindleDlg::OnOpenRollSets(SOpenRollSets& openRollSets) {
    ShowPaneCharacters(openRollSets.m_text, m_paneCharacters);
    m_rollPane.ShowTail(m_hWnd, openRollSets.m_text);
    m_overlay.ShowOpenSets(openRollSets.m_reports);
    m_savedResults.ShowOpenRollSets(std::move(openRollSets.m_reports));
}

void CBrindleDlg::OnRollSetClosed() {
    if (m_options[kOptionFlash] && GetForegroundWindow() != m_hWnd) {
        FlashTaskbarButton();
    }
}

void CBrindleDlg::OnAwards(const std::vector<SAward>& awards) {
    m_awards.Show(awards);
    m_overlay.ShowAwards(awards);
}

void CBrindleDlg::OnCurrentFormsLeftOut(const SCurrentFormsLeftOut& leftOut) {
    m_awards.ShowLeftOut(leftOut);
}

void CBrindleDlg::FlashTaskbarButton() {
    // Until the user brings the window to the front.
    FLASHWINFO flash{sizeof(flash), m_hWnd, FLASHW_TRAY | FLASHW_TIMERNOFG, 0, 0};
    FlashWindowEx(&flash);
}

void CBrindleDlg::OnLogSwitched(const std::wstring& strLogName) {
    if (m_strIdleCaption.empty()) {
        m_strIdleCaption = GetWindowTextString(m_hWnd);
    }
    SetWindowTextW(m_hWnd, (m_strIdleCaption + L" - " + strLogName).c_str());
    // The game writes the followed log now: the next Read reads it, also after
    // Cancel, as if it had been chosen with Browse. It lies beside the last one.
    ChooseLogPath(InFolder(FolderOf(m_strLogPath), strLogName).wstring());
}

void CBrindleDlg::OnScanEnded(std::wstring strReadError) {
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
    m_awards.EndScan();
    m_overlay.SetFollowing(false);
    SetInputsEnabled(true);
    if (!strReadError.empty()) {
        // Shown once the window is idle again; the next scan starts without it.
        MessageBoxW(m_hWnd, strReadError.c_str(), AppName().c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
    if (!m_pendingNight.empty()) {
        ReadNight(std::exchange(m_pendingNight, {}));
    }
}
