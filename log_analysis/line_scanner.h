// The scan's read loop: reads the log in blocks, splits it into lines by the
// reader's rules, hands the lines that hold a marker to the recogniser, and
// keeps the progress figure exactly as a line-by-line loop would.
//
// Line rules: a line ends at LF, and a CR right before that LF is dropped; a
// lone CR stays in the line; Ctrl-Z ends the file; a last line without LF
// counts like any other; lines appended while we read are read too. Each line
// counts its length plus 2 towards the progress figure.
#pragma once

#include "log_analysis.h"
#include "progress_meter.h"

#include <cstdint>
#include <system_error>

class CLogFile;

class CLineScanner {
public:
    CLineScanner(CScanHost& owner, SParseState& state, std::uint64_t readWindow);

    // Reads file to its end, or until the owner cancels. Returns the read
    // error that ended the reading early, if any.
    std::error_code Run(CLogFile& file);

private:
    // Handles the complete lines of [begin, end), which hold bareLineFeeds
    // LFs without a CR before them; returns true when cancelled.
    bool ScanLines(const char* begin, const char* end, std::uint64_t bareLineFeeds);
    // What the lines of [begin, end) add to the progress count.
    static std::uint64_t ProgressCount(const char* begin, const char* end,
                                       std::uint64_t bareLineFeeds);
    // Lines without a marker only move the progress figure.
    void SkipPlainLines(const char* begin, const char* end);
    void CountLine(std::uint64_t length);
    bool Cancelled() const;

    CScanHost& m_owner;
    SParseState& m_state;
    CProgressMeter m_progress;
    std::uint64_t m_nConsumed = 0; // of the lines before the current block, while not counting
    bool m_bCounting = true;       // the current block moves the figure: count line by line
};
