/*
 * Gathers each line both as pane text and as bytes with CR LF, until their number or the time
 * since the last hand-over makes them due.
 */
#include "pane_batch.h"

#include "pane_text.h"

#include <utility>

void CPaneBatch::Add(std::string_view line) {
    AppendPaneLine(m_lines.m_text, line);
    m_lines.m_strBytes.append(line).append("\r\n");
    ++m_nLines;
}

bool CPaneBatch::Due(CClock::time_point now) const {
    return m_nLines >= kMaxLines || (m_nLines > 0 && now - m_lastHandOver >= kMaxDelay);
}

SPaneLines CPaneBatch::Take(CClock::time_point now) {
    m_nLines = 0;
    m_lastHandOver = now;
    return std::exchange(m_lines, SPaneLines());
}
