#include "main_window/pane_view.h"

#include "win/edit_append.h"
#include "win/edit_tail.h"

#include <algorithm>

void CPaneView::Append(HWND hDialog, const std::wstring& text) {
    DropTail(hDialog);
    const bool bRepaintNow = m_repaints.ShowNow(hDialog);
    AppendEditText(GetDlgItem(hDialog, m_nID), text.c_str(), bRepaintNow);
    if (bRepaintNow) {
        m_repaints.Shown(hDialog);
    }
}

void CPaneView::OnTimer(HWND hDialog) {
    if (m_repaints.IsDue(static_cast<WPARAM>(m_nID))) {
        Repaint(hDialog);
    }
}

void CPaneView::Repaint(HWND hDialog) {
    m_repaints.Shown(hDialog);
    RepaintEdit(GetDlgItem(hDialog, m_nID));
}

void CPaneView::ShowTail(HWND hDialog, const std::wstring& text) {
    HWND hPane = GetDlgItem(hDialog, m_nID);
    if (!m_bTail) {
        m_nTailStart = static_cast<DWORD>(SendMessageW(hPane, WM_GETTEXTLENGTH, 0, 0));
        m_strTail.clear();
        m_bTail = true;
    }
    // What the set keeps (its heading, the rolls ranked above a new one) stays
    // in the pane: the control's cost follows the text it takes in.
    const std::size_t nKept = static_cast<std::size_t>(
        std::mismatch(m_strTail.begin(), m_strTail.end(), text.begin(), text.end()).first -
        m_strTail.begin());
    // A roll shows at once, not at the next timed repaint.
    ReplaceEditTail(hPane, m_nTailStart + static_cast<DWORD>(nKept), text.c_str() + nKept, true);
    m_strTail = text;
}

void CPaneView::DropTail(HWND hDialog) {
    if (m_bTail) {
        // Shown by the repaint of what comes in its place.
        ReplaceEditTail(GetDlgItem(hDialog, m_nID), m_nTailStart, L"", false);
        m_bTail = false;
    }
}
