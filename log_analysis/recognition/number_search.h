// A block-wide search for a number's digits, as a call names a range's upper
// bound: a raid night's chat is long and holds that number rarely, so the
// search tests sixteen bytes at a time for the first and last digit before it
// looks closer.
#pragma once

#include <string_view>

// The start of the first (FindFirstNumber) or last (FindLastNumber) place in
// [begin, end) where digits stand with no digit, ":" or "]" right before or
// after them (the bytes outside [begin, end) are not looked at): never a
// number of a time stamp but its day. Null when none; digits holds one digit
// at least.
const char* FindFirstNumber(const char* begin, const char* end, std::string_view digits);
const char* FindLastNumber(const char* begin, const char* end, std::string_view digits);
