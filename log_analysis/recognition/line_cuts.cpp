#include "line_cuts.h"

namespace {

const char* LineStartOf(const char* from, const char* p) {
    while (p > from && p[-1] != '\n') {
        --p;
    }
    return p;
}

} // namespace

const char* MarkedLineStart(const char* from, const char* end, ELineForms forms) {
    const char* marker = FindMarker(from, end, forms);
    return marker == end ? end : LineStartOf(from, marker);
}

const char* MarkedOrChatLineStart(const char* from, const char* end) {
    SChatOpenings openings;
    const char* found = FindMarkerNotingChat(from, end, openings);
    // The openings noted lie before the marker found.
    const char* first = openings.m_nCount > 0 ? openings.m_at[0] : found;
    return first == end ? end : LineStartOf(from, first);
}

const char* MarkedLineStartPassingChat(const char* from, const char* end,
                                       std::vector<SPassedChat>& passed) {
    passed.clear();
    SChatOpenings openings;
    for (const char* p = from;;) {
        const char* found = FindMarkerNotingChat(p, end, openings);
        // A message's first opening is its line's.
        for (std::size_t k = 0; k < openings.m_nCount; ++k) {
            if (passed.empty() || openings.m_at[k] > passed.back().m_pLineEnd) {
                passed.push_back(PassedChatAt(openings.m_at[k], end));
            }
        }
        if (openings.Full()) {
            p = found; // no marker before it
            continue;
        }
        if (found == end) {
            return end;
        }
        // The marker's line is read, chat and all.
        if (!passed.empty() && found < passed.back().m_pLineEnd) {
            passed.pop_back();
        }
        return LineStartOf(from, found);
    }
}
