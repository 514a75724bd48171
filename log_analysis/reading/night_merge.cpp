/*
 * Merges several logs by picking, again and again, the log whose lines come next and adding a
 * stretch or a single line of it to a pending run. Open comes before Read, which fetches a first
 * line from each log and then lets NextLog choose between GiveStraightOn and Step. The run, m_run,
 * is only a view into a log's read bytes, so Advance ends it before those bytes are replaced.
 * EndRun and Flush copy short runs into m_gathered, and Serve hands the bytes to the line source
 * at offset m_nServed, which CharacterAt later maps back to a log.
 */
#include "night_merge.h"

#include "log_character.h"
#include "next_line.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>

namespace {

// Runs shorter than this are copied into one block before the line source
// reads them, and the block goes once it is this long: small enough to be
// still in the first-level cache when the source reads it (measured with
// bench/merge_vs_sequence: 8 KiB to 512 KiB, 32 KiB the fastest).
constexpr std::size_t kGatheredBlock = 32 * 1024;

// One run of merged bytes for the line source, at the offset it was given.
class CRunBytes final : public CByteSource {
public:
    CRunBytes(std::string_view run, std::uint64_t offset) : m_run(run), m_nOffset(offset) {}

    // The whole run is served in one piece at its own offset; at another offset, such as the one
    // right after it, the view is empty.
    std::error_code BytesAt(std::uint64_t offset, std::string_view& bytes) override {
        bytes = offset == m_nOffset ? m_run : std::string_view{};
        return {};
    }

private:
    std::string_view m_run;
    std::uint64_t m_nOffset;
};

// The first line of [begin, end), whole lines stamped in order, of nSeconds
// or later; end when none is. A line without a stamp goes with the one
// before it.
const char* FirstLineFrom(CDayStamps& stamps, const char* begin, const char* end,
                          std::int64_t nSeconds) {
    // Every line that starts before low is earlier; the one at high is not.
    const char* low = begin;
    const char* high = end;
    constexpr std::ptrdiff_t kLinearScan = 512;
    // Halves the range by bytes, then moves on to the next line start, since the middle mostly
    // falls inside a line.
    while (high - low > kLinearScan) {
        const char* const middle = low + (high - low) / 2;
        const auto* lineFeed = static_cast<const char*>(
            std::memchr(middle, '\n', static_cast<std::size_t>(high - middle)));
        const char* const lineStart = lineFeed == nullptr ? high : lineFeed + 1;
        // No line starts between middle and high, so halving cannot narrow the range; the scan
        // below finishes from low.
        if (lineStart >= high) {
            break;
        }
        const SLine line = NextLine(lineStart, high);
        const std::optional<std::int64_t> seconds = stamps.Seconds(line.m_text);
        // Without a stamp the line does not tell which half to keep, so the scan below decides.
        if (!seconds) {
            break;
        }
        if (*seconds < nSeconds) {
            low = line.m_pNext;
        } else {
            high = lineStart;
        }
    }
    // Lines without a stamp are stepped over and so stay with the line before. With stamps 5, 5,
    // none, 7 and nSeconds 6, the result is the start of the line stamped 7.
    for (const char* p = low; p < high;) {
        const SLine line = NextLine(p, high);
        if (const auto seconds = stamps.Seconds(line.m_text); seconds && *seconds >= nSeconds) {
            return p;
        }
        p = line.m_pNext;
    }
    return high;
}

} // namespace

std::error_code CNightMerge::Open(const std::vector<std::filesystem::path>& logs,
                                  const CReadWindow& window) {
    m_paths = logs;
    m_logs = std::vector<SLog>(logs.size());
    std::uint64_t windows = 0;
    for (std::size_t i = 0; i < logs.size(); ++i) {
        if (std::error_code error = m_logs[i].m_lines.Open(logs[i], window)) {
            m_nErrorLog = i;
            return error;
        }
        m_logs[i].m_strCharacter = CharacterOfLog(logs[i]);
        // The lowest value sorts lines that come before a log's first stamp ahead of every stamped
        // line, and marks a log that has given nothing yet.
        m_logs[i].m_nSeconds = std::numeric_limits<std::int64_t>::min();
        m_logs[i].m_nGivenSeconds = std::numeric_limits<std::int64_t>::min();
        windows += m_logs[i].m_lines.WindowSize();
    }
    m_source.StartProgress(windows);
    return {};
}

