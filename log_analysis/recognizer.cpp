/*
 * Keeps the parse state between lines and hands it, with the sink and options, to the free parsing
 * functions of the same names.
 */
#include "recognizer.h"

#include "log_markers.h"
#include "roll_pause.h"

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
    // Cleared after any line, mark or not, so that the same bytes further on stay part of their
    // line.
    m_bAtLogStart = false;
    ::ParseLogLine(m_sink, m_options, line, m_state);
}

void CRecognizer::FlushRollSet() {
    ::FlushRollSet(m_sink, m_options, m_state);
}

void CRecognizer::ClosePausedRollSet() {
    ::ClosePausedRollSet(m_sink, m_options, m_state);
}
