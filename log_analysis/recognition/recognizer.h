// Line recognition for one scan: the sink its reports go to, the report
// options and the parse state that one line leaves to the next, held together
// so that the reading hands on lines and nothing else.
#pragma once

#include "log_analysis.h"
#include "marker_search.h"
#include "night/close_clock.h"

#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

class CRecognizer {
public:
    CRecognizer(CScanSink& sink, const SReportOptions& options);

    // The next line begins at the log file's first byte.
    void StartOfLog();
    // The lines of [begin, end), whole lines without a marker, went by: they
    // still part a roll's result from its announcement, and the awards read
    // their chat.
    void PassPlainLines(const char* begin, const char* end);
    // Recognises one line that holds a marker. With current servers' lines,
    // the log's first line is read without a byte-order mark in front.
    void ReadLine(std::string_view line);
    // The end of the scan, Cancel, or a move to another log: the open roll
    // sets close and are reported, if they hold rolls.
    void CloseRollSets();
    // A follow has read all there is, at now: closes the open sets whose
    // pause or timer has run out on the clock, then reports the open sets to
    // OnOpenRollSets if they changed since the last look or their countdown
    // moved on, so that a bulk read costs nothing.
    void CaughtUp(std::chrono::steady_clock::time_point now);

    // The line forms it reads: the lines the search must find for it. The
    // awards read every hand-out as current servers write it.
    ELineForms LineForms() const {
        return m_options.m_bCurrentForms || m_state.m_pAwards != nullptr ? ELineForms::Current
                                                                         : ELineForms::Classic;
    }

private:
    void CloseOnClock(std::chrono::steady_clock::time_point now);

    CScanSink& m_sink;
    SReportOptions m_options;
    SParseState m_state;
    CCloseClock m_closeClock;
    std::vector<std::int32_t> m_shownCountdown; // the seconds left that the sink has seen
    bool m_bAtLogStart = false;
};
