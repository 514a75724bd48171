/*
 * Gathers reports and their widened text until their lines are due, by number or by the time since
 * the last hand-over; Take empties the batch and restarts that time.
 */
#include "scan/pane_batch.h"

#include "text/pane_text.h"

#include <algorithm>
#include <utility>

void CPaneBatch::Add(std::string_view paneText, SRollSetReport report) {
    AddText(paneText);
    m_lines.m_rollSets.push_back(std::move(report));
}

void CPaneBatch::Add(std::string_view paneText, SLootRecord record) {
    AddText(paneText);
    m_lines.m_loot.push_back(std::move(record));
}

void CPaneBatch::AddText(std::string_view paneText) {
    AppendWidened(m_lines.m_text, paneText);
    // Counts line ends, not calls: a report of five lines adds five towards kMaxLines.
    m_nLines += static_cast<std::size_t>(std::count(paneText.begin(), paneText.end(), '\n'));
}

bool CPaneBatch::Due(CClock::time_point now) const {
    return m_nLines >= kMaxLines || (m_nLines > 0 && now - m_lastHandOver >= kMaxDelay);
}

SPaneLines CPaneBatch::Take(CClock::time_point now) {
    m_nLines = 0;
    m_lastHandOver = now;
    return std::exchange(m_lines, SPaneLines());
}
