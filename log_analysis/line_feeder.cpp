#include "line_feeder.h"

#include "marker_search.h"

#include <cstring>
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
    const std::size_t lastLineFeed = bytes.rfind('\n');
    if (lastLineFeed != std::string_view::npos) {
        std::string_view lines = bytes.substr(0, lastLineFeed + 1);
        bytes.remove_prefix(lastLineFeed + 1);
        if (!m_strHeld.empty()) {
            const std::size_t lineFeed = lines.find('\n');
            if (!Hold(lines.substr(0, lineFeed))) {
                return std::make_error_code(std::errc::not_enough_memory);
            }
            HandOn(m_strHeld);
            m_strHeld.clear();
            lines.remove_prefix(lineFeed + 1);
        }
        HandOnMarkedLines(lines);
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

void CLineFeeder::HandOnMarkedLines(std::string_view lines) {
    const char* p = lines.data();
    const char* const end = p + lines.size();
    for (const char* marker; (marker = FindMarker(p, end)) != end;) {
        const char* lineStart = marker;
        while (lineStart > p && lineStart[-1] != '\n') {
            --lineStart;
        }
        const auto* lineFeed = static_cast<const char*>(
            std::memchr(marker, '\n', static_cast<std::size_t>(end - marker)));
        HandOn(std::string_view(lineStart, static_cast<std::size_t>(lineFeed - lineStart)));
        p = lineFeed + 1;
    }
}

void CLineFeeder::HandOn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    ParseLogLine(m_owner, line, m_state);
}
