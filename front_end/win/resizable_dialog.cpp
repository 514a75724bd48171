#include "win/resizable_dialog.h"

#include <algorithm>

namespace {

// What the frame, caption and menu bar add to the client area.
SIZE FrameSize(HWND hWnd) {
    RECT window{};
    RECT client{};
    GetWindowRect(hWnd, &window);
    GetClientRect(hWnd, &client);
    return {window.right - window.left - client.right, window.bottom - window.top - client.bottom};
}

} // namespace

CResizableDialog::CResizableDialog(UINT nIDTemplate, std::span<const SAnchor> anchors,
                                   SIZE smallest)
    : CDialog(nIDTemplate), m_anchors(anchors), m_smallestUnits(smallest) {}

BOOL CResizableDialog::OnInitDialog() {
    const BOOL bResult = CDialog::OnInitDialog();
    m_layout.Attach(m_hWnd, m_anchors);
    m_smallestClient = m_layout.BaseClientSize();
    if (m_smallestUnits.cx > 0 && m_smallestUnits.cy > 0) {
        RECT smallest{0, 0, m_smallestUnits.cx, m_smallestUnits.cy};
        MapDialogRect(m_hWnd, &smallest);
        m_smallestClient = {std::min(smallest.right, m_smallestClient.cx),
                            std::min(smallest.bottom, m_smallestClient.cy)};
    }
    m_bAttached = true;
    return bResult;
}

bool CResizableDialog::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) {
    switch (nMsg) {
    case WM_SIZE:
        OnSize(static_cast<UINT>(wParam));
        return false;
    case WM_GETMINMAXINFO:
        return OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
    case WM_DPICHANGED:
        OnDpiChanged(wParam, lParam, lResult);
        return true;
    default:
        return CDialog::OnMessage(nMsg, wParam, lParam, lResult);
    }
}

SIZE CResizableDialog::BaseWindowSize() const {
    const SIZE frame = FrameSize(m_hWnd);
    const SIZE client = m_layout.BaseClientSize();
    return {frame.cx + client.cx, frame.cy + client.cy};
}

SIZE CResizableDialog::SmallestWindowSize() const {
    const SIZE frame = FrameSize(m_hWnd);
    return {frame.cx + m_smallestClient.cx, frame.cy + m_smallestClient.cy};
}

void CResizableDialog::ApplyLayout() const {
    m_layout.Apply(m_hWnd);
    OnLaidOut();
}

void CResizableDialog::OnSize(UINT nType) const {
    if (m_bAttached && IsResizing() && nType != SIZE_MINIMIZED) {
        ApplyLayout();
    }
}

bool CResizableDialog::OnGetMinMaxInfo(MINMAXINFO& info) const {
    if (!m_bAttached || !IsResizing()) {
        return false; // the system's limits
    }
    const SIZE smallest = SmallestWindowSize();
    info.ptMinTrackSize = {smallest.cx, smallest.cy};
    return true;
}

void CResizableDialog::OnDpiChanged(WPARAM wParam, LPARAM lParam, LRESULT& lResult) {
    // The smallest size follows the scale before the base sizes the window;
    // the base rescales the controls where they stood, and then the layout
    // places them anew for the window's size.
    const UINT nDpi = LOWORD(wParam);
    if (nDpi != 0 && nDpi != m_layout.Dpi()) {
        OnRescale(m_layout.Dpi(), nDpi);
        const RECT smallest =
            ScaleEdges({0, 0, m_smallestClient.cx, m_smallestClient.cy}, nDpi, m_layout.Dpi());
        m_smallestClient = {smallest.right, smallest.bottom};
    }
    m_layout.Rescale(nDpi);
    CDialog::OnMessage(WM_DPICHANGED, wParam, lParam, lResult);
    OnSize(SIZE_RESTORED);
}
