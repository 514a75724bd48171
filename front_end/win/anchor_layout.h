// A dialog's controls following its size: each edge of a control moves by a
// share of the growth of the client area along its axis, measured from where
// the control stood at the size the layout was made for.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include <windows.h>

// Each edge's share of the growth, in percent: 0 stays where it was, 100
// moves with the far side, 50 with the middle. Bytes: the tables are small.
struct SAnchor {
    std::int8_t m_nLeft = 0;
    std::int8_t m_nTop = 0;
    std::int8_t m_nRight = 0;
    std::int8_t m_nBottom = 0;
};

class CAnchorLayout {
public:
    // Notes the client size, the DPI and the rectangle of each child that
    // has an anchor as they are now: the n-th child in z order (the
    // template's order) follows anchors[n], which must outlive the layout; a
    // child past the anchors stays where it is.
    void Attach(HWND hDialog, std::span<const SAnchor> anchors);
    // The client size noted at Attach (rescaled since): the layout's smallest.
    SIZE BaseClientSize() const { return m_baseClient; }
    // The DPI the noted rectangles are for.
    UINT Dpi() const { return m_nDpi; }
    // Places every anchored child for the dialog's client size now.
    void Apply(HWND hDialog) const;
    // The dialog moved to nDpi: the noted rectangles scale as the dialog's
    // own rescaling (dpi_scale.h) scales its controls, so the two agree.
    void Rescale(UINT nDpi);

private:
    std::span<const SAnchor> m_anchors;
    std::unique_ptr<RECT[]> m_pBases; // each anchored child's, at the base size
    SIZE m_baseClient{};
    UINT m_nDpi = USER_DEFAULT_SCREEN_DPI;
};
