/*
 * Keeps a dialog's layout and font in step with its monitor's DPI. Attach must run first: it notes
 * the starting DPI and the font's size in points. OnDpiChanged then makes a font for the new DPI,
 * resizes the window, scales each direct child from the noted DPI and notes the new one for the
 * next change.
 */
#include "win/dpi_scale.h"

namespace {

// Functions of newer Windows, looked up so that the program still starts on
// Windows 7; null where there is none.
template <typename TFunction> TFunction* User32Function(const char* pszName) {
    HMODULE hUser32 = GetModuleHandleW(L"user32.dll");
    return hUser32 != nullptr ? reinterpret_cast<TFunction*>(
                                    reinterpret_cast<void*>(GetProcAddress(hUser32, pszName)))
                              : nullptr;
}

LONG Scale(LONG value, UINT nTo, UINT nFrom) {
    // MulDiv rounds to the nearest whole number: an edge at 7 going from 96 to 144 DPI lands on
    // 11.
    return MulDiv(value, static_cast<int>(nTo), static_cast<int>(nFrom));
}

} // namespace

RECT ScaleEdges(const RECT& rect, UINT nTo, UINT nFrom) {
    return {Scale(rect.left, nTo, nFrom), Scale(rect.top, nTo, nFrom),
            Scale(rect.right, nTo, nFrom), Scale(rect.bottom, nTo, nFrom)};
}

UINT DpiOfWindow(HWND hWnd) {
    if (auto* pGetDpiForWindow = User32Function<UINT WINAPI(HWND)>("GetDpiForWindow")) {
        if (const UINT nDpi = pGetDpiForWindow(hWnd); nDpi != 0) {
            return nDpi;
        }
    }
    HDC hScreen = GetDC(nullptr);
    const int nDpi = GetDeviceCaps(hScreen, LOGPIXELSY);
    ReleaseDC(nullptr, hScreen);
    return nDpi > 0 ? static_cast<UINT>(nDpi) : USER_DEFAULT_SCREEN_DPI;
}

void CDpiScaling::Attach(HWND hDialog) {
    using SetBehaviour =
        BOOL WINAPI(HWND, DIALOG_DPI_CHANGE_BEHAVIORS, DIALOG_DPI_CHANGE_BEHAVIORS);
    if (auto* pSet = User32Function<SetBehaviour>("SetDialogDpiChangeBehavior")) {
        pSet(hDialog, DDC_DISABLE_ALL, DDC_DISABLE_ALL);
    }
    m_nDpi = DpiOfWindow(hDialog);
    auto hFont = reinterpret_cast<HFONT>(SendMessageW(hDialog, WM_GETFONT, 0, 0));
    // Without a font of its own the dialog leaves m_nFontPoints at 0, and later changes scale only
    // the rectangles.
    if (hFont != nullptr && GetObjectW(hFont, sizeof(m_font), &m_font) == sizeof(m_font)) {
        // The template gives whole points; the height is rounded from them.
        m_nFontPoints = MulDiv(m_font.lfHeight < 0 ? -m_font.lfHeight : m_font.lfHeight, 72,
                               static_cast<int>(m_nDpi));
    }
}

void CDpiScaling::OnDpiChanged(HWND hDialog, UINT nDpi, const RECT& suggested) {
    // The same DPI needs no work, and 0 would collapse every control to nothing.
    if (nDpi == 0 || nDpi == m_nDpi) {
        return;
    }
    if (m_nFontPoints > 0) {
        LOGFONTW font = m_font;
        // Worked out from the points, not from the last height, so rounding does not build up over
        // several moves. A height of -12 at 96 DPI is 9 points, which gives -18 at 144.
        font.lfHeight = -MulDiv(m_nFontPoints, static_cast<int>(nDpi), 72);
        CFontHandle hFont(CreateFontIndirectW(&font));
        if (hFont) {
            // Every child must have the new font before the assignment below deletes the old one.
            for (HWND hChild = GetWindow(hDialog, GW_CHILD); hChild != nullptr;
                 hChild = GetWindow(hChild, GW_HWNDNEXT)) {
                SendMessageW(hChild, WM_SETFONT, reinterpret_cast<WPARAM>(hFont.Get()), FALSE);
            }
            m_hFont = std::move(hFont); // the font it replaces is no longer in use
        }
    }
    SetWindowPos(hDialog, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    for (HWND hChild = GetWindow(hDialog, GW_CHILD); hChild != nullptr;
         hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        RECT rect{};
        GetWindowRect(hChild, &rect);
        // SetWindowPos places a child in its parent's client coordinates, but GetWindowRect gives
        // screen ones.
        MapWindowPoints(nullptr, hDialog, reinterpret_cast<POINT*>(&rect), 2);
        const RECT scaled = ScaleEdges(rect, nDpi, m_nDpi);
        SetWindowPos(hChild, nullptr, scaled.left, scaled.top, scaled.right - scaled.left,
                     scaled.bottom - scaled.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Updated only now, since the loop above scales from the old DPI.
    m_nDpi = nDpi;
    RedrawWindow(hDialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
