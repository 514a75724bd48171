// A dialog whose controls follow its size (anchor_layout.h): WM_SIZE places
// them, WM_GETMINMAXINFO keeps the smallest size that its controls need, and
// WM_DPICHANGED rescales the layout around the base's own rescaling, so that
// the two agree. The main window and the Awards window both resize this way;
// the main window only while its option says so.
#pragma once

#include "win/anchor_layout.h"
#include "win/dialog.h"

#include <span>

#include <windows.h>

class CResizableDialog : public CDialog {
public:
    // anchors: one per control in template order (see CAnchorLayout::Attach),
    // which must outlive the dialog. smallest: the smallest client size, in
    // dialog units, at which the anchored controls still neither overlap nor
    // leave the window; none keeps the template's size as the smallest.
    CResizableDialog(UINT nIDTemplate, std::span<const SAnchor> anchors, SIZE smallest = {});

protected:
    // Notes the controls' places at the template's size, the layout's base.
    BOOL OnInitDialog() override;
    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

    // Whether the controls follow the size now; a dialog that is resizable
    // only at times says so here.
    virtual bool IsResizing() const { return true; }
    // The dialog moves from nOldDpi to nNewDpi, before its controls are
    // rescaled: for what the layout does not know of (a list's columns).
    virtual void OnRescale(UINT /*nOldDpi*/, UINT /*nNewDpi*/) {}

    // The anchors have just placed the controls: for a place that they
    // cannot give (a control that takes the room of one hidden now).
    virtual void OnLaidOut() const {}

    // The window's size at the template's client size in its frame now.
    SIZE BaseWindowSize() const;
    // The window's smallest size in its frame now.
    SIZE SmallestWindowSize() const;
    // Places the controls for the client size now.
    void ApplyLayout() const;

private:
    void OnSize(UINT nType) const;
    bool OnGetMinMaxInfo(MINMAXINFO& info) const;
    void OnDpiChanged(WPARAM wParam, LPARAM lParam, LRESULT& lResult);

    std::span<const SAnchor> m_anchors;
    SIZE m_smallestUnits;
    SIZE m_smallestClient{}; // in pixels at the layout's DPI
    CAnchorLayout m_layout;
    bool m_bAttached = false; // WM_GETMINMAXINFO comes before WM_INITDIALOG too
};
