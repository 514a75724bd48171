#include "win/anchor_layout.h"

#include "win/dpi_scale.h"

namespace {

LONG Share(LONG growth, int nPercent) {
    return MulDiv(growth, nPercent, 100);
}

RECT PlaceInDialog(HWND hDialog, HWND hChild) {
    RECT rect{};
    GetWindowRect(hChild, &rect);
    MapWindowPoints(nullptr, hDialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

} // namespace

void CAnchorLayout::Attach(HWND hDialog, std::span<const SAnchor> anchors) {
    m_nDpi = DpiOfWindow(hDialog);
    RECT client{};
    GetClientRect(hDialog, &client);
    m_baseClient = {client.right, client.bottom};
    m_pBases = std::make_unique<RECT[]>(anchors.size());
    std::size_t n = 0;
    for (HWND hChild = GetWindow(hDialog, GW_CHILD); hChild != nullptr && n < anchors.size();
         hChild = GetWindow(hChild, GW_HWNDNEXT), ++n) {
        m_pBases[n] = PlaceInDialog(hDialog, hChild);
    }
    m_anchors = anchors.first(n); // a dialog with fewer children than anchors
}

void CAnchorLayout::Apply(HWND hDialog) const {
    RECT client{};
    GetClientRect(hDialog, &client);
    const LONG dx = client.right - m_baseClient.cx;
    const LONG dy = client.bottom - m_baseClient.cy;
    // One deferred move for all, so that the controls repaint once. A control
    // already in its place is left out: Wine spends a quarter of a
    // millisecond on each move even when it moves nothing, and the first
    // layout of a dialog, or a resize along one axis, leaves many controls
    // where they were.
    HDWP hPositions = BeginDeferWindowPos(static_cast<int>(m_anchors.size()));
    bool bMoved = false;
    HWND hChild = GetWindow(hDialog, GW_CHILD);
    for (std::size_t n = 0; n < m_anchors.size() && hPositions != nullptr && hChild != nullptr;
         ++n, hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        const RECT& base = m_pBases[n];
        const SAnchor& anchor = m_anchors[n];
        const RECT place{base.left + Share(dx, anchor.m_nLeft), base.top + Share(dy, anchor.m_nTop),
                         base.right + Share(dx, anchor.m_nRight),
                         base.bottom + Share(dy, anchor.m_nBottom)};
        if (const RECT now = PlaceInDialog(hDialog, hChild); EqualRect(&place, &now)) {
            continue;
        }
        bMoved = true;
        // Null when out of memory: the controls then stay where they were.
        hPositions = DeferWindowPos(hPositions, hChild, nullptr, place.left, place.top,
                                    place.right - place.left, place.bottom - place.top,
                                    SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (hPositions != nullptr) {
        EndDeferWindowPos(hPositions);
    }
    if (bMoved) {
        // The group boxes' frames and captions are drawn over the area they
        // leave, which the dialog's background must repaint.
        RedrawWindow(hDialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

void CAnchorLayout::Rescale(UINT nDpi) {
    if (nDpi == 0 || nDpi == m_nDpi) {
        return;
    }
    for (std::size_t n = 0; n < m_anchors.size(); ++n) {
        m_pBases[n] = ScaleEdges(m_pBases[n], nDpi, m_nDpi);
    }
    const RECT client = ScaleEdges({0, 0, m_baseClient.cx, m_baseClient.cy}, nDpi, m_nDpi);
    m_baseClient = {client.right, client.bottom};
    m_nDpi = nDpi;
}
