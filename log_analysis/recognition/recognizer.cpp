#include "recognizer.h"

#include "line_cuts.h"
#include "log_markers.h"
#include "night/award_feed.h"
#include "night/reports.h"

CRecognizer::CRecognizer(CScanSink& sink, const SReportOptions& options)
    : m_sink(sink), m_options(options), m_state(options), m_closeClock(options.m_closeRollSets) {
    m_state.m_pAwards = sink.Awards();
}

void CRecognizer::StartOfLog() {
    m_bAtLogStart = true;
    m_state.m_strAnnouncedStamp.clear();
}

void CRecognizer::PassPlainLines(const char* begin, const char* end) {
    m_bAtLogStart = false;
    m_state.m_strAnnouncedStamp.clear();
    if (m_state.m_pAwards == nullptr) {
        return;
    }
    for (const char* p = begin; p < end;) {
        const SLine line = NextLine(p, end);
        m_state.m_pAwards->ReadChat(line.m_text);
        p = line.m_pNext;
    }
}

void CRecognizer::ReadLine(std::string_view line) {
    if (m_bAtLogStart && m_options.m_bCurrentForms &&
        line.starts_with(log_markers::kByteOrderMark)) {
        line.remove_prefix(log_markers::kByteOrderMark.size());
    }
    m_bAtLogStart = false;
    ParseLogLine(m_sink, m_options, line, m_state);
}

void CRecognizer::CloseRollSets() {
    FlushRollSet(m_sink, m_options, m_state);
}

void CRecognizer::CloseOnClock(std::chrono::steady_clock::time_point now) {
    CRollSetBuilder& rollSets = m_state.m_rollSets;
    // The game may write nothing more for a long while: a set the players
    // have stopped rolling into, or whose time is over, closes by itself.
    m_closeClock.Look(rollSets, now);
    for (const std::uint64_t nId : m_closeClock.SetsOver(now)) {
        ReportClosedSets(m_sink, m_options, m_state, {*rollSets.CloseOnClock(nId)});
    }
}

void CRecognizer::CaughtUp(std::chrono::steady_clock::time_point now) {
    CloseOnClock(now);
    CRollSetBuilder& rollSets = m_state.m_rollSets;
    std::vector<std::int32_t> countdown;
    for (const SOpenRollSet& set : rollSets.OpenSets()) {
        if (const auto secondsLeft = m_closeClock.SecondsLeft(set.m_nId, now)) {
            countdown.push_back(*secondsLeft);
        }
    }
    const bool bChanged = rollSets.TakeChange() != EOpenSetChange::None;
    if (rollSets.HasRolls() && (bChanged || countdown != m_shownCountdown)) {
        std::vector<SRollSetReport> reports;
        for (const SOpenRollSet& set : rollSets.OpenSets()) {
            if (!set.m_rolls.empty()) {
                reports.push_back(MakeRollSetReport(m_options, set.m_strHeader, set.m_rolls, true));
                reports.back().m_nClosesIn = m_closeClock.SecondsLeft(set.m_nId, now);
            }
        }
        m_sink.OnOpenRollSets(reports);
    }
    m_shownCountdown = std::move(countdown);
}
