// Something costly shown at most once an interval while changes keep coming:
// a change within the interval sets a timer of the window, which shows it
// once the interval is over, so that the last change is never left unshown.
#pragma once

#include <chrono>

#include <windows.h>

class CTimerThrottle {
public:
    CTimerThrottle(UINT_PTR nTimerId, std::chrono::milliseconds interval)
        : m_nTimerId(nTimerId), m_interval(interval) {}

    // A change to show: true when it is to be shown now (then Shown), false
    // when the timer nTimerId of hWindow comes for it later. Without a window
    // (none yet, or no longer) no timer is set: the change waits for the next
    // one after the interval.
    bool ShowNow(HWND hWindow);
    // A timer of hWindow came: whether it was this one, with a change due.
    bool IsDue(WPARAM nTimerId) const { return nTimerId == m_nTimerId && m_bDue; }
    // What changed is shown (now, at the timer or for another reason): the
    // timer goes and the interval starts again.
    void Shown(HWND hWindow);
    // Starts afresh: no timer, and the next change shows at once.
    void Reset(HWND hWindow);

private:
    const UINT_PTR m_nTimerId;
    const std::chrono::milliseconds m_interval;
    std::chrono::steady_clock::time_point m_lastShown{}; // long ago: the first shows at once
    bool m_bDue = false;                                 // the timer is set
};
