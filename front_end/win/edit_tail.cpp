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
    SendMessageW(hEdit, EM_SETSEL, nStart, static_cast<LPARAM>(nOldLength));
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
