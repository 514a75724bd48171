#include "win/timer_throttle.h"

bool CTimerThrottle::ShowNow(HWND hWindow) {
    if (m_bDue) {
        return false; // the timer shows it with the change before
    }
    const auto sinceShown = std::chrono::steady_clock::now() - m_lastShown;
    if (sinceShown >= m_interval) {
        return true;
    }
    if (hWindow == nullptr) {
        return false;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(m_interval - sinceShown);
    SetTimer(hWindow, m_nTimerId, static_cast<UINT>(wait.count()), nullptr);
    m_bDue = true;
    return false;
}

void CTimerThrottle::Shown(HWND hWindow) {
    if (m_bDue) {
        KillTimer(hWindow, m_nTimerId);
        m_bDue = false;
    }
    m_lastShown = std::chrono::steady_clock::now();
}

void CTimerThrottle::Reset(HWND hWindow) {
    Shown(hWindow);
    m_lastShown = {};
}
