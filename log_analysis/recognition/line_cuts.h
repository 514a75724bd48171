// Cutting lines out of a buffer by the reader's rules: a line ends at LF, a CR
// right before that LF is dropped, a lone CR stays in the line, and a last line
// without LF is complete as it stands. Shared by the scan of a whole file and
// the follow of a growing one.
#pragma once

#include "marker_search.h"

#include <string_view>

// One line of [begin, end), begin being a line start: up to the next LF,
// without that LF or a CR right before it; next is where the line after starts.
struct SLine {
    std::string_view m_text;
    const char* m_pNext;
};
SLine NextLine(const char* begin, const char* end);

// The next line of [from, end), from being a line start, that holds a marker of
// forms' lines: m_pStart is where it starts, or end when no line of the range
// holds one.
struct SMarkedLine {
    const char* m_pStart;
    SLine m_line;
};
SMarkedLine NextMarkedLine(const char* from, const char* end, ELineForms forms);
