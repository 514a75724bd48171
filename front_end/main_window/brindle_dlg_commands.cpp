// The main window's commands: Read and Cancel, the read mode, About, Exit,
// the close while following, View > Awards (the roll overlay's items are
// options: brindle_dlg_options.cpp);
// the ways to choose the log are in brindle_dlg_log_choice.cpp, the save in
// brindle_dlg_save.cpp.
#include "main_window/brindle_dlg.h"

#include "main_window/about_dlg.h"
#include "resource.h"
#include "win/app_name.h"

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
    case ID_FILE_OPENNEWEST:
        OnFileOpenNewestLog();
        return true;
    case ID_FILE_OPENLOGS:
        OnFileOpenLogs();
        return true;
    case ID_FILE_ARCHIVE:
        OnFileArchiveOldLines();
        return true;
    case ID_FILE_SAVERESULTS:
        OnFileSaveResults();
        return true;
    case ID_VIEW_AWARDS:
        OnViewAwards();
        return true;
    case ID_FILE_EXIT:
        OnFileExit();
        return true;
    case IDCANCEL:
        // Exit, Esc, the close box: the base ends the dialog unless the user
        // keeps the follow.
        return KeepsFollowing();
    default:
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

bool CBrindleDlg::KeepsFollowing() {
    if (!ScanState().m_bRunning || !m_bFollowing) {
        return false;
    }
    // No is the default: an Esc pressed by mistake and an Enter after it
    // leave the follow running.
    return MessageBoxW(m_hWnd, L"Stop following and quit?", AppName().c_str(),
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES;
}

void CBrindleDlg::OnHelpAbout() {
    CAboutDlg(m_hWnd).DoModal();
}

void CBrindleDlg::OnBnClickedOk() {
    if (ScanState().m_bRunning) {
        CancelScan();
        return;
    }
    UpdateData(true); // a refused megabyte box has warned; the command goes on
    StoreReadSize();
    if (m_strLogPath.empty()) {
        return;
    }
    StartScan();
}

void CBrindleDlg::SetReadMode(std::int32_t nReadAll) {
    StoreReadAll(static_cast<std::uint32_t>(nReadAll));
    m_nReadAll = nReadAll;
    EnableWindow(GetDlgItem(IDC_READSIZE), nReadAll == 0 ? TRUE : FALSE);
    UpdateData(false);
}
