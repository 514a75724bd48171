// Appending to an edit control without rewriting its text: the new text goes
// in at the end, so the cost follows the new text, not what the control holds.
#pragma once

#include <windows.h>

// Lifts the control's own text limit, which EM_REPLACESEL would otherwise obey.
void LiftEditTextLimit(HWND hEdit);

// Inserts pszText after the control's text with painting suspended, then has
// the control repainted once.
void AppendEditText(HWND hEdit, const wchar_t* pszText);
