/*
 * Keeps each pane's bytes and table rows as finished text, so that a save only joins them; the
 * table has the roll rows before the loot rows, however the batches came.
 */
#include "saved_results.h"

#include "writers/results_table.h"
#include "writers/two_pane_text.h"

void CSavedResults::Add(bool bRollPane, const SPaneLines& lines) {
    (bRollPane ? m_strRollBytes : m_strLootBytes) += lines.m_strBytes;
    (bRollPane ? m_strRollRows : m_strLootRows) += lines.m_strRows;
}

std::string CSavedResults::Text() const {
    return TwoPaneText(m_strRollBytes, m_strLootBytes, "\r\n");
}

std::string CSavedResults::Table() const {
    std::string table(ResultsTableHead());
    table += m_strRollRows;
    table += m_strLootRows;
    return table;
}
