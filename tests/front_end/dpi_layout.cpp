/*
 * Measures a live dialog's direct children and reports layout faults as text. LayoutFaults takes
 * the children and their rectangles in z order, then checks each child against the client area,
 * its text against its room, and its rectangle against those of the children after it. The
 * measuring is in pixels at the window's current scale, so the same checks serve at 96 and 144
 * DPI.
 */
#include "dpi_layout.h"

#include "win/dpi_scale.h"
#include "window_probe.h"

#include <string>

namespace {

// Characters beyond ASCII become '?', which keeps the fault line plain; the control ID still tells
// which control is meant.
std::string Name(HWND hControl) {
    std::string name;
    for (const wchar_t c : ReadText(hControl)) {
        name += c < 128 ? static_cast<char>(c) : '?';
    }
    return "control " + std::to_string(GetDlgCtrlID(hControl)) + " \"" + name + "\"";
}

// The button type is a number in the low style bits, not a flag, hence the mask and the
// comparison. Other classes use those bits for styles of their own, so the class must match as
// well.
bool IsGroupBox(HWND hControl) {
    return (GetWindowLongW(hControl, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX &&
           ClassNameOf(hControl) == L"Button";
}

bool IsRadioButton(HWND hControl) {
    return (GetWindowLongW(hControl, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
           ClassNameOf(hControl) == L"Button";
}

bool Contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The text's size in the control's font, to the right edge of its last
// letter: the blank that a letter's advance keeps after it is no clipping.
SIZE TextSize(HWND hControl) {
    const std::wstring text = ReadText(hControl);
    SIZE size{};
    HDC hDc = GetDC(hControl);
    const HGDIOBJ hOld =
        SelectObject(hDc, reinterpret_cast<HFONT>(SendMessageW(hControl, WM_GETFONT, 0, 0)));
    GetTextExtentPoint32W(hDc, text.c_str(), static_cast<int>(text.size()), &size);
    ABC last{};
    // The text must not be empty here, because of back(); LayoutFaults checks that first. A
    // positive abcC is blank space and comes off the width, while a negative one is overhang and
    // changes nothing. If the call fails, as for a font that is not TrueType, the full width
    // stands.
    if (GetCharABCWidthsW(hDc, text.back(), text.back(), &last) && last.abcC > 0) {
        size.cx -= last.abcC;
    }
    SelectObject(hDc, hOld);
    ReleaseDC(hControl, hDc);
    return size;
}

// The room a control gives its text: a radio button's box stands beside it.
SIZE TextRoom(HWND hControl) {
    RECT client{};
    GetClientRect(hControl, &client);
    SIZE room{client.right, client.bottom};
    if (IsRadioButton(hControl)) {
        const UINT nDpi = DpiOfWindow(hControl);
        // The box takes 13 pixels at 96 DPI; at 144 DPI, MulDiv rounds 19.5 up to 20.
        room.cx -= MulDiv(13, static_cast<int>(nDpi), USER_DEFAULT_SCREEN_DPI);
    }
    return room;
}

} // namespace

std::vector<RECT> ChildRects(HWND hDialog) {
    std::vector<RECT> rects;
    for (HWND hChild = GetWindow(hDialog, GW_CHILD); hChild != nullptr;
         hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        RECT rect{};
        GetWindowRect(hChild, &rect);
        MapWindowPoints(nullptr, hDialog, reinterpret_cast<POINT*>(&rect), 2);
        rects.push_back(rect);
    }
    return rects;
}

std::vector<std::string> LayoutFaults(HWND hDialog) {
    std::vector<std::string> faults;
    RECT client{};
    GetClientRect(hDialog, &client);
    std::vector<HWND> children;
    for (HWND hChild = GetWindow(hDialog, GW_CHILD); hChild != nullptr;
         hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        children.push_back(hChild);
    }
    // ChildRects walks the same sibling chain, so rects[n] belongs to children[n] as long as no
    // child is added, removed or reordered in between.
    const std::vector<RECT> rects = ChildRects(hDialog);
    for (std::size_t n = 0; n < children.size(); ++n) {
        HWND hChild = children[n];
        if (!Contains(client, rects[n])) {
            faults.push_back(Name(hChild) + " lies outside the window");
        }
        // An edit scrolls its text; every other text must be seen whole.
        if (ClassNameOf(hChild) != L"Edit" && !ReadText(hChild).empty()) {
            const SIZE text = TextSize(hChild);
            const SIZE room = TextRoom(hChild);
            if (text.cx > room.cx || (!IsGroupBox(hChild) && text.cy > room.cy)) {
                faults.push_back(Name(hChild) + ": text " + std::to_string(text.cx) + "x" +
                                 std::to_string(text.cy) + " in " + std::to_string(room.cx) + "x" +
                                 std::to_string(room.cy));
            }
        }
        for (std::size_t m = n + 1; m < children.size(); ++m) {
            RECT overlap{};
            // Either of the two may be the group box, as z order does not say which comes first. A
            // control that sticks out of its group box is not nested and counts as an overlap.
            // Rectangles that merely touch, one ending at 50 and the next starting there, do not
            // intersect.
            const bool bNested = (IsGroupBox(hChild) && Contains(rects[n], rects[m])) ||
                                 (IsGroupBox(children[m]) && Contains(rects[m], rects[n]));
            if (!bNested && IntersectRect(&overlap, &rects[n], &rects[m])) {
                faults.push_back(Name(hChild) + " overlaps " + Name(children[m]));
            }
        }
    }
    return faults;
}
