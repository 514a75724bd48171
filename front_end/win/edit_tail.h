// Rewriting the end of an edit control's text, from a position on, without
// touching what comes before it: the cost follows the new text, not what the
// control holds. A user who has scrolled away from the end, or selected text,
// keeps that view and that selection.
#pragma once

#include <windows.h>

// Replaces the control's text from nStart to its end with pszText, drawing
// suspended; repaints the control at once when bRepaint is true (see
// AppendEditText). The reader's view is kept as KeepEditView keeps it.
void ReplaceEditTail(HWND hEdit, DWORD nStart, const wchar_t* pszText, bool bRepaint);
