// The main window's side of the roll overlay: View > Roll Overlay shows it
// while a follow runs, View > Overlay Click-Through lets the mouse pass
// through it; what it shows comes with the scan's reports
// (brindle_dlg_scan.cpp).
#include "main_window/brindle_dlg.h"

#include "resource.h"

void CBrindleDlg::OnViewRollOverlay() {
    m_overlay.SetWanted(!m_overlay.IsWanted());
    ShowOverlayChecks();
}

void CBrindleDlg::OnViewOverlayClickThrough() {
    m_overlay.SetClickThrough(!m_overlay.IsClickThrough());
    ShowOverlayChecks();
}

void CBrindleDlg::ShowOverlayChecks() const {
    HMENU hMenu = GetMenu(m_hWnd);
    CheckMenuItem(hMenu, ID_VIEW_ROLLOVERLAY,
                  MF_BYCOMMAND | (m_overlay.IsWanted() ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(hMenu, ID_VIEW_OVERLAYCLICKTHROUGH,
                  MF_BYCOMMAND | (m_overlay.IsClickThrough() ? MF_CHECKED : MF_UNCHECKED));
}
