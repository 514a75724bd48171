// A progress bar control of a dialog, once the exchange has attached it.
#pragma once

#include <cstdint>

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

class CProgressCtrl {
public:
    HWND m_hWnd = nullptr;

    void SetRange(short nLower, short nUpper) const {
        SendMessageW(m_hWnd, PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper));
    }
    void SetPos(std::int32_t nPos) const {
        SendMessageW(m_hWnd, PBM_SETPOS, static_cast<WPARAM>(nPos), 0);
    }
};
