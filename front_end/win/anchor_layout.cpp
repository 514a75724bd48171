#include "win/anchor_layout.h"

#include "win/dpi_scale.h"

namespace {

LONG Share(LONG growth, int nPercent) {
    return MulDiv(growth, nPercent, 100);
}

} // namespace

void CAnchorLayout::Attach(HWND hDialog, std::span<const SAnchor> anchors) {
    m_nDpi = DpiOfWindow(hDialog);
    RECT client{};
    GetClientRect(hDialog, &client);
    m_baseClient = {client.right, client.bottom};
    m_children.clear();
    std::size_t n = 0;
    for (HWND hChild = GetWindow(hDialog, GW_CHILD); hChild != nullptr;
         hChild = GetWindow(hChild, GW_HWNDNEXT), ++n) {
        RECT rect{};
        GetWindowRect(hChild, &rect);
        MapWindowPoints(nullptr, hDialog, reinterpret_cast<POINT*>(&rect), 2);
        m_children.push_back({hChild, rect, n < anchors.size() ? anchors[n] : SAnchor{}});
    }
}

void CAnchorLayout::Apply(HWND hDialog) const {
    RECT client{};
    GetClientRect(hDialog, &client);
    const LONG dx = client.right - m_baseClient.cx;
    const LONG dy = client.bottom - m_baseClient.cy;
    // One deferred move for all, so that the controls repaint once.
    HDWP hPositions = BeginDeferWindowPos(static_cast<int>(m_children.size()));
    for (const SAnchoredChild& child : m_children) {
        if (hPositions == nullptr) {
            return; // out of memory: the controls stay where they were
        }
        const RECT& base = child.m_base;
        const LONG left = base.left + Share(dx, child.m_anchor.m_nLeft);
        const LONG top = base.top + Share(dy, child.m_anchor.m_nTop);
        const LONG right = base.right + Share(dx, child.m_anchor.m_nRight);
        const LONG bottom = base.bottom + Share(dy, child.m_anchor.m_nBottom);
        hPositions = DeferWindowPos(hPositions, child.m_hWnd, nullptr, left, top, right - left,
                                    bottom - top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (hPositions != nullptr) {
        EndDeferWindowPos(hPositions);
    }
    // The group boxes' frames and captions are drawn over the area they
    // leave, which the dialog's background must repaint.
    RedrawWindow(hDialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CAnchorLayout::Rescale(UINT nDpi) {
    if (nDpi == 0 || nDpi == m_nDpi) {
        return;
    }
    for (SAnchoredChild& child : m_children) {
        child.m_base = ScaleEdges(child.m_base, nDpi, m_nDpi);
    }
    const RECT client = ScaleEdges({0, 0, m_baseClient.cx, m_baseClient.cy}, nDpi, m_nDpi);
    m_baseClient = {client.right, client.bottom};
    m_nDpi = nDpi;
}