std::error_code CNightMerge::Read() {
    m_bWholeSeconds = m_handler.CanWaitForNextLine();
    for (std::size_t i = 0; i < m_logs.size(); ++i) {
        if (std::error_code error = Advance(i)) {
            return error;
        }
    }
    for (SNextLog next = NextLog(); next.m_nLog < m_logs.size() && !m_source.Cancelled();
         next = NextLog()) {
        if (std::error_code error =
                next.m_bStraightOn ? GiveStraightOn(next.m_nLog) : Step(next.m_nLog)) {
            return error;
        }
    }
    return Flush();
}

CNightMerge::SNextLog CNightMerge::NextLog() {
    // Lines that go straight on need no line to place sought in them: the
    // line source searches them.
    for (std::size_t i = 0; i < m_logs.size(); ++i) {
        if (m_logs[i].m_bHasLine && GoesStraightOn(i)) {
            return {i, true};
        }
    }
    std::size_t next = m_logs.size();
    for (std::size_t i = 0; i < m_logs.size(); ++i) {
        SLog& log = m_logs[i];
        if (!log.m_bHasLine) {
            continue;
        }
        // The place found stays valid until Advance clears the flag, so a log that waits for its
        // turn is not searched again.
        if (!log.m_bPlaceSought) {
            SeekPlace(i);
        }
        // The strict comparison leaves a tie with the earlier log: with logs 0 and 1 both at
        // second 100, log 0 comes first.
        if (next == m_logs.size() || log.m_nPlaceSeconds < m_logs[next].m_nPlaceSeconds) {
            next = i;
        }
    }
    return {next, false};
}

bool CNightMerge::LinePlaced(const SLog& log) {
    const char* begin = log.m_line.m_raw.data();
    const char* end = begin + log.m_line.m_raw.size();
    // An empty line has to be ruled out first: there begin equals end, and an answer of "none"
    // would look like a hit.
    return begin != end && m_handler.NextLineToPlace(begin, end) == begin;
}

void CNightMerge::SeekPlace(std::size_t log) {
    SLog& from = m_logs[log];
    from.m_bPlaceSought = true;
    from.m_nPlainAtHand = 0;
    from.m_nPlacedSize = 0;
    from.m_nPlaceSeconds = from.m_nSeconds;
    std::string_view lines;
    std::optional<std::int64_t> last;
    // With no lines at hand, only m_line can be judged; the zeros and the seconds set above then
    // stand.
    if (!from.m_lines.LinesAtHand(lines, last)) {
        from.m_bLinePlaced = LinePlaced(from);
        return;
    }
    const char* const lineStart = from.m_line.m_raw.data();
    const char* const end = lines.data() + lines.size();
    // The line and the lines at hand are most often one run of bytes: one
    // search then serves both.
    const bool oneRun = lineStart + from.m_line.m_raw.size() == lines.data();
    const char* placed = oneRun ? m_handler.NextLineToPlace(lineStart, end) : nullptr;
    from.m_bLinePlaced = oneRun ? placed == lineStart : LinePlaced(from);
    if (from.m_bLinePlaced) {
        return;
    }
    if (!oneRun) {
        placed = m_handler.NextLineToPlace(lines.data(), end);
    }
    from.m_nPlainAtHand = static_cast<std::size_t>(placed - lines.data());
    // None of these lines is to be placed: m_nPlacedSize stays 0, which tells Step to pass them
    // all, and the log is ordered by their last stamp.
    if (placed == end) {
        from.m_nPlaceSeconds = last.value_or(from.m_nSeconds);
        return;
    }
    const SLine line = NextLine(placed, end);
    from.m_nPlacedSize = static_cast<std::size_t>(line.m_pNext - placed);
    if (const auto seconds = from.m_stamps.Seconds(line.m_text)) {
        from.m_nPlaceSeconds = *seconds;
        return;
    }
    // It goes with the stamp before it.
    for (const char* p = lines.data(); p < placed;) {
        const SLine plain = NextLine(p, placed);
        if (const auto seconds = from.m_stamps.Seconds(plain.m_text)) {
            // The last stamp found wins: plain lines stamped 40 and 41 before the placed line give
            // 41. With none, the seconds of m_line set at the top remain.
            from.m_nPlaceSeconds = *seconds;
        }
        p = plain.m_pNext;
    }
}

