#include "pane_view.h"

#include "win/edit_append.h"

void CPaneView::Append(HWND hDialog, const std::wstring& text) {
    const auto now = std::chrono::steady_clock::now();
    const auto sinceRepaint = now - m_lastRepaint;
    const bool bRepaintNow = !m_bRepaintDue && sinceRepaint >= kRepaintInterval;
    AppendEditText(GetDlgItem(hDialog, m_nID), text.c_str(), bRepaintNow);
    if (bRepaintNow) {
        m_lastRepaint = now;
    } else if (!m_bRepaintDue) {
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
        KillTimer(hDialog, static_cast<UINT_PTR>(m_nID));
        m_bRepaintDue = false;
    }
    RepaintEdit(GetDlgItem(hDialog, m_nID));
    m_lastRepaint = std::chrono::steady_clock::now();
}
