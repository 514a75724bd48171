// Lines read one by one into a sink as a scan reads them, each at the next
// place: for tests of the line recognition and the reports it leads to.
#pragma once

#include "log_analysis.h"
#include "night/night.h"
#include "recognition/parse_state.h"

#include <string_view>

class CLineFeed {
public:
    CLineFeed(CScanSink& sink, const SReportOptions& options)
        : m_options(options), m_night(sink, Request(options)), m_state(options) {}

    // The next line, without its line end.
    void Read(std::string_view line);
    // The end of the scan: the open roll sets close.
    void Flush() { m_night.CloseRollSets(); }

    // What one line leaves to the next, which a test may set as earlier
    // lines would have.
    CRollSetBuilder& RollSets() { return m_night.RollSets(); }
    SParseState& State() { return m_state; }

private:
    static SScanRequest Request(const SReportOptions& options) {
        SScanRequest request;
        request.m_reports = options;
        return request;
    }

    const SReportOptions m_options;
    CNight m_night;
    SParseState m_state;
    SLinePlace m_place;
};
