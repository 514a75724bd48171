// The main window's commands: Read and Cancel, Browse, the read mode, About,
// Exit.
#include "brindle_dlg.h"

#include "about_dlg.h"
#include "resource.h"

#include <commdlg.h>

namespace {

// Room for the longest path Windows has.
constexpr std::size_t kPathCapacity = 32768;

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
    if (m_scanState.m_bRunning) {
        m_scanState.m_bCancelling = true;
        m_pScan->Cancel();
        return;
    }
    UpdateData(true); // a refused megabyte box has warned; the command goes on
    StoreReadSize();
    if (m_strLogPath.empty()) {
        return;
    }
    StartScan();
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
