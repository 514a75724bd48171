// The main window's side of View > Awards: it opens the window and hands it
// the scan's awards (brindle_dlg_scan.cpp); its corrections go to the scan
// (CWindowScan::CorrectItem).
#include "main_window/brindle_dlg.h"

void CBrindleDlg::OnViewAwards() {
    m_awards.Open(m_hWnd);
}