bool CNightMerge::GoesStraightOn(std::size_t log) {
    SLog& from = m_logs[log];
    std::string_view lines;
    std::optional<std::int64_t> last;
    // Without a last stamp, the end of the time these lines span is unknown, so they are not taken
    // as a whole.
    return from.m_lines.LinesAtHand(lines, last)
               ? last && GoesStraightOn(log, from.m_nSeconds, *last)
               : GoesStraightOn(log, from.m_nSeconds, from.m_nSeconds);
}

std::error_code CNightMerge::GiveStraightOn(std::size_t log) {
    SLog& from = m_logs[log];
    // Give comes first because it makes this log's line the end of the run; JoinRun then only
    // lengthens the run by the bytes that follow.
    if (std::error_code error = Give(log)) {
        return error;
    }
    std::string_view lines;
    std::optional<std::int64_t> last;
    if (from.m_lines.LinesAtHand(lines, last)) {
        JoinRun(lines.data(), lines.data() + lines.size());
        from.m_lines.TakeAtHand(lines.size());
        // last holds a value here, because NextLog chose this log only after GoesStraightOn had
        // found one.
        from.m_nSeconds = *last;
        from.m_nGivenSeconds = *last;
    }
    return Advance(log);
}

std::error_code CNightMerge::Step(std::size_t log) {
    SLog& from = m_logs[log];
    std::string_view lines;
    std::optional<std::int64_t> last;
    const bool atHand = from.m_lines.LinesAtHand(lines, last);
    if (!from.m_bPlaceSought) {
        SeekPlace(log);
    }
    if (m_bWholeSeconds) {
        // NextLog picked the smallest place second, so with clocks that go forward, lines before
        // it hold nothing to place and can go by.
        return MergeSecond(from.m_nPlaceSeconds);
    }
    // Plain lines only count as progress. With m_line plain, then two plain lines of 60 bytes and
    // a placed one of 50 at hand, m_nPlainAtHand is 120 and m_nPlacedSize 50: the 120 bytes are
    // taken and the 50 become m_line.
    if (!from.m_bLinePlaced) {
        m_source.PassOverLine(from.m_line.m_text.size());
        if (atHand) {
            const char* const plainEnd = lines.data() + from.m_nPlainAtHand;
            m_source.PassOverLines(lines.data(), plainEnd,
                                   from.m_lines.BareLineFeedsAtHand(lines.data(), plainEnd));
            from.m_lines.TakeAtHand(from.m_nPlainAtHand);
        }
        if (from.m_nPlacedSize == 0) {
            return Advance(log);
        }
        from.m_lines.HandOutAtHand(from.m_nPlacedSize, from.m_line);
        // HandOutAtHand replaced m_line without going through Advance, so the seconds that belong
        // to it are set here.
        from.m_nSeconds = from.m_nPlaceSeconds;
    }
    const std::int64_t seconds = from.m_nSeconds;
    if (GivenBefore(log, from.m_line.m_text, seconds)) {
        m_source.PassOverLine(from.m_line.m_text.size());
        return Advance(log);
    }
    if (std::error_code error = Give(log)) {
        return error;
    }
    return Advance(log);
}

std::error_code CNightMerge::PassLinesBefore(std::size_t log, std::int64_t nSeconds) {
    SLog& from = m_logs[log];
    while (from.m_bHasLine && from.m_nSeconds < nSeconds) {
        m_source.PassOverLine(from.m_line.m_text.size());
        std::string_view lines;
        std::optional<std::int64_t> last;
        if (from.m_lines.LinesAtHand(lines, last)) {
            const char* const end = lines.data() + lines.size();
            // For nSeconds 100, a last stamp of 98 lets the whole stretch go without a search;
            // 103, or no last stamp, needs the search for the first line of 100 or later.
            const char* const later =
                last && *last < nSeconds
                    ? end
                    : FirstLineFrom(from.m_stamps, lines.data(), end, nSeconds);
            m_source.PassOverLines(lines.data(), later,
                                   from.m_lines.BareLineFeedsAtHand(lines.data(), later));
            // The stamps passed here are not stored in m_nSeconds. A line without a stamp that
            // follows then carries an older one, still before nSeconds, and goes by as well.
            from.m_lines.TakeAtHand(static_cast<std::size_t>(later - lines.data()));
        }
        if (std::error_code error = Advance(log)) {
            return error;
        }
    }
    return {};
}

