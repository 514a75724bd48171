/*
 * Turns each report of a scan into a text in m_calls and keeps the report's data beside it, so a
 * test can check both order and content. Roll and loot reports also pass through Append, which
 * builds the panes' text. Hooks run after the recording, so they see the state with the current
 * call included. Scan must come before CorrectItem, which needs the book it leaves.
 */
#include "recording_sink.h"

#include "night/award_book.h"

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
    m_rollSets.push_back(report);
    for (const std::string& line : RollSetLines(report)) {
        Append(EPane::Random, line);
    }
}

void CRecordingSink::OnOpenRollSets(const std::vector<SRollSetReport>& reports) {
    for (const SRollSetReport& report : reports) {
        for (const std::string& line : RollSetLines(report)) {
            // Open sets are recorded as calls only; the panes and m_rollSets hold closed ones.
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

void CRecordingSink::OnReadError(const std::error_code& error) {
    m_readError = error;
    m_calls.push_back("error");
}

void CRecordingSink::OnAward(const SAward& award) {
    ++m_nAwardReports;
    // Looked up before Apply, which would make a new award look known. A later report of the same
    // id adds no entry here.
    if (m_awards.Find(award.m_nId) == nullptr) {
        m_awardMadeAfter.push_back(m_rollSets.size());
    }
    m_awards.Apply(award);
}

void CRecordingSink::Scan() {
    m_pAwardBook = ScanLog(m_request, *this, m_bCancel);
}

void CRecordingSink::CorrectItem(std::int32_t nId, std::string item) {
    if (!m_pAwardBook) {
        return; // the scan made no awards
    }
    // Going through OnAward updates the list and counts the corrections in m_nAwardReports too.
    for (const SAward& award : m_pAwardBook->CorrectItem(nId, std::move(item))) {
        OnAward(award);
    }
}
