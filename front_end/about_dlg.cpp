/*
 * Binds the about box to its dialog resource and parent window.
 */
#include "about_dlg.h"

#include "resource.h"

CAboutDlg::CAboutDlg(HWND hParent) : CDialog(IDD_ABOUTBOX, hParent) {}
