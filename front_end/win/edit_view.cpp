#include "edit_view.h"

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

SEditView TakeEditView(HWND hEdit) {
    SEditView view;
    view.m_nOldLength = TextLength(hEdit);
    SendMessageW(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&view.m_nSelStart),
                 reinterpret_cast<LPARAM>(&view.m_nSelEnd));
    view.m_bFollowsEnd = view.m_nSelStart == view.m_nOldLength &&
                         view.m_nSelEnd == view.m_nOldLength && EndInView(hEdit);
    view.m_nFirstLine = SendMessageW(hEdit, EM_GETFIRSTVISIBLELINE, 0, 0);
    return view;
}

void KeepEditView(HWND hEdit, const SEditView& view) {
    if (view.m_bFollowsEnd) {
        return;
    }
    const DWORD nNewLength = TextLength(hEdit);
    const auto kept = [&](DWORD nPos) {
        return nPos == view.m_nOldLength ? nNewLength : std::min(nPos, nNewLength);
    };
    SendMessageW(hEdit, EM_SETSEL, kept(view.m_nSelStart),
                 static_cast<LPARAM>(kept(view.m_nSelEnd)));
    // The change scrolled its caret into view: back to the reader's view.
    const LRESULT nNowFirst = SendMessageW(hEdit, EM_GETFIRSTVISIBLELINE, 0, 0);
    SendMessageW(hEdit, EM_LINESCROLL, 0, view.m_nFirstLine - nNowFirst);
}
