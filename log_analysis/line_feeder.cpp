#include "line_feeder.h"

#include <new>

namespace {

constexpr char kEndOfFile = 26; // Ctrl-Z

} // namespace

CLineFeeder::CLineFeeder(CScanHost& owner, SParseState& state) : m_owner(owner), m_state(state) {}

std::error_code CLineFeeder::Feed(std::string_view bytes) {
    if (m_bEndMarkSeen) {
        return {};
    }
    if (const std::size_t mark = bytes.find(kEndOfFile); mark != std::string_view::npos) {
        bytes = bytes.substr(0, mark);
        m_bEndMarkSeen = true;
    }
    for (std::size_t lineFeed = bytes.find('\n'); lineFeed != std::string_view::npos;
         lineFeed = bytes.find('\n')) {
        if (m_strHeld.empty()) {
            HandOn(bytes.substr(0, lineFeed));
        } else {
            if (!Hold(bytes.substr(0, lineFeed))) {
                return std::make_error_code(std::errc::not_enough_memory);
            }
            HandOn(m_strHeld);
            m_strHeld.clear();
        }
        bytes.remove_prefix(lineFeed + 1);
    }
    if (!Hold(bytes)) {
        return std::make_error_code(std::errc::not_enough_memory);
    }
    if (m_bEndMarkSeen && !m_strHeld.empty()) {
        HandOn(m_strHeld); // Ctrl-Z ends the file, and so the last line
        m_strHeld.clear();
    }
    return {};
}

void CLineFeeder::EndOfFile() {
    if (!m_strHeld.empty()) {
        HandOn(m_strHeld);
        m_strHeld.clear();
    }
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

void CLineFeeder::HandOn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    ParseLogLine(m_owner, line, m_state);
}
