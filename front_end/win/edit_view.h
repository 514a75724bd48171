// The reader's place in an edit control (its selection and first visible
// line) kept across a change to the control's end: a reader at the end with
// nothing selected follows the end, any other reader stays where they are.
#pragma once

#include <windows.h>

struct SEditView {
    DWORD m_nOldLength = 0; // the control's text length when the view was taken
    DWORD m_nSelStart = 0;
    DWORD m_nSelEnd = 0;
    LRESULT m_nFirstLine = 0;
    bool m_bFollowsEnd = true; // the caret at the end, with the end in view
};

// The view as it is now, before the change.
SEditView TakeEditView(HWND hEdit);

// After the change, with drawing still suspended: a reader who did not follow
// the end gets the selection and the first visible line back (a selection end
// at the old end moves to the new one); one who followed keeps what the change
// did, the caret at the new end in view.
void KeepEditView(HWND hEdit, const SEditView& view);