std::error_code CNightMerge::MergeSecond(std::int64_t nSeconds) {
    // All logs are brought up to this second before any line is given, so that the loop below
    // meets every line of it together.
    for (std::size_t log = 0; log < m_logs.size(); ++log) {
        if (std::error_code error = PassLinesBefore(log, nSeconds)) {
            return error;
        }
    }
    // Of one second, the first log's lines first.
    for (std::size_t log = 0; log < m_logs.size(); ++log) {
        SLog& from = m_logs[log];
        // Lines without a stamp keep the seconds of the line before and so are merged within the
        // same second.
        while (from.m_bHasLine && from.m_nSeconds == nSeconds) {
            if (GivenBefore(log, from.m_line.m_text, nSeconds)) {
                m_source.PassOverLine(from.m_line.m_text.size());
            } else if (std::error_code error = Give(log)) {
                return error;
            }
            if (std::error_code error = Advance(log)) {
                return error;
            }
        }
    }
    return {};
}

std::error_code CNightMerge::Give(std::size_t log) {
    SLog& from = m_logs[log];
    const SLogLine& line = from.m_line;
    // A run grows only by bytes of the same log that touch its end. Lines at bytes 0 to 50 and 50
    // to 90 make one run of 90; if the second was passed over, the line at 90 starts a new run.
    if (!m_run.empty() && (m_nRunLog != log || m_run.data() + m_run.size() != line.m_raw.data())) {
        if (std::error_code error = EndRun()) {
            return error;
        }
    }
    // Set only after EndRun, which still records the old run under its own log.
    m_nRunLog = log;
    m_run = m_run.empty() ? line.m_raw
                          : std::string_view(m_run.data(), m_run.size() + line.m_raw.size());
    from.m_nGivenSeconds = from.m_nSeconds;
    // A last line without LF ends its file: it counts as a line now, before
    // any other log's bytes could run on from it.
    if (line.m_raw.empty() || line.m_raw.back() != '\n') {
        // The unfinished line has to reach the source before EndOfFile tells it that the line is
        // over.
        if (std::error_code error = Flush()) {
            return error;
        }
        m_source.EndOfFile();
    }
    return {};
}

void CNightMerge::JoinRun(const char* begin, const char* end) {
    if (begin != end) {
        m_run = std::string_view(m_run.empty() ? begin : m_run.data(),
                                 m_run.size() + static_cast<std::size_t>(end - begin));
    }
}

bool CNightMerge::GoesStraightOn(std::size_t log, std::int64_t nFirstSeconds,
                                 std::int64_t nLastSeconds) const {
    // For a span of seconds 100 to 105, another log whose next line is at 105 stands in the way,
    // since that second may hold the same line twice; one at 106 does not. A log that last gave a
    // line at 100 stands in the way too.
    for (std::size_t other = 0; other < m_logs.size(); ++other) {
        const SLog& otherLog = m_logs[other];
        if (other != log && ((otherLog.m_bHasLine && otherLog.m_nSeconds <= nLastSeconds) ||
                             (otherLog.m_nGivenSeconds >= nFirstSeconds &&
                              otherLog.m_nGivenSeconds <= nLastSeconds))) {
            return false;
        }
    }
    return true;
}

std::error_code CNightMerge::Advance(std::size_t log) {
    SLog& from = m_logs[log];
    from.m_bPlaceSought = false;
    // The run may lie in the bytes that the log's next read replaces.
    if (!m_run.empty() && m_nRunLog == log && from.m_lines.WillRefill()) {
        // EndRun either copies the run or has the source read it now, and leaves m_run empty, so
        // no view into the old bytes remains.
        if (std::error_code error = EndRun()) {
            return error;
        }
    }
    if (std::error_code error = from.m_lines.Next(from.m_bHasLine, from.m_line)) {
        from.m_bHasLine = false;
        m_nErrorLog = log;
        return error;
    }
    if (!from.m_bHasLine) {
        return {};
    }
    // A line without a stamp leaves m_nSeconds as it was and so takes the stamp before it.
    if (const auto seconds = from.m_stamps.Seconds(from.m_line.m_text)) {
        from.m_nSeconds = *seconds;
    }
    return {};
}

