// The main window with Resizable Window on: the sizing border and maximise
// box and the placement kept from one run to the next; the controls follow
// the size (main_window_layout.h, CResizableDialog). With the option off the
// window keeps the template's fixed frame and size.
#include "main_window/brindle_dlg.h"

#include "settings/window_placement.h"
#include "win/window_centre.h"

namespace {

constexpr LONG_PTR kResizableStyles = WS_THICKFRAME | WS_MAXIMIZEBOX;

} // namespace

void CBrindleDlg::ShowResizable() {
    const bool bResizable = m_options[kOptionResizable];
    if (((GetWindowLongPtrW(m_hWnd, GWL_STYLE) & kResizableStyles) == kResizableStyles) ==
        bResizable) {
        return;
    }
    if (!bResizable && IsZoomed(m_hWnd)) {
        ShowWindow(m_hWnd, SW_RESTORE);
    }
    const LONG_PTR nStyle = GetWindowLongPtrW(m_hWnd, GWL_STYLE); // no longer maximised
    SetWindowLongPtrW(m_hWnd, GWL_STYLE,
                      bResizable ? nStyle | kResizableStyles : nStyle & ~kResizableStyles);
    SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Either way the window takes the template's client size in its new
    // frame, the size it had before it could be resized.
    const SIZE size = BaseWindowSize();
    SetWindowPos(m_hWnd, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ApplyLayout(); // with the option off, WM_SIZE has left the controls as they were
}

void CBrindleDlg::PlaceWindow() {
    if (!m_options[kOptionResizable] || !RestorePlacement(m_hWnd, m_settings.LoadPlacement())) {
        CentreWindow(m_hWnd, WorkArea());
    }
}

void CBrindleDlg::StorePlacement() const {
    if (!m_options[kOptionResizable]) {
        return;
    }
    if (const std::optional<SWindowPlacement> placement = CurrentPlacement(m_hWnd)) {
        m_settings.StorePlacement(*placement);
    }
}
