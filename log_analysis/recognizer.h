// Line recognition for one scan: the sink its reports go to, the report
// options and the parse state that one line leaves to the next, held together
// so that the reading hands on lines and nothing else.
#pragma once

#include "log_analysis.h"

#include <string_view>

class CRecognizer {
public:
    CRecognizer(CScanSink& sink, const SReportOptions& options);

    // ParseLogLine on this scan's state.
    void ParseLogLine(std::string_view line);
    // FlushRollSet on this scan's state: reports the open roll set, if any.
    void FlushRollSet();

private:
    CScanSink& m_sink;
    SReportOptions m_options;
    SParseState m_state;
};
