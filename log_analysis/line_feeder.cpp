/*
 * Turns chunks of any size into ParseLogLine calls in log order. Feed completes the held line
 * first, then searches the other whole lines in place, and holds the tail. The held text and the
 * end mark outlast a call, so EndOfFile must come before another file's bytes.
 */
#include "line_feeder.h"

#include "line_cuts.h"
#include "log_markers.h"

#include <new>

CLineFeeder::CLineFeeder(CScanHost& owner, SParseState& state) : m_owner(owner), m_state(state) {}

std::error_code CLineFeeder::Feed(std::string_view bytes) {
    if (m_bEndMarkSeen) {
        return {};
    }
    // Cut before the search for LFs, so that an LF behind the mark ends no line.
    if (const std::size_t mark = bytes.find(log_markers::kEndOfFile);
        mark != std::string_view::npos) {
        bytes = bytes.substr(0, mark);
        m_bEndMarkSeen = true;
    }
    const std::size_t lastLineFeed = bytes.rfind('\n');
    if (lastLineFeed != std::string_view::npos) {
        std::string_view lines = bytes.substr(0, lastLineFeed + 1);
        bytes.remove_prefix(lastLineFeed + 1);
        // The held text has no LF, so the first one here ends it: with "ab" held, "c\nde\nf"
        // completes "abc", leaves "de" to the marker search and holds "f".
        if (!m_strHeld.empty()) {
            const std::size_t lineEnd = lines.find('\n') + 1;
            if (!Hold(lines.substr(0, lineEnd))) {
                return std::make_error_code(std::errc::not_enough_memory);
            }
            HandOnHeld();
            lines.remove_prefix(lineEnd);
        }
        HandOnMarkedLines(lines);
    }
    if (!Hold(bytes)) {
        return std::make_error_code(std::errc::not_enough_memory);
    }
    if (m_bEndMarkSeen) {
        HandOnHeld(); // Ctrl-Z ends the file, and so the last line
    }
    return {};
}

void CLineFeeder::EndOfFile() {
    HandOnHeld();
    m_bEndMarkSeen = false;
}

bool CLineFeeder::Hold(std::string_view bytes) {
    try {
        m_strHeld.append(bytes);
        return true;
    } catch (const std::bad_alloc&) {
        // A crashed game can write a gigabyte of NUL bytes without a line end.
        return false;
    }
}

void CLineFeeder::HandOnMarkedLines(std::string_view lines) {
    const char* const end = lines.data() + lines.size();
    for (const char* p = lines.data(); p < end;) {
        const SMarkedLine marked = NextMarkedLine(p, end);
        if (marked.m_pStart == end) {
            break;
        }
        ParseLogLine(m_owner, marked.m_line.m_text, m_state);
        p = marked.m_line.m_pNext;
    }
}

void CLineFeeder::HandOnHeld() {
    if (m_strHeld.empty()) {
        return;
    }
    // Cut only once joined, so that a CR from an earlier call is dropped with its LF; the text
    // points into m_strHeld, which is therefore cleared last.
    const char* begin = m_strHeld.data();
    ParseLogLine(m_owner, NextLine(begin, begin + m_strHeld.size()).m_text, m_state);
    m_strHeld.clear();
}
