/*
 * Parses one line, then moves the offset past it and its two-byte line end.
 */
#include "line_feed.h"

#include "recognition/line_recognition.h"

void CLineFeed::Read(std::string_view line) {
    ParseLogLine(m_night, m_options, line, m_place, m_state);
    m_place.m_nOffset += line.size() + 2;
}
