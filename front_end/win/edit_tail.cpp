#include "edit_tail.h"

#include "edit_append.h"
#include "edit_view.h"

void ReplaceEditTail(HWND hEdit, DWORD nStart, const wchar_t* pszText, bool bRepaint) {
    const SEditView view = TakeEditView(hEdit);

    // As in AppendEditText: the generic WM_SETREDRAW, so that Wine's control
    // does not redraw its scroll bars on the replace.
    DefWindowProcW(hEdit, WM_SETREDRAW, FALSE, 0);
    // The control works out the screen area of each line in view that a new
    // selection covers, and Wine's control finds each such line by walking
    // its list of lines from the first: on a pane of 100,000 lines, selecting
    // a tail in view cost 18 ms and replacing it 30 ms. So the tail is
    // selected out of view, from the top, and backwards: the caret at its
    // start brings only that one line into view.
    SendMessageW(hEdit, EM_LINESCROLL, 0, -view.m_nFirstLine);
    SendMessageW(hEdit, EM_SETSEL, view.m_nOldLength, static_cast<LPARAM>(nStart));
    SendMessageW(hEdit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(pszText));
    KeepEditView(hEdit, view);
    DefWindowProcW(hEdit, WM_SETREDRAW, TRUE, 0);
    if (bRepaint) {
        RepaintEdit(hEdit);
    }
}
