#include "recognizer.h"

CRecognizer::CRecognizer(CScanSink& sink, const SReportOptions& options)
    : m_sink(sink), m_options(options) {}

void CRecognizer::ParseLogLine(std::string_view line) {
    ::ParseLogLine(m_sink, m_options, line, m_state);
}

void CRecognizer::FlushRollSet() {
    ::FlushRollSet(m_sink, m_options, m_state);
}
