/*
 * Opens the About box centred over its owner and keeps the base class's focus result.
 */
#include "main_window/about_dlg.h"

#include "resource.h"
#include "win/window_centre.h"

CAboutDlg::CAboutDlg(HWND hParent) : CDialog(IDD_ABOUTBOX, hParent) {}

BOOL CAboutDlg::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    CentreOverOwner(m_hWnd);
    return result;
}
