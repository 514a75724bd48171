// The scan's progress figure: each line counts its length plus 2 towards the
// read window, and the sink hears the whole percentage each time it grows,
// exactly where a line-by-line loop would send it. Most runs of lines cannot
// move the figure; they are counted as a whole, without cutting their lines.
#pragma once

#include "log_analysis.h"

#include <cstdint>

class CProgressCount {
public:
    explicit CProgressCount(CScanSink& sink) : m_sink(sink) {}

    // The figure counts towards readWindow bytes from here on.
    void Start(std::uint64_t readWindow);
    // No more progress is sent.
    void Stop() { m_bOn = false; }

    // A run of whole lines, [begin, end) with bareLineFeeds LFs without a CR
    // before them, is about to be handled.
    void BeginRun(const char* begin, const char* end, std::uint64_t bareLineFeeds);
    // Every line of the run begun is counted.
    void EndRun() { m_nConsumed = m_nConsumedAtRunEnd; }

    // For the plain lines [begin, end) of the run: true when they move the
    // figure, and the caller must count them one by one with CountLine; else
    // they are counted here.
    bool CountsEachLine(const char* begin, const char* end);
    // One line of length bytes, without its line end, of the run begun.
    void CountLine(std::uint64_t length);
    // Outside a run: a line of length bytes that is read but not handed on
    // (a line that another log of a merged night already gave).
    void CountPassedOver(std::uint64_t length);
    // Outside a run: the whole lines [begin, end), read but not handed on,
    // with bareLineFeeds LFs without a CR before them.
    void CountPassedOverLines(const char* begin, const char* end, std::uint64_t bareLineFeeds);

    // Truncated percentage of the window that consumed bytes make, saturated
    // at INT32_MAX; a read window of 0 never makes progress.
    std::int32_t Percent(std::uint64_t consumed) const;

private:
    // What the lines of [begin, end) add to the count.
    static std::uint64_t RunCount(const char* begin, const char* end, std::uint64_t bareLineFeeds);
    bool WouldGrow(std::uint64_t consumed) const { return Percent(consumed) > m_nLastPercent; }
    // Outside a run: count bytes passed over.
    void CountPassedOverBytes(std::uint64_t counted);

    CScanSink& m_sink;
    std::uint64_t m_nWindow = 0;
    std::int32_t m_nLastPercent = 0;
    bool m_bOn = false;
    std::uint64_t m_nConsumed = 0;         // of the lines counted so far
    std::uint64_t m_nConsumedAtRunEnd = 0; // once the run begun is counted
    bool m_bCounting = false;              // the run begun moves the figure
};
