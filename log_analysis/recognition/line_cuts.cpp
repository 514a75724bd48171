#include "line_cuts.h"

#include <cstring>

namespace {

const char* LineStartOf(const char* from, const char* p) {
    while (p > from && p[-1] != '\n') {
        --p;
    }
    return p;
}

// MarkedOrAwardChatLineStart within [from, end).
const char* MarkedOrAwardChatLineIn(const char* from, const char* end) {
    for (const char* p = from;;) {
        SChatOpenings openings;
        const char* found = FindMarkerNotingChat(p, end, openings);
        const char* const marked = found == end ? end : LineStartOf(from, found);
        const char* chatLineEnd = from;
        for (std::size_t k = 0; k < openings.m_nCount && openings.m_at[k] < marked; ++k) {
            // A message's first opening is its line's.
            if (openings.m_at[k] < chatLineEnd) {
                continue;
            }
            const SPassedChat chat = PassedChatAt(openings.m_at[k], end);
            // A word on who won may matter, whenever it comes.
            if (const SAwardChatLine line = AwardChatOf(from, chat, true); line.m_pStart) {
                return line.m_pStart;
            }
            chatLineEnd = chat.m_pLineEnd;
        }
        if (!openings.Full()) {
            return marked;
        }
        p = found; // no marker before it
    }
}

} // namespace

const char* MarkedLineStart(const char* from, const char* end, ELineForms forms) {
    const char* marker = FindMarker(from, end, forms);
    return marker == end ? end : LineStartOf(from, marker);
}

const char* MarkedOrAwardChatLineStart(const char* from, const char* end) {
    // Such chat is common: the search looks a window of whole lines ahead,
    // a larger one each time it finds none there, rather than to the next
    // marker, which may lie far on.
    std::size_t window = 1024;
    for (const char* p = from; p < end; window *= 2) {
        const char* limit = end;
        if (static_cast<std::size_t>(end - p) > window) {
            const auto* lineFeed = static_cast<const char*>(
                std::memchr(p + window, '\n', static_cast<std::size_t>(end - p) - window));
            limit = lineFeed == nullptr ? end : lineFeed + 1;
        }
        if (const char* found = MarkedOrAwardChatLineIn(p, limit); found != limit) {
            return found;
        }
        p = limit;
    }
    return end;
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
