// A count with its noun for the user's notes: "1 row", "3 rows".
#pragma once

#include <cstddef>
#include <string>

std::wstring CountedText(std::size_t nCount, const wchar_t* pszOne, const wchar_t* pszMany);
