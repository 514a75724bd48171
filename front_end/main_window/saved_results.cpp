/*
 * Gathers both panes' reports in the order they arrive and turns them into one string when a save
 * asks for it. Text and Table differ only in the writer they pass to Write, which fixes the order:
 * closed roll sets, open ones, then loot.
 */
#include "main_window/saved_results.h"

#include "writers/csv_writer.h"
#include "writers/pane_text_writer.h"

#include <iterator>
#include <utility>

void CSavedResults::Add(SPaneLines lines) {
    // A loot batch has no roll sets and leaves the open ones standing. A roll batch clears them,
    // else a set that has just closed could be written twice.
    if (!lines.m_rollSets.empty()) {
        m_openRollSets.clear();
    }
    m_rollSets.insert(m_rollSets.end(), std::make_move_iterator(lines.m_rollSets.begin()),
                      std::make_move_iterator(lines.m_rollSets.end()));
    m_loot.insert(m_loot.end(), std::make_move_iterator(lines.m_loot.begin()),
                  std::make_move_iterator(lines.m_loot.end()));
}

std::string CSavedResults::Text() const {
    return Write(CPaneTextWriter("\r\n", true));
}

std::string CSavedResults::Table() const {
    return Write(CCsvWriter(m_bCurrentForms));
}

std::string CSavedResults::Write(const CReportWriter& writer) const {
    std::string text = writer.Opening();
    for (const SRollSetReport& report : m_rollSets) {
        text += writer.RollSet(report);
    }
    for (const SRollSetReport& report : m_openRollSets) {
        text += writer.RollSet(report);
    }
    text += writer.Middle();
    for (const SLootRecord& record : m_loot) {
        text += writer.Loot(record);
    }
    return text;
}
