/*
 * Keeps a layered popup window in step with the open roll sets and the last award. The setters
 * store their state whether or not a window exists; the window is made when it is first both
 * wanted and following, and from then on is shown or hidden. ShowLines turns the state into
 * m_lines, measures them and sizes the window, and WM_PAINT draws those same lines. MakeFont has
 * to run before ShowLines, which measures with its font and margin.
 */
#include "overlay/roll_overlay.h"

#include "overlay/overlay_lines.h"
#include "text/log_text.h"
#include "win/paint_dc.h"

#include <algorithm>

namespace {

// Light text on dark, mostly opaque: readable over the game's bright and
// dark scenes alike.
constexpr COLORREF kBackground = RGB(24, 24, 28);
constexpr COLORREF kText = RGB(240, 240, 240);
constexpr BYTE kOpacity = 216; // of 255
constexpr int kFontPoints = 10;
constexpr int kMarginAt96Dpi = 6;
// Its first place, before the user has moved it: near the top right of the
// work area, clear of the corner.
constexpr int kFirstPlaceFromRight = 360;
constexpr int kFirstPlaceFromTop = 40;

// WS_EX_NOACTIVATE keeps a click from activating the window and WS_EX_TOOLWINDOW keeps it off the
// taskbar. WS_EX_TRANSPARENT on a layered window lets the mouse through to what lies beneath.
DWORD ExtendedStyle(bool bClickThrough) {
    const DWORD nStyle = WS_EX_TOPMOST | WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
    return bClickThrough ? nStyle | WS_EX_TRANSPARENT : nStyle;
}

bool RegisterOverlayClass(WNDPROC pWindowProc) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    HINSTANCE hInstance = GetModuleHandleW(nullptr);
    // Registering a name twice fails, so a class that is already there counts as success and
    // Create can run again.
    if (GetClassInfoExW(hInstance, kRollOverlayClass, &windowClass)) {
        return true;
    }
    windowClass.lpfnWndProc = pWindowProc;
    windowClass.hInstance = hInstance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_SIZEALL);
    windowClass.lpszClassName = kRollOverlayClass;
    return RegisterClassExW(&windowClass) != 0;
}

// The kept place where it still lies on a monitor, else the first place.
POINT FirstCorner(const std::optional<SWindowPlacement>& stored) {
    // The monitor is null when the kept rectangle touches no screen, as after one was unplugged;
    // an overlap of any size keeps the place.
    if (stored && MonitorFromRect(&stored->m_normal, MONITOR_DEFAULTTONULL) != nullptr) {
        return {stored->m_normal.left, stored->m_normal.top};
    }
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // A work area with its right edge at 1920 and its top at 0 gives the corner 1560, 40.
    return {work.right - kFirstPlaceFromRight, work.top + kFirstPlaceFromTop};
}

} // namespace

void CRollOverlay::SetWanted(bool bWanted) {
    if (bWanted != m_bWanted) {
        m_bWanted = bWanted;
        ShowOrHide();
    }
}

// Changes the style of a living window in place; without one, the stored flag is read by Create.
void CRollOverlay::SetClickThrough(bool bClickThrough) {
    m_bClickThrough = bClickThrough;
    if (m_hWindow) {
        SetWindowLongPtrW(m_hWindow.Get(), GWL_EXSTYLE,
                          static_cast<LONG_PTR>(ExtendedStyle(m_bClickThrough)));
    }
}

void CRollOverlay::SetFollowing(bool bFollowing) {
    m_bFollowing = bFollowing;
    if (!bFollowing) {
        m_openSets.clear(); // the follow's end closed them
    }
    // Runs even when the flag has not changed, and so refreshes the lines as well as the
    // visibility.
    ShowOrHide();
}

// The award has to go too: ShowAwards compares ids, and a higher one left from the scan before
// would keep the new scan's awards out.
void CRollOverlay::StartScan() {
    m_openSets.clear();
    m_lastAward.reset();
    ShowLines();
}

