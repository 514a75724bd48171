#include "main_window/about_dlg.h"

#include "resource.h"
#include "win/window_centre.h"

CAboutDlg::CAboutDlg(HWND hParent) : CDialog(IDD_ABOUTBOX, hParent) {}

BOOL CAboutDlg::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    RECT owner{};
    if (HWND hOwner = GetWindow(m_hWnd, GW_OWNER);
        hOwner != nullptr && GetWindowRect(hOwner, &owner)) {
        CentreWindow(m_hWnd, owner);
    }
    return result;
}
