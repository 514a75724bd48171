// Rewriting the end of an edit control's text, from a position on, without
// touching what comes before it: the cost follows the new text, not what the
// control holds. A user who has scrolled away from the end, or selected text,
// keeps that view and that selection.
#pragma once

#include <windows.h>

// Replaces the control's text from nStart to its end with pszText, drawing
// suspended; repaints the control at once when bRepaint is true (see
// AppendEditText). A caret at the end with the end in view stays at the new
// end; any other selection and the first visible line stay where they were (a
// selection end at the old end moves to the new one).
void ReplaceEditTail(HWND hEdit, DWORD nStart, const wchar_t* pszText, bool bRepaint);
