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

const char* MarkedLineStartPassingChat(const char* from, const char* end,
                                       std::vector<SPassedChat>& passed, bool bWinnersWord) {
    passed.clear();
    SChatOpenings openings;
    // The line of the last opening looked at, which may not have been passed.
    const char* lineEnd = nullptr;
    bool bLinePassed = false;
    for (const char* p = from;;) {
        const char* found = FindMarkerNotingChat(p, end, openings);
        // A message's first opening is its line's.
        for (std::size_t k = 0; k < openings.m_nCount; ++k) {
            if (lineEnd == nullptr || openings.m_at[k] > lineEnd) {
                const SPassedChat chat = PassedChatAt(openings.m_at[k], end);
                lineEnd = chat.m_pLineEnd;
                bLinePassed = bWinnersWord || chat.m_bDigit;
                if (bLinePassed) {
                    passed.push_back(chat);
                }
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
        if (bLinePassed && found < lineEnd) {
            passed.pop_back();
        }
        return LineStartOf(from, found);
    }
}
