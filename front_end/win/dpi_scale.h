// A dialog's answer to a move onto a monitor of another scale (WM_DPICHANGED):
// the window takes the rectangle that Windows suggests, each control's edges
// scale by the ratio of the two DPIs, and the controls get the dialog's font
// made anew for the new DPI. The same on every Windows that sends the message
// (8.1 on), so the dialog manager's own scaling of Windows 10 1703+ is turned off.
#pragma once

#include "win/handle.h"

#include <windows.h>

using CFontHandle = CUniqueHandle<HFONT, &DeleteObject>;

// The window's DPI where Windows tells it (10 1607 on), else the screen's.
UINT DpiOfWindow(HWND hWnd);

// A rectangle at nTo DPI that was rect at nFrom DPI. Edges rather than sizes
// scale, so that controls that met still meet.
RECT ScaleEdges(const RECT& rect, UINT nTo, UINT nFrom);

class CDpiScaling {
public:
    // At WM_INITDIALOG: notes the dialog's DPI and its font.
    void Attach(HWND hDialog);
    // WM_DPICHANGED: nDpi is the new DPI, suggested the window's new rectangle.
    void OnDpiChanged(HWND hDialog, UINT nDpi, const RECT& suggested);

private:
    UINT m_nDpi = USER_DEFAULT_SCREEN_DPI;
    LOGFONTW m_font{}; // the dialog's font, and its size in points
    int m_nFontPoints = 0;
    CFontHandle m_hFont; // the font made for the current DPI; the controls use it
};
