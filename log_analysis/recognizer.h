// Line recognition for one scan: the sink its reports go to, the report
// options and the parse state that one line leaves to the next, held together
// so that the reading hands on lines and nothing else.
#pragma once

#include "log_analysis.h"

#include <string_view>

class CRecognizer {
public:
    CRecognizer(CScanSink& sink, const SReportOptions& options);

    // The next line begins at the log file's first byte.
    void StartOfLog();
    // Lines that hold no marker went by, unseen: they still part a roll's
    // result from its announcement.
    void PassPlainLines();
    // ParseLogLine on this scan's state. With current servers' lines, the
    // log's first line is read without a byte-order mark in front.
    void ParseLogLine(std::string_view line);
    // FlushRollSet on this scan's state: reports the open roll set, if any.
    void FlushRollSet();
    // ClosePausedRollSet on this scan's state.
    void ClosePausedRollSet();
    // What the lines so far have left: the open roll set and what goes with it.
    const SParseState& State() const { return m_state; }

private:
    CScanSink& m_sink;
    SReportOptions m_options;
    SParseState m_state;
    bool m_bAtLogStart = false;
};
