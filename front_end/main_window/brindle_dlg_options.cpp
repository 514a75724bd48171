// The main window's Options menu, made from kOptionTable: each item switches
// one option, stores it at once and shows it as the item's check; an option
// that needs another is greyed while that one is off. The Close Roll Sets
// submenu, made from kCloseRollSetsTable, is one radio group: a click chooses
// its pause or timer, stores it at once and moves the radio check to it. The
// scan options take effect with the next Read (a running scan keeps its copy
// of the request); Always on Top, Resizable Window and the roll overlay's
// items at once.
#include "main_window/brindle_dlg.h"

#include <algorithm>

namespace {

// The radio check on the item of the closing, or on none for a stored pause
// or timer that no item offers. Both calls find the submenu's items by their
// ids.
void ShowRollSetClosing(HMENU hMenu, const CCloseRollSets& closing) {
    const auto row =
        std::find_if(kCloseRollSetsTable.begin(), kCloseRollSetsTable.end(),
                     [&closing](const SCloseRollSetsRow& r) { return r.m_closing == closing; });
    if (row != kCloseRollSetsTable.end()) {
        CheckMenuRadioItem(hMenu, static_cast<UINT>(kCloseRollSetsTable.front().m_nMenuId),
                           static_cast<UINT>(kCloseRollSetsTable.back().m_nMenuId),
                           static_cast<UINT>(row->m_nMenuId), MF_BYCOMMAND);
        return;
    }
    for (const SCloseRollSetsRow& r : kCloseRollSetsTable) {
        CheckMenuItem(hMenu, static_cast<UINT>(r.m_nMenuId), MF_BYCOMMAND | MF_UNCHECKED);
    }
}

} // namespace

bool CBrindleDlg::OnOptionCommand(int nID) {
    if (const SCloseRollSetsRow* pClosing = FindCloseRollSetsRow(nID)) {
        m_rollSetClosing = pClosing->m_closing;
        m_settings.StoreRollSetClosing(m_rollSetClosing);
        ShowOptions();
        return true;
    }
    const SOptionRow* pRow = FindOptionRow(nID);
    if (pRow == nullptr) {
        return false;
    }
    // A greyed item's accelerator or a stray message changes nothing.
    if (OptionGreyed(m_options, pRow->m_option)) {
        return true;
    }
    bool& bOn = m_options[pRow->m_option];
    bOn = !bOn;
    m_settings.StoreOption(pRow->m_option, bOn);
    ShowOptions();
    return true;
}

void CBrindleDlg::ShowOptions() {
    if (HMENU hMenu = GetMenu(m_hWnd)) {
        for (const SOptionRow& row : kOptionTable) {
            const auto nItem = static_cast<UINT>(row.m_nMenuId);
            CheckMenuItem(hMenu, nItem,
                          MF_BYCOMMAND | (m_options[row.m_option] ? MF_CHECKED : MF_UNCHECKED));
            EnableMenuItem(hMenu, nItem,
                           MF_BYCOMMAND |
                               (OptionGreyed(m_options, row.m_option) ? MF_GRAYED : MF_ENABLED));
        }
        ShowRollSetClosing(hMenu, m_rollSetClosing);
    }
    const bool bTopMost = (GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    if (bTopMost != m_options[kOptionTopMost]) {
        SetWindowPos(m_hWnd, m_options[kOptionTopMost] ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    ShowResizable();
    m_overlay.SetWanted(m_options[kOptionRollOverlay]);
    m_overlay.SetClickThrough(m_options[kOptionOverlayClickThrough]);
}
