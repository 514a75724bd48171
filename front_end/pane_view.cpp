/*
 * Appends text to an edit control while limiting how often it repaints, and keeps a replaceable
 * tail at its end. An append inside the interval leaves its repaint to one timer, which OnTimer or
 * an earlier Repaint settles.
 */
#include "pane_view.h"

#include "win/edit_append.h"
#include "win/edit_tail.h"

void CPaneView::Append(HWND hDialog, const std::wstring& text) {
    // The tail goes first, else the new text would land behind it and be replaced along with it.
    DropTail(hDialog);
    const auto now = std::chrono::steady_clock::now();
    const auto sinceRepaint = now - m_lastRepaint;
    const bool bRepaintNow = !m_bRepaintDue && sinceRepaint >= kRepaintInterval;
    AppendEditText(GetDlgItem(hDialog, m_nID), text.c_str(), bRepaintNow);
    if (bRepaintNow) {
        m_lastRepaint = now;
    } else if (!m_bRepaintDue) {
        // Rounded up, so that the timer is not set for less than the rest of the interval: 40.2 ms
        // become 41.
        const auto wait =
            std::chrono::ceil<std::chrono::milliseconds>(kRepaintInterval - sinceRepaint);
        SetTimer(hDialog, static_cast<UINT_PTR>(m_nID), static_cast<UINT>(wait.count()), nullptr);
        m_bRepaintDue = true;
    }
}

void CPaneView::OnTimer(HWND hDialog) {
    if (m_bRepaintDue) {
        Repaint(hDialog);
    }
}

void CPaneView::Repaint(HWND hDialog) {
    if (m_bRepaintDue) {
        // A window timer repeats until it is killed.
        KillTimer(hDialog, static_cast<UINT_PTR>(m_nID));
        m_bRepaintDue = false;
    }
    RepaintEdit(GetDlgItem(hDialog, m_nID));
    m_lastRepaint = std::chrono::steady_clock::now();
}

void CPaneView::ShowTail(HWND hDialog, const std::wstring& text) {
    HWND hPane = GetDlgItem(hDialog, m_nID);
    // The start is measured only for a new tail; later calls replace the text from that same
    // point.
    if (!m_bTail) {
        m_nTailStart = static_cast<DWORD>(SendMessageW(hPane, WM_GETTEXTLENGTH, 0, 0));
        m_bTail = true;
    }
    // A roll shows at once, not at the next timed repaint.
    ReplaceEditTail(hPane, m_nTailStart, text.c_str(), true);
}

void CPaneView::DropTail(HWND hDialog) {
    if (m_bTail) {
        // Shown by the repaint of what comes in its place.
        ReplaceEditTail(GetDlgItem(hDialog, m_nID), m_nTailStart, L"", false);
        m_bTail = false;
    }
}
