// The lines of a run of whole lines (CLineBuffer cuts the runs out of what is
// read): a line ends at LF, a CR right before that LF is dropped and a lone CR
// stays in the line; the run's last line may have no LF (it ended at a Ctrl-Z or
// at the end of its file). NextMarkedLine passes over the lines without a
// marker a block at a time, for the reader of lines of a scan and a follow
// alike.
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
