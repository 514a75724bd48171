#include "recognizer.h"

#include "log_markers.h"
#include "night/reports.h"

CRecognizer::CRecognizer(CScanSink& sink, const SReportOptions& options)
    : m_sink(sink), m_options(options), m_state(options),
      m_pauseClock(options.m_nRollPauseSeconds) {}

void CRecognizer::StartOfLog() {
    m_bAtLogStart = true;
    m_state.m_strAnnouncedStamp.clear();
}

void CRecognizer::PassPlainLines() {
    m_bAtLogStart = false;
    m_state.m_strAnnouncedStamp.clear();
}

void CRecognizer::ReadLine(std::string_view line) {
    if (m_bAtLogStart && m_options.m_bCurrentForms &&
        line.starts_with(log_markers::kByteOrderMark)) {
        line.remove_prefix(log_markers::kByteOrderMark.size());
    }
    m_bAtLogStart = false;
    ParseLogLine(m_sink, m_options, line, m_state);
}

void CRecognizer::CloseRollSet() {
    FlushRollSet(m_sink, m_options, m_state);
}

void CRecognizer::CaughtUp(std::chrono::steady_clock::time_point now) {
    CRollSetBuilder& rollSets = m_state.m_rollSets;
    // The game may write nothing more for a long while: the set the players
    // have stopped rolling into closes by itself.
    if (m_pauseClock.PauseOver(rollSets, now)) {
        ReportClosedSet(m_sink, m_options, rollSets.CloseOnPause());
    }
    switch (rollSets.TakeChange()) {
    case EOpenSetChange::Opened:
    case EOpenSetChange::Grew:
    case EOpenSetChange::ClosedAndReopened:
        m_sink.OnOpenRollSet(
            MakeRollSetReport(m_options, rollSets.OpenHeader(), rollSets.OpenRolls(), true));
        break;
    case EOpenSetChange::None:
    case EOpenSetChange::Closed:
        break;
    }
}
