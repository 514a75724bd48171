// The main window's commands: Read and Cancel, Browse, the read mode, About,
// Exit; and the start of a scan and the close-down that waits for it.
#include "brindle_dlg.h"

#include "about_dlg.h"
#include "resource.h"
#include "win/message_wait.h"
#include "win/window_text.h"

#include <commdlg.h>

namespace {

// Room for the longest path Windows has.
constexpr std::size_t kPathCapacity = 32768;

// The close-down waits at most this many times this long for the worker.
constexpr int kCloseWaits = 50;
constexpr DWORD kCloseWaitMilliseconds = 100;

} // namespace

bool CBrindleDlg::OnCommand(int nID) {
    // Buttons send BN_CLICKED and menus 0, the same code: the id decides.
    switch (nID) {
    case IDOK:
        OnBnClickedOk();
        return true;
    case IDC_BROWSE:
        OnBnClickedBrowse();
        return true;
    case IDC_WHOLEFILE:
        OnBnClickedWholeFile();
        return true;
    case IDC_LAST:
        OnBnClickedLast();
        return true;
    case ID_HELP_ABOUT:
        OnHelpAbout();
        return true;
    case ID_FILE_EXIT:
        OnFileExit();
        return true;
    default:
        // IDCANCEL (Exit, Esc, the close box) is no option: the base ends the dialog.
        return OnOptionCommand(nID);
    }
}

bool CBrindleDlg::OnSysCommand(UINT nID) {
    if ((nID & 0xFFF0) != IDM_ABOUTBOX) {
        return false; // move, minimise, close, ...: the default handling
    }
    OnHelpAbout();
    return true;
}

void CBrindleDlg::OnHelpAbout() {
    CAboutDlg(m_hWnd).DoModal();
}

void CBrindleDlg::OnBnClickedOk() {
    if (m_pScan->m_pScanThread != nullptr) {
        m_pScan->m_bCancel = 1;
        return;
    }
    UpdateData(true); // a refused megabyte box has warned; the command goes on
    StoreReadSize();
    if (m_strLogPath.empty()) {
        return;
    }
    StartScan();
}

void CBrindleDlg::StartScan() {
    HWND hReadButton = GetDlgItem(IDOK);
    m_strReadCaption = GetWindowTextString(hReadButton);
    SetWindowTextW(hReadButton, L"Cancel");
    m_progress.SetRange(0, 100);
    EnableInputs(FALSE);
    m_pScan->m_bCancel = 0;
    // The worker's copy of the inputs; they cannot change until it has ended.
    m_pScan->m_request = ScanRequest();
    m_hScanThread = BeginScanThread(m_pScan);
    m_pScan->m_pScanThread = m_hScanThread.Get();
    if (!m_hScanThread) {
        // No worker will end the scan: back to idle at once.
        SetWindowTextW(hReadButton, m_strReadCaption.c_str());
        EnableInputs(TRUE);
    }
}

CHandle CBrindleDlg::BeginScanThread(std::shared_ptr<CWindowScanHost> pHost) {
    return StartScanThread(std::move(pHost));
}

void CBrindleDlg::OnBnClickedBrowse() {
    std::wstring path = L"*.txt"; // the file name box's first text
    path.resize(kPathCapacity);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = m_hWnd;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrDefExt = L"log";
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER | OFN_ENABLESIZING;
    if (!GetOpenFileNameW(&dialog)) {
        return; // cancelled
    }
    m_strLogPath = path.c_str();
    StoreLogPath();
    UpdateData(false);
}

void CBrindleDlg::SetReadMode(std::int32_t nReadAll) {
    StoreReadAll(static_cast<std::uint32_t>(nReadAll));
    m_nReadAll = nReadAll;
    EnableWindow(GetDlgItem(IDC_READSIZE), nReadAll == 0 ? TRUE : FALSE);
    UpdateData(false);
}

void CBrindleDlg::OnDestroy() {
    if (m_pScan->m_pScanThread == nullptr) {
        return;
    }
    // Closing first: a worker that stops because of the cancel finds it set.
    m_pScan->m_bClosing = 1;
    m_pScan->m_bCancel = 1;
    // The worker may be waiting for this thread in a request; serving it (the
    // request finds the window closing and does nothing) lets it go on to its
    // end. If it has not ended in time, it keeps the host alive by itself.
    for (int wait = 0; wait < kCloseWaits; ++wait) {
        WaitServingSentMessages(kCloseWaitMilliseconds);
        if (m_pScan->m_pScanThread == nullptr) {
            break;
        }
    }
}
