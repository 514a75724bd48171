/*
 * Converts between the system's WINDOWPLACEMENT and the form the settings store keeps, one
 * function for each direction.
 */
#include "settings/window_placement.h"

namespace {

bool MaximisedOnRestore(const WINDOWPLACEMENT& placement) {
    // A minimised window reports only that state in showCmd; the flag tells whether it was
    // maximised before.
    return placement.showCmd == SW_SHOWMAXIMIZED ||
           (placement.showCmd == SW_SHOWMINIMIZED &&
            (placement.flags & WPF_RESTORETOMAXIMIZED) != 0);
}

} // namespace

bool RestorePlacement(HWND hWnd, const std::optional<SWindowPlacement>& stored) {
    if (!stored || MonitorFromRect(&stored->m_normal, MONITOR_DEFAULTTONULL) == nullptr) {
        return false;
    }
    WINDOWPLACEMENT placement{};
    // The call fails unless length is set first.
    placement.length = sizeof placement;
    placement.showCmd = stored->m_bMaximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    placement.rcNormalPosition = stored->m_normal;
    SetWindowPlacement(hWnd, &placement);
    return true;
}

std::optional<SWindowPlacement> CurrentPlacement(HWND hWnd) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(hWnd, &placement)) {
        return std::nullopt;
    }
    // rcNormalPosition holds the restored rectangle even while the window is maximised.
    return SWindowPlacement{placement.rcNormalPosition, MaximisedOnRestore(placement)};
}
