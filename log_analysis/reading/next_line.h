// The reader's rule for one line: it ends at LF, a CR right before that LF is
// dropped and a lone CR stays in the line; a run's last line may have no LF
// (it ended at a Ctrl-Z or at the end of its file).
#pragma once

#include <string_view>

// One line of [begin, end), begin being a line start: up to the next LF,
// without that LF or a CR right before it; next is where the line after starts.
struct SLine {
    std::string_view m_text;
    const char* m_pNext;
};
SLine NextLine(const char* begin, const char* end);
