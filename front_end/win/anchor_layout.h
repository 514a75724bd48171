// A dialog's controls following its size: each edge of a control moves by a
// share of the growth of the client area along its axis, measured from where
// the control stood at the size the layout was made for.
#pragma once

#include <span>
#include <vector>

#include <windows.h>

// Each edge's share of the growth, in percent: 0 stays where it was, 100
// moves with the far side, 50 with the middle.
struct SAnchor {
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nRight = 0;
    int m_nBottom = 0;
};

class CAnchorLayout {
public:
    // Notes the client size and each child's rectangle as they are now, and
    // the DPI they are at; the n-th child in z order (the template's order)
    // follows anchors[n], a child past the anchors stays where it is.
    void Attach(HWND hDialog, std::span<const SAnchor> anchors);
    // The client size noted at Attach (rescaled since): the layout's smallest.
    SIZE BaseClientSize() const { return m_baseClient; }
    // Places every child for the dialog's client size now.
    void Apply(HWND hDialog) const;
    // The dialog moved to nDpi: the noted rectangles scale as the dialog's
    // own rescaling (dpi_scale.h) scales its controls, so the two agree.
    void Rescale(UINT nDpi);

private:
    struct SAnchoredChild {
        HWND m_hWnd;
        RECT m_base; // in the client area of the base size
        SAnchor m_anchor;
    };
    std::vector<SAnchoredChild> m_children;
    SIZE m_baseClient{};
    UINT m_nDpi = USER_DEFAULT_SCREEN_DPI;
};
