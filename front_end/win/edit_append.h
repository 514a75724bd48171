// Appending to an edit control without rewriting its text: the new text goes
// in at the end, so the cost follows the new text, not what the control holds.
#pragma once

#include <windows.h>

// Lifts the control's own text limit, which EM_REPLACESEL would otherwise obey.
void LiftEditTextLimit(HWND hEdit);

// Inserts pszText after the control's text with drawing suspended; a reader
// who has scrolled away from the end or selected text keeps that view and that
// selection, one at the end follows it (see KeepEditView). The
// control shows the new text once it is repainted: at once when bRepaint is
// true, otherwise at the next repaint (RepaintEdit). Under Wine a repaint of a
// pane with its scroll bars costs some 30 to 60 ms, an insert some 0.1 to 0.2
// ms a line, so a caller that inserts often repaints less often.
void AppendEditText(HWND hEdit, const wchar_t* pszText, bool bRepaint);

// Has the whole control repainted, frame and scroll bars included.
void RepaintEdit(HWND hEdit);
