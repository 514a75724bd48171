/*
 * Turns the lengths of lines read into a whole percentage and tells the sink only when it grows.
 * BeginRun works out the total at the end of a run; if that cannot raise the figure, the counting
 * calls within the run do nothing and EndRun takes the total over. Otherwise the count advances
 * piece by piece within the run, and lines passed over are added between runs.
 */
#include "progress_count.h"

#include "byte_scan.h"

#include <limits>

void CProgressCount::Start(std::uint64_t readWindow) {
    m_nWindow = readWindow;
    m_nLastPercent = 0;
    m_bOn = true;
    m_nConsumed = 0;
}

void CProgressCount::BeginRun(const char* begin, const char* end, std::uint64_t bareLineFeeds) {
    m_nConsumedAtRunEnd = m_nConsumed + RunCount(begin, end, bareLineFeeds);
    m_bCounting = m_bOn && WouldGrow(m_nConsumedAtRunEnd);
}

// On true nothing has been added yet, so the caller's CountLine calls do not count the lines
// twice.
bool CProgressCount::CountsEachLine(const char* begin, const char* end) {
    if (!m_bCounting || begin == end) {
        return false;
    }
    const std::uint64_t counted = RunCount(begin, end, CountBareLineFeeds(begin, end));
    if (WouldGrow(m_nConsumed + counted)) {
        return true;
    }
    m_nConsumed += counted;
    return false;
}

void CProgressCount::CountLine(std::uint64_t length) {
    if (!m_bCounting) {
        return;
    }
    m_nConsumed += length + 2;
    const std::int32_t percent = Percent(m_nConsumed);
    if (percent > m_nLastPercent) {
        m_nLastPercent = percent;
        m_sink.OnProgress(percent);
    }
}

void CProgressCount::CountPassedOver(std::uint64_t length) {
    CountPassedOverBytes(length + 2);
}

void CProgressCount::CountPassedOverLines(const char* begin, const char* end,
                                          std::uint64_t bareLineFeeds) {
    if (m_bOn && begin != end) {
        CountPassedOverBytes(RunCount(begin, end, bareLineFeeds));
    }
}

void CProgressCount::CountPassedOverBytes(std::uint64_t counted) {
    if (!m_bOn) {
        return;
    }
    m_nConsumed += counted;
    // Kept level with the count, so that an EndRun with no run begun since cannot set it back.
    m_nConsumedAtRunEnd = m_nConsumed;
    const std::int32_t percent = Percent(m_nConsumed);
    if (percent > m_nLastPercent) {
        m_nLastPercent = percent;
        m_sink.OnProgress(percent);
    }
}

std::int32_t CProgressCount::Percent(std::uint64_t consumed) const {
    if (m_nWindow == 0) {
        return 0;
    }
    // Divide first, then scale, as the figure has always been computed.
    const double percent = static_cast<double>(consumed) / static_cast<double>(m_nWindow) * 100.0;
    // The limit is tested before the cast, since converting a double beyond the integer's range is
    // undefined.
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    return percent >= static_cast<double>(kMax) ? kMax : static_cast<std::int32_t>(percent);
}

// For "a\r\nb\n" with one bare LF this gives 5 + 1 + 0 = 6, the same as CountLine's (1 + 2) + (1 +
// 2). An empty range returns first because end[-1] would lie before it.
std::uint64_t CProgressCount::RunCount(const char* begin, const char* end,
                                       std::uint64_t bareLineFeeds) {
    if (begin == end) {
        return 0;
    }
    // Length + 2 per line: CR LF lines count their bytes, LF lines one more,
    // and a last line without LF two more.
    return static_cast<std::uint64_t>(end - begin) + bareLineFeeds + (end[-1] == '\n' ? 0 : 2);
}
