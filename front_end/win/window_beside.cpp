#include "win/window_beside.h"

#include "win/window_centre.h"

#include <algorithm>

namespace {

// From at, moved back as far as needed (but not before low) to end by high.
LONG Within(LONG at, LONG length, LONG low, LONG high) {
    return std::max(low, std::min(at, high - length));
}

} // namespace

std::optional<RECT> PlaceBeside(const RECT& other, SIZE size, const RECT& work) {
    const LONG top = Within(other.top, size.cy, work.top, work.bottom);
    const LONG left = Within(other.left, size.cx, work.left, work.right);
    const bool bTallEnough = size.cy <= work.bottom - work.top;
    const bool bWideEnough = size.cx <= work.right - work.left;
    if (bTallEnough && work.right - other.right >= size.cx) {
        return RECT{other.right, top, other.right + size.cx, top + size.cy};
    }
    if (bTallEnough && other.left - work.left >= size.cx) {
        return RECT{other.left - size.cx, top, other.left, top + size.cy};
    }
    if (bWideEnough && work.bottom - other.bottom >= size.cy) {
        return RECT{left, other.bottom, left + size.cx, other.bottom + size.cy};
    }
    if (bWideEnough && other.top - work.top >= size.cy) {
        return RECT{left, other.top - size.cy, left + size.cx, other.top};
    }
    return std::nullopt;
}

RECT WorkAreaOf(const RECT& rect) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return monitor.rcWork;
    }
    return WorkArea();
}
