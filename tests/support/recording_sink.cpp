/*
 * Records the scan's reports twice over: as texts in m_calls, which keep the order across kinds of
 * report, and as values or pane text for closer checks. Finished roll sets and loot both pass
 * through Append, which fills the panes. Scan works on the caller's thread, so a hook acts in the
 * middle of the scan, before its next step.
 */
#include "recording_sink.h"

void CRecordingSink::OnLogOpened() {
    m_calls.push_back("clear");
    m_strRollPane.clear();
    m_strLootPane.clear();
    if (m_onClear) {
        m_onClear();
    }
}

void CRecordingSink::OnProgress(std::int32_t nPercent) {
    m_calls.push_back("progress " + std::to_string(nPercent));
    m_progress.push_back(nPercent);
    if (m_onProgress) {
        m_onProgress(nPercent);
    }
}

void CRecordingSink::OnCaughtUp() {
    m_calls.push_back("caught up");
}

void CRecordingSink::OnRollSet(const SRollSetReport& report) {
    // Stored before its lines are appended, so an m_onAppend hook already finds the set in
    // m_rollSets.
    m_rollSets.push_back(report);
    for (const std::string& line : RollSetLines(report)) {
        Append(EPane::Random, line);
    }
}

void CRecordingSink::OnOpenRollSets(const std::vector<SRollSetReport>& reports) {
    for (const SRollSetReport& report : reports) {
        for (const std::string& line : RollSetLines(report)) {
            // Lines of sets still open go to m_calls alone; the panes and m_rollSets hold finished
            // sets.
            m_calls.push_back("open " + line);
        }
    }
}

void CRecordingSink::OnLoot(const SLootRecord& record) {
    m_loot.push_back(record);
    Append(EPane::Looted, LootLine(record));
}

void CRecordingSink::Append(EPane pane, const std::string& strLine) {
    const bool bRollPane = pane == EPane::Random;
    m_calls.push_back((bRollPane ? "append random " : "append looted ") + strLine);
    (bRollPane ? m_strRollPane : m_strLootPane) += strLine + "\r\n";
    if (m_onAppend) {
        m_onAppend(pane, strLine);
    }
}

void CRecordingSink::OnReadError(const std::error_code&) {
    m_calls.push_back("error");
}

CAwardFeed* CRecordingSink::Awards() {
    if (!m_bAwards) {
        return nullptr;
    }
    // Each call destroys the previous feed and builds a new one, so pointers from an earlier call
    // no longer hold.
    return &m_awardFeed.emplace(*this, m_request.m_reports.m_bFirstRollOnly);
}

void CRecordingSink::OnAward(const SAward& award) {
    ++m_nAwardReports;
    // Ids count from 1. If id 3 comes first, the vector grows to three and index 2 is filled; a
    // later report with the same id overwrites it.
    if (static_cast<std::size_t>(award.m_nId) > m_awards.size()) {
        m_awards.resize(static_cast<std::size_t>(award.m_nId));
    }
    m_awards[static_cast<std::size_t>(award.m_nId) - 1] = award;
}

void CRecordingSink::Scan() {
    ScanLog(m_request, *this, m_bCancel);
}
