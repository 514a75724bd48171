// Line recognition for one scan: the sink its reports go to, the report
// options and the parse state that one line leaves to the next, held together
// so that the reading hands on lines and nothing else.
#pragma once

#include "log_analysis.h"
#include "marker_search.h"
#include "night/roll_pause.h"

#include <chrono>
#include <string_view>

class CRecognizer {
public:
    CRecognizer(CScanSink& sink, const SReportOptions& options);

    // The next line begins at the log file's first byte.
    void StartOfLog();
    // Lines that hold no marker went by, unseen: they still part a roll's
    // result from its announcement.
    void PassPlainLines();
    // Recognises one line that holds a marker. With current servers' lines,
    // the log's first line is read without a byte-order mark in front.
    void ReadLine(std::string_view line);
    // The end of the scan, Cancel, or a move to another log: the open roll
    // set closes and is reported, if it holds rolls.
    void CloseRollSet();
    // A follow has read all there is, at now: closes the open set if the
    // pause has passed on the clock since its last roll was read, then
    // reports the open set to OnOpenRollSet if it holds rolls that were not
    // reported yet, so that a bulk read costs nothing.
    void CaughtUp(std::chrono::steady_clock::time_point now);

    // The line forms it reads: the lines the search must find for it.
    ELineForms LineForms() const {
        return m_options.m_bCurrentForms ? ELineForms::Current : ELineForms::Classic;
    }

private:
    CScanSink& m_sink;
    SReportOptions m_options;
    SParseState m_state;
    CRollPauseClock m_pauseClock;
    bool m_bAtLogStart = false;
};