bool CNightMerge::GivenBefore(std::size_t log, std::string_view line, std::int64_t nSeconds) {
    // A new second starts the list afresh by its count alone; the entries stay, so their strings'
    // memory is used again.
    if (nSeconds != m_nGivenSecond) {
        m_nGiven = 0;
        m_nGivenSecond = nSeconds;
    }
    const std::string_view key = m_key.KeyOf(line, m_logs[log].m_strCharacter, m_strKeyScratch);
    // Of the lines of other logs with this key that no line matched yet, the
    // first log's.
    SGivenLine* match = nullptr;
    for (std::size_t i = 0; i < m_nGiven; ++i) {
        SGivenLine& given = m_given[i];
        // A log never matches its own lines, and an entry serves one match only. If log 0 gave a
        // line twice and log 1 has it three times, two are passed over and the third is given.
        if (!given.m_bMatched && given.m_nLog != log &&
            (match == nullptr || given.m_nLog < match->m_nLog) && given.m_strKey == key) {
            match = &given;
        }
    }
    if (match != nullptr) {
        match->m_bMatched = true;
        return true;
    }
    if (m_nGiven == m_given.size()) {
        m_given.emplace_back();
    }
    // Answering false also records the line as given, so this is asked once for each line, and the
    // caller then gives it.
    SGivenLine& given = m_given[m_nGiven++];
    // Copied, because the key may lie in the scratch string or in the log's bytes, and both are
    // reused.
    given.m_strKey.assign(key);
    given.m_nLog = log;
    given.m_bMatched = false;
    return false;
}

std::error_code CNightMerge::EndRun() {
    // A long run is served from where it lies, without a copy, after the block gathered before it.
    if (m_run.size() >= kGatheredBlock) {
        return Flush();
    }
    Gather();
    // With 20 KiB gathered, a run of 15 KiB makes 35 KiB and sends the block off; a run of 5 KiB
    // leaves it waiting.
    return m_gathered.size() >= kGatheredBlock ? Flush() : std::error_code{};
}

void CNightMerge::Gather() {
    if (m_run.empty()) {
        return;
    }
    if (m_gathered.empty()) {
        m_runStarts.clear(); // the bytes served last are read
    }
    // Taken before the append: with 1000 bytes served and 300 gathered, this run starts at 1300.
    m_runStarts.push_back({m_nServed + m_gathered.size(), m_nRunLog});
    m_gathered.append(m_run);
    m_run = {};
}

std::string_view CNightMerge::CharacterAt(std::uint64_t nOffset) const {
    const auto after = std::upper_bound(
        m_runStarts.begin(), m_runStarts.end(), nOffset,
        [](std::uint64_t offset, const SRunStart& run) { return offset < run.m_nOffset; });
    // The run is the last one that starts at or before nOffset: with starts at 1000 and 1300,
    // offset 1299 belongs to the first and 1300 to the second.
    const std::size_t log = after == m_runStarts.begin() ? m_nRunLog : std::prev(after)->m_nLog;
    return m_logs[log].m_strCharacter;
}

std::error_code CNightMerge::Flush() {
    // A short run joins the block and leaves m_run empty; a long one stays in m_run and is served
    // second, which keeps the merged order.
    if (m_run.size() < kGatheredBlock) {
        Gather();
    }
    m_nErrorLog = m_nRunLog;
    std::error_code error = Serve(m_gathered);
    m_gathered.clear();
    if (!error && !m_run.empty()) {
        // Replaced only now, since the source needed the block's own run starts while it read the
        // block; m_nServed already counts that block.
        m_runStarts = {{m_nServed, m_nRunLog}};
        error = Serve(m_run);
    }
    m_run = {};
    return error;
}

std::error_code CNightMerge::Serve(std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    CRunBytes run(bytes, m_nServed);
    std::uint64_t bytesRead = 0;
    const std::error_code error = m_source.ReadAvailable(run, 0, m_nServed, bytesRead);
    // Moves on by the full size, even after an error, so that the next bytes never get an offset
    // used before.
    m_nServed += bytes.size();
    return error;
}