void CRollOverlay::ShowOpenSets(const std::vector<SRollSetReport>& openSets) {
    if (openSets.empty() && m_openSets.empty()) {
        return; // the roll pane's lines come often and change nothing here
    }
    m_openSets = openSets;
    ShowLines();
}

void CRollOverlay::ShowAwards(const std::vector<SAward>& awards) {
    for (const SAward& award : awards) {
        // An equal id replaces as well, so that a corrected award updates its line. With award 7
        // shown, a changed 5 is passed over, while 7 or 8 is taken.
        if (!m_lastAward || award.m_nId >= m_lastAward->m_nId) {
            m_lastAward = award;
        }
    }
    ShowLines();
}

void CRollOverlay::Destroy() {
    // The place is read from the window itself, so it is stored before the window closes.
    StorePlacement();
    m_hWindow.Close();
}

void CRollOverlay::ShowOrHide() {
    const bool bShown = m_bWanted && m_bFollowing;
    // A failed Create leaves no window, and the next call that wants one tries again.
    if (bShown && !m_hWindow && !Create()) {
        return;
    }
    if (m_hWindow) {
        // Before the window is shown, so that it does not appear at its first size of 1 by 1 or
        // with old lines.
        ShowLines();
        SetWindowPos(m_hWindow.Get(), HWND_TOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE |
                         (bShown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    }
}

// Makes the window hidden and 1 by 1; ShowLines gives it its size. m_hWindow is set only after
// CreateWindowExW has returned, so the messages sent during creation get the default handling in
// WindowProc.
bool CRollOverlay::Create() {
    if (!RegisterOverlayClass(WindowProc)) {
        return false;
    }
    const POINT corner = FirstCorner(m_settings.LoadPlacement(kOverlayPlacementName));
    // Unowned, so that it stays when the main window is minimised.
    HWND hWnd =
        CreateWindowExW(ExtendedStyle(m_bClickThrough), kRollOverlayClass, L"", WS_POPUP, corner.x,
                        corner.y, 1, 1, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (hWnd == nullptr) {
        return false;
    }
    m_hWindow = CWindowHandle(hWnd);
    // A layered window stays invisible until its attributes are set, even once it is shown. 216 of
    // 255 is about 85 percent opaque.
    SetLayeredWindowAttributes(hWnd, 0, kOpacity, LWA_ALPHA);
    MakeFont(DpiOfWindow(hWnd));
    return true;
}

void CRollOverlay::MakeFont(UINT nDpi) {
    // A negative height asks for the height of the characters, without the internal leading. 10
    // points come to 13 pixels at 96 DPI and 20 at 144.
    m_hFont = CFontHandle(CreateFontW(-MulDiv(kFontPoints, static_cast<int>(nDpi), 72), 0, 0, 0,
                                      FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                      DEFAULT_PITCH | FF_SWISS, L"Segoe UI"));
    m_nMargin = MulDiv(kMarginAt96Dpi, static_cast<int>(nDpi), USER_DEFAULT_SCREEN_DPI);
}

void CRollOverlay::ShowLines() {
    if (!m_hWindow) {
        return; // made with the lines as they stand then
    }
    m_lines.clear();
    std::wstring strText;
    for (const std::string& line : OverlayLines(m_openSets, m_lastAward)) {
        m_lines.push_back(Windows1252Text(line));
        strText += (strText.empty() ? L"" : L"\r\n") + m_lines.back();
    }
    // Its text is what it shows, for a screen reader (and a test).
    SetWindowTextW(m_hWindow.Get(), strText.c_str());

    HDC hDC = GetDC(m_hWindow.Get());
    // The window's font has to be selected before measuring, else the sizes would be those of the
    // context's default font.
    HGDIOBJ hOldFont = SelectObject(hDC, m_hFont.Get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(hDC, &metrics);
    m_nLineHeight = metrics.tmHeight;
    int nWidth = 0;
    for (const std::wstring& line : m_lines) {
        SIZE size{};
        GetTextExtentPoint32W(hDC, line.c_str(), static_cast<int>(line.size()), &size);
        nWidth = std::max(nWidth, static_cast<int>(size.cx));
    }
    SelectObject(hDC, hOldFont);
    ReleaseDC(m_hWindow.Get(), hDC);
    const int nHeight = m_nLineHeight * static_cast<int>(m_lines.size());
    // A borderless popup's client area is the whole window, so text plus two margins is the full
    // size: three lines of 16 pixels and a margin of 6 give a height of 60.
    SetWindowPos(m_hWindow.Get(), nullptr, 0, 0, nWidth + 2 * m_nMargin, nHeight + 2 * m_nMargin,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The lines may have changed while the size stayed the same, so the repaint is asked for
    // outright.
    InvalidateRect(m_hWindow.Get(), nullptr, TRUE);
}

void CRollOverlay::OnPaint() const {
    CPaintDC dc(m_hWindow.Get());
    RECT client{};
    GetClientRect(m_hWindow.Get(), &client);
    SetBkColor(dc.Get(), kBackground);
    // Without a string, ETO_OPAQUE just fills the rectangle with the background colour.
    ExtTextOutW(dc.Get(), 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);
    HGDIOBJ hOldFont = SelectObject(dc.Get(), m_hFont.Get());
    SetTextColor(dc.Get(), kText);
    int y = m_nMargin;
    for (const std::wstring& line : m_lines) {
        TextOutW(dc.Get(), m_nMargin, y, line.c_str(), static_cast<int>(line.size()));
        y += m_nLineHeight;
    }
    SelectObject(dc.Get(), hOldFont);
}

void CRollOverlay::StorePlacement() const {
    RECT window{};
    if (m_hWindow && GetWindowRect(m_hWindow.Get(), &window)) {
        // FirstCorner takes only the left and top from this rectangle, and uses the whole of it to
        // look for a monitor; the size comes from the lines.
        m_settings.StorePlacement(SWindowPlacement{window, false}, kOverlayPlacementName);
    }
}

LRESULT CALLBACK CRollOverlay::WindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    if (nMsg == WM_NCCREATE) {
        const auto* pCreate = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        // CreateWindowExW hands over the this pointer that Create gave it; kept in the window, it
        // leads each later message to its object.
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pCreate->lpCreateParams));
    }
    auto* pOverlay = reinterpret_cast<CRollOverlay*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (pOverlay == nullptr || !pOverlay->m_hWindow) {
        return DefWindowProcW(hWnd, nMsg, wParam, lParam); // before CreateWindowExW returns
    }
    return pOverlay->OnMessage(nMsg, wParam, lParam);
}

LRESULT CRollOverlay::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam) {
    // Copied first, as WM_NCDESTROY gives up m_hWindow and still needs the handle for the default
    // handling.
    HWND hWnd = m_hWindow.Get();
    switch (nMsg) {
    case WM_NCHITTEST:
        // As a caption, the window is moved by the system's own loop, which sends WM_EXITSIZEMOVE
        // when the drag ends.
        return HTCAPTION; // dragged by any point
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE; // the game keeps the keyboard
    case WM_EXITSIZEMOVE:
        StorePlacement();
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return 1; // painted whole in WM_PAINT
    case WM_DPICHANGED: {
        // Moved onto a monitor of another scale: the text follows, and the
        // window's size with it.
        const auto* pSuggested = reinterpret_cast<const RECT*>(lParam);
        // Only the suggested corner is used: ShowLines works out the size from the new font, which
        // MakeFont has to make first.
        SetWindowPos(hWnd, nullptr, pSuggested->left, pSuggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        MakeFont(LOWORD(wParam));
        ShowLines();
        return 0;
    }
    case WM_NCDESTROY:
        // With the pointer cleared, any later message gets the default handling. The handle is
        // released, not closed, so that DestroyWindow is not called again.
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, 0);
        static_cast<void>(m_hWindow.Release()); // gone already
        return DefWindowProcW(hWnd, nMsg, wParam, lParam);
    default:
        return DefWindowProcW(hWnd, nMsg, wParam, lParam);
    }
}
