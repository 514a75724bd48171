#include "edit_tail.h"

#include "edit_append.h"

#include <algorithm>

namespace {

DWORD TextLength(HWND hEdit) {
    return static_cast<DWORD>(SendMessageW(hEdit, WM_GETTEXTLENGTH, 0, 0));
}

// The last line is in view: the scroll bar is at its bottom, or there is none.
bool EndInView(HWND hEdit) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(hEdit, SB_VERT, &info)) {
        return true;
    }
    return info.nPos + static_cast<int>(info.nPage) > info.nMax;
}

} // namespace

void ReplaceEditTail(HWND hEdit, DWORD nStart, const wchar_t* pszText, bool bRepaint) {
    const DWORD nOldLength = TextLength(hEdit);
    DWORD nSelStart = 0;
    DWORD nSelEnd = 0;
    SendMessageW(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&nSelStart),
                 reinterpret_cast<LPARAM>(&nSelEnd));
    const bool bFollowsEnd = nSelStart == nOldLength && nSelEnd == nOldLength && EndInView(hEdit);
    const LRESULT nFirstLine = SendMessageW(hEdit, EM_GETFIRSTVISIBLELINE, 0, 0);

    // As in AppendEditText: the generic WM_SETREDRAW, so that Wine's control
    // does not redraw its scroll bars on the replace.
    DefWindowProcW(hEdit, WM_SETREDRAW, FALSE, 0);
    // The control works out the screen area of each line in view that a new
    // selection covers, and Wine's control finds each such line by walking
    // its list of lines from the first: on a pane of 100,000 lines, selecting
    // a tail in view cost 18 ms and replacing it 30 ms. So the tail is
    // selected out of view, from the top, and backwards: the caret at its
    // start brings only that one line into view.
    SendMessageW(hEdit, EM_LINESCROLL, 0, -nFirstLine);
    SendMessageW(hEdit, EM_SETSEL, nOldLength, static_cast<LPARAM>(nStart));
    SendMessageW(hEdit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(pszText));
    if (!bFollowsEnd) {
        const DWORD nNewLength = TextLength(hEdit);
        const auto kept = [&](DWORD nPos) {
            return nPos == nOldLength ? nNewLength : std::min(nPos, nNewLength);
        };
        SendMessageW(hEdit, EM_SETSEL, kept(nSelStart), static_cast<LPARAM>(kept(nSelEnd)));
        // The replace scrolled its caret into view: back to the user's view.
        const LRESULT nNowFirst = SendMessageW(hEdit, EM_GETFIRSTVISIBLELINE, 0, 0);
        SendMessageW(hEdit, EM_LINESCROLL, 0, nFirstLine - nNowFirst);
    }
    DefWindowProcW(hEdit, WM_SETREDRAW, TRUE, 0);
    if (bRepaint) {
        RepaintEdit(hEdit);
    }
}
