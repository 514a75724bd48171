/*
 * Puts a count before its noun; zero takes pszMany.
 */
#include "text/counted_text.h"

std::wstring CountedText(std::size_t nCount, const wchar_t* pszOne, const wchar_t* pszMany) {
    return std::to_wstring(nCount) + L" " + (nCount == 1 ? pszOne : pszMany);
}
