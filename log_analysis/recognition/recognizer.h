// Line recognition for one scan: the sink its reports go to, the report
// options and the parse state that one line leaves to the next, held together
// so that the reading hands on lines and nothing else.
#pragma once

#include "log_analysis.h"
#include "marker_search.h"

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
    // Reports the open roll set to OnOpenRollSet if it holds rolls and has
    // changed since the last call; a follow calls it once it has read all
    // there is, so that a bulk read costs nothing.
    void ReportOpenRollSet();
    // ClosePausedRollSet on this scan's state.
    void ClosePausedRollSet();
    // What the lines so far have left: the open roll set and what goes with it.
    const SParseState& State() const { return m_state; }

    // The line forms it reads: the lines the search must find for it.
    ELineForms LineForms() const {
        return m_options.m_bCurrentForms ? ELineForms::Current : ELineForms::Classic;
    }

private:
    CScanSink& m_sink;
    SReportOptions m_options;
    SParseState m_state;
    bool m_bAtLogStart = false;
    bool m_bOpenSetChanged = false; // a roll joined the open set, or it closed
};
