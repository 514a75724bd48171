/*
 * Centres a window by its current outer size, then pulls the result into the work area of the
 * target's monitor; centring over an owner just passes the owner's rectangle as the target.
 */
#include "win/window_centre.h"

#include <algorithm>

namespace {

// From low to high - length, or low where the length does not fit.
int Within(int n, int low, int high, int length) {
    // The low bound wins: in 0 to 1000, n = 800 with length 300 gives 700, but length 1200 gives
    // 0, so the left or top edge stays in view.
    return std::max(low, std::min(n, high - length));
}

} // namespace

RECT WorkArea() {
    RECT area{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) {
        area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    return area;
}

void CentreWindow(HWND hWnd, const RECT& area) {
    RECT window{};
    if (!GetWindowRect(hWnd, &window)) {
        return;
    }
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    // Goes left of the area when the window is wider: area 100 to 500, width 600 gives 0.
    int x = area.left + (area.right - area.left - width) / 2;
    int y = area.top + (area.bottom - area.top - height) / 2;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    // Looked up from area, as the window may still be on another monitor; on failure the unclamped
    // position stands.
    if (GetMonitorInfoW(MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& work = monitor.rcWork;
        x = Within(x, work.left, work.right, width);
        y = Within(y, work.top, work.bottom, height);
    }
    SetWindowPos(hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CentreOverOwner(HWND hDialog) {
    RECT owner{};
    if (HWND hOwner = GetWindow(hDialog, GW_OWNER);
        hOwner != nullptr && GetWindowRect(hOwner, &owner)) {
        CentreWindow(hDialog, owner);
    }
}
