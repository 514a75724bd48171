// The main window's side of View > Awards: it opens the window, hands it the
// scan's awards (brindle_dlg_scan.cpp) and carries its corrections to the
// scan that made them.
#include "main_window/brindle_dlg.h"

#include <utility>

void CBrindleDlg::OnViewAwards() {
    m_awards.Open(m_hWnd);
}

void CBrindleDlg::CorrectAwardItem(std::int32_t nId, std::string item) {
    m_scan.CorrectItem(nId, std::move(item));
}
