#include "edit_append.h"

#include "edit_view.h"

void LiftEditTextLimit(HWND hEdit) {
    SendMessageW(hEdit, EM_SETLIMITTEXT, 0, 0);
}

void AppendEditText(HWND hEdit, const wchar_t* pszText, bool bRepaint) {
    const SEditView view = TakeEditView(hEdit);
    // The generic WM_SETREDRAW takes the control out of drawing altogether.
    // Under Wine the control's own handling of it still redraws the scroll
    // bars on each insert, which costs 15 to 35 ms once the pane scrolls.
    DefWindowProcW(hEdit, WM_SETREDRAW, FALSE, 0);
    SendMessageW(hEdit, EM_SETSEL, view.m_nOldLength, static_cast<LPARAM>(view.m_nOldLength));
    SendMessageW(hEdit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(pszText));
    // The replace scrolls its caret into view, on Windows as under Wine.
    KeepEditView(hEdit, view);
    DefWindowProcW(hEdit, WM_SETREDRAW, TRUE, 0);
    if (bRepaint) {
        RepaintEdit(hEdit);
    }
}

void RepaintEdit(HWND hEdit) {
    RedrawWindow(hEdit, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
}
