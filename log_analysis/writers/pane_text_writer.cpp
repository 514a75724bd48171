/*
 * Joins the pane lines into text with the chosen line end after each, and writes the titles only
 * when they were asked for.
 */
#include "pane_text_writer.h"

#include "pane_lines.h"

std::string CPaneTextWriter::Opening() const {
    return m_bTitles ? "/random" + m_strLineEnd : std::string();
}

std::string CPaneTextWriter::Middle() const {
    // The last roll line is already ended, so the leading line end makes the empty line.
    return m_bTitles ? m_strLineEnd + "looted" + m_strLineEnd : std::string();
}

std::string CPaneTextWriter::RollSet(const SRollSetReport& report) const {
    std::string text;
    for (const std::string& line : RollSetLines(report, m_countdown)) {
        text += line;
        text += m_strLineEnd;
    }
    return text;
}

std::string CPaneTextWriter::Loot(const SLootRecord& record) const {
    return LootLine(record) + m_strLineEnd;
}
