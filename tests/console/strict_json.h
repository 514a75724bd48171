// A strict check of JSON text, so that a test can tell that every line that
// brindle-scan --json writes is one valid JSON value in valid UTF-8.
#pragma once

#include <string_view>

// Whether text is exactly one JSON value: the standard grammar with nothing
// left over, strings without raw control characters and in well-formed UTF-8
// (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsStrictJson(std::string_view text);
