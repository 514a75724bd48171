// The main window's Options menu: each item switches one option, stores it at
// once and shows it as the item's check. The scan options take effect with the
// next Read (a running scan keeps its copy of the request); Always on Top at
// once.
#include "brindle_dlg.h"

#include "resource.h"

#include <algorithm>
#include <iterator>

namespace {

struct SOptionItem {
    EOption m_option;
    int m_nID;
};

constexpr SOptionItem kOptionItems[] = {
    {kOptionFollow, ID_OPTIONS_FOLLOW},
    {kOptionByRange, ID_OPTIONS_BYRANGE},
    {kOptionFirstRollOnly, ID_OPTIONS_FIRSTROLLONLY},
    {kOptionCurrentForms, ID_OPTIONS_CURRENTFORMS},
    {kOptionTopMost, ID_OPTIONS_TOPMOST},
};

} // namespace

bool CBrindleDlg::OnOptionCommand(int nID) {
    const auto item = std::find_if(std::begin(kOptionItems), std::end(kOptionItems),
                                   [nID](const SOptionItem& i) { return i.m_nID == nID; });
    if (item == std::end(kOptionItems)) {
        return false;
    }
    // A greyed item's accelerator or a stray message changes nothing.
    if (item->m_option == kOptionFirstRollOnly && !m_options[kOptionByRange]) {
        return true;
    }
    bool& bOn = m_options[item->m_option];
    bOn = !bOn;
    m_settings.StoreOption(item->m_option, bOn);
    ShowOptions();
    return true;
}

void CBrindleDlg::ShowOptions() {
    if (HMENU hMenu = GetMenu(m_hWnd)) {
        for (const SOptionItem& item : kOptionItems) {
            CheckMenuItem(hMenu, static_cast<UINT>(item.m_nID),
                          MF_BYCOMMAND | (m_options[item.m_option] ? MF_CHECKED : MF_UNCHECKED));
        }
        EnableMenuItem(hMenu, ID_OPTIONS_FIRSTROLLONLY,
                       MF_BYCOMMAND | (m_options[kOptionByRange] ? MF_ENABLED : MF_GRAYED));
    }
    const bool bTopMost = (GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    if (bTopMost != m_options[kOptionTopMost]) {
        SetWindowPos(m_hWnd, m_options[kOptionTopMost] ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}
