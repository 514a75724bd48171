#include "recognizer.h"

#include "log_markers.h"
#include "night/reports.h"
#include "night/roll_pause.h"

#include <cstddef>
#include <utility>

CRecognizer::CRecognizer(CScanSink& sink, const SReportOptions& options)
    : m_sink(sink), m_options(options) {}

void CRecognizer::StartOfLog() {
    m_bAtLogStart = true;
    m_state.m_strAnnouncedStamp.clear();
}

void CRecognizer::PassPlainLines() {
    m_bAtLogStart = false;
    m_state.m_strAnnouncedStamp.clear();
}

void CRecognizer::ParseLogLine(std::string_view line) {
    if (m_bAtLogStart && m_options.m_bCurrentForms &&
        line.starts_with(log_markers::kByteOrderMark)) {
        line.remove_prefix(log_markers::kByteOrderMark.size());
    }
    m_bAtLogStart = false;
    // A line adds a roll or closes the set, never both: the count tells.
    const std::size_t nRolls = m_state.m_rollSet.size();
    ::ParseLogLine(m_sink, m_options, line, m_state);
    m_bOpenSetChanged |= m_state.m_rollSet.size() != nRolls;
}

void CRecognizer::FlushRollSet() {
    m_bOpenSetChanged |= !m_state.m_rollSet.empty();
    ::FlushRollSet(m_sink, m_options, m_state);
}

void CRecognizer::ReportOpenRollSet() {
    if (!std::exchange(m_bOpenSetChanged, false) || m_state.m_rollSet.empty()) {
        return;
    }
    m_sink.OnOpenRollSet(
        MakeRollSetReport(m_options, m_state.m_strRollSetHeader, m_state.m_rollSet, true));
}

void CRecognizer::ClosePausedRollSet() {
    ::ClosePausedRollSet(m_sink, m_options, m_state);
}
