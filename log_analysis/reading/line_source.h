// The one reader of the log's lines, for a scan and a follow alike: takes the
// log's bytes from the byte reader, cuts them into lines (line_buffer.h),
// hands the lines that its handler reads to it with their places, tells it
// where the log file starts and which other lines went by, and keeps the
// progress figure
// (progress_count.h) as a line-by-line loop would.
//
// Line rules: a line ends at LF, and a CR right before that LF is dropped; a
// lone CR stays in the line; Ctrl-Z ends the file; a last line without LF is
// held until its LF comes or its file ends, and then counts like any other;
// lines appended while we read are read too. Each line counts its length plus
// 2 towards the progress figure.
#pragma once

#include "line_buffer.h"
#include "line_handler.h"
#include "log_analysis.h"
#include "progress_count.h"

#include <cstdint>
#include <system_error>

class CByteSource;

class CLineSource {
public:
    CLineSource(CScanSink& sink, CLineHandler& handler, const CCancelFlag& bCancel);

    // The figure counts towards readWindow bytes from here on.
    void StartProgress(std::uint64_t readWindow) { m_progress.Start(readWindow); }
    // No more progress is sent.
    void StopProgress() { m_progress.Stop(); }

    // Reads the file from offset to its end as it is now, handing on every
    // line that an LF completes and holding an unfinished last line. Returns
    // at a Ctrl-Z; a later call reads the rest of that file without looking
    // at it. Returns early once cancelled; bytesRead is what was taken from
    // the file, so reading goes on at offset + bytesRead. Fails on a read
    // error, or when a line no longer fits in memory: that line is dropped.
    // nFile: which of the scan's files the reader reads (SLinePlace).
    std::error_code ReadAvailable(CByteSource& reader, std::uint32_t nFile, std::uint64_t offset,
                                  std::uint64_t& bytesRead);

    // A line of length bytes went by without being handed on: it counts
    // towards the progress figure all the same.
    void PassOverLine(std::uint64_t length) { m_progress.CountPassedOver(length); }
    // So did the whole lines [begin, end), bareLineFeeds of whose LFs have no
    // CR before them.
    void PassOverLines(const char* begin, const char* end, std::uint64_t bareLineFeeds) {
        m_progress.CountPassedOverLines(begin, end, bareLineFeeds);
    }

    // The file is over: its unfinished last line, if any, counts as a line,
    // and the next bytes read begin a new file.
    void EndOfFile();

    bool Cancelled() const { return m_bCancel == 1; }

private:
    // Handles the lines of run; returns true when cancelled.
    bool ScanLines(const SLineRun& run);
    // Lines without a marker only move the progress figure.
    void SkipPlainLines(const char* begin, const char* end);

    CLineHandler& m_handler;
    const CCancelFlag& m_bCancel;
    CLineBuffer m_lines;
    CProgressCount m_progress;
    std::uint32_t m_nFile = 0; // which of the scan's files is read (SLinePlace)
};
