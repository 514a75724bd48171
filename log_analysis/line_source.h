// The one reader of the log's lines, for a scan and a follow alike: reads the
// log in blocks, cuts it into lines by the reader's rules, hands the lines that
// hold a marker to the recogniser, and keeps the progress figure exactly as a
// line-by-line loop would.
//
// Line rules: a line ends at LF, and a CR right before that LF is dropped; a
// lone CR stays in the line; Ctrl-Z ends the file; a last line without LF is
// held until its LF comes or its file ends, and then counts like any other;
// lines appended while we read are read too. Each line counts its length plus
// 2 towards the progress figure.
#pragma once

#include "log_analysis.h"
#include "progress_meter.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <system_error>

class CLogFile;
class CReadAhead;

class CLineSource {
public:
    CLineSource(CScanSink& sink, const SReportOptions& options, SParseState& state,
                const CCancelFlag& bCancel);

    // The figure counts towards readWindow bytes from here on.
    void StartProgress(std::uint64_t readWindow);
    // No more progress is sent.
    void StopProgress() { m_bProgress = false; }

    // Reads file from its read position to its end as it is now, handing on
    // every line that an LF completes and holding an unfinished last line.
    // Returns at a Ctrl-Z; a later call reads the rest of that file without
    // looking at it. Returns early once cancelled; bytesRead is what was taken
    // from the file. Fails on a read error, or when a line no longer fits in
    // memory: that line is dropped.
    std::error_code ReadAvailable(CLogFile& file, std::uint64_t& bytesRead);

    // The file is over: its unfinished last line, if any, counts as a line,
    // and the next bytes read begin a new file.
    void EndOfFile();

    bool Cancelled() const { return m_bCancel == 1; }

private:
    // ReadAvailable's work; readAhead, once started, reads file on a block or
    // more ahead of the scan.
    std::error_code ReadBlocks(CLogFile& file, std::optional<CReadAhead>& readAhead,
                               std::uint64_t& bytesRead);
    // Makes room for the next read; fails when the held line cannot grow.
    std::error_code MakeRoom();
    // Handles the complete lines of [begin, end), which hold bareLineFeeds
    // LFs without a CR before them; returns true when cancelled.
    bool ScanLines(const char* begin, const char* end, std::uint64_t bareLineFeeds);
    // What the lines of [begin, end) add to the progress count.
    static std::uint64_t ProgressCount(const char* begin, const char* end,
                                       std::uint64_t bareLineFeeds);
    // Lines without a marker only move the progress figure.
    void SkipPlainLines(const char* begin, const char* end);
    void CountLine(std::uint64_t length);

    CScanSink& m_sink;
    const SReportOptions& m_options;
    SParseState& m_state;
    const CCancelFlag& m_bCancel;

    std::unique_ptr<char[]> m_pBuffer;
    std::size_t m_nCapacity;
    std::size_t m_nBegin = 0; // the first byte not yet handed on; always a line start
    std::size_t m_nFill = 0;
    bool m_bFileEnded = false; // a Ctrl-Z was read: nothing more of this file counts

    CProgressMeter m_progress{0};
    bool m_bProgress = false;
    std::uint64_t m_nConsumed = 0; // of the lines before the current block, while not counting
    bool m_bCounting = false;      // the current block moves the figure: count line by line
};
