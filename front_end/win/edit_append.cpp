#include "edit_append.h"

void LiftEditTextLimit(HWND hEdit) {
    SendMessageW(hEdit, EM_SETLIMITTEXT, 0, 0);
}

void AppendEditText(HWND hEdit, const wchar_t* pszText, bool bRepaint) {
    const LRESULT length = SendMessageW(hEdit, WM_GETTEXTLENGTH, 0, 0);
    // The generic WM_SETREDRAW takes the control out of drawing altogether.
    // Under Wine the control's own handling of it still redraws the scroll
    // bars on each insert, which costs 15 to 35 ms once the pane scrolls.
    DefWindowProcW(hEdit, WM_SETREDRAW, FALSE, 0);
    SendMessageW(hEdit, EM_SETSEL, static_cast<WPARAM>(length), length);
    SendMessageW(hEdit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(pszText));
    DefWindowProcW(hEdit, WM_SETREDRAW, TRUE, 0);
    if (bRepaint) {
        RepaintEdit(hEdit);
    }
}

void RepaintEdit(HWND hEdit) {
    RedrawWindow(hEdit, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
}
