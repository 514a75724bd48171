#include "since_search.h"

#include "probe_reader.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

struct SStampedLine {
    std::uint64_t m_nStart = 0;
    std::int64_t m_nSeconds = 0;
};

// The first line start in [from, limit): from itself at the log's start, else
// the byte after the first LF at or after from - 1; limit when there is none.
std::error_code NextLineStart(CProbeReader& reader, std::uint64_t from, std::uint64_t limit,
                              std::uint64_t& lineStart) {
    if (from == 0) {
        lineStart = 0;
        return {};
    }
    for (std::uint64_t at = from - 1; at < limit;) {
        std::string_view bytes;
        if (std::error_code error = reader.BytesAt(at, 1, bytes)) {
            return error;
        }
        if (bytes.empty()) {
            break;
        }
        const std::size_t lineFeed = bytes.find('\n');
        if (lineFeed != std::string_view::npos) {
            lineStart = std::min(at + lineFeed + 1, limit);
            return {};
        }
        at += bytes.size();
    }
    lineStart = limit;
    return {};
}

// The first line in [from, limit) that starts with a stamp.
std::error_code FirstStampedLine(CProbeReader& reader, std::uint64_t from, std::uint64_t limit,
                                 std::optional<SStampedLine>& found) {
    found.reset();
    std::uint64_t lineStart = 0;
    if (std::error_code error = NextLineStart(reader, from, limit, lineStart)) {
        return error;
    }
    while (lineStart < limit) {
        std::string_view bytes;
        if (std::error_code error = reader.BytesAt(lineStart, kTimeStampLength, bytes)) {
            return error;
        }
        if (const auto seconds = LineStampSeconds(bytes)) {
            found = SStampedLine{lineStart, *seconds};
            return {};
        }
        if (std::error_code error = NextLineStart(reader, lineStart + 1, limit, lineStart)) {
            return error;
        }
    }
    return {};
}

// The seconds of the log's last stamped line, reading backwards from the end.
std::error_code LastStampSeconds(CProbeReader& reader, std::optional<std::int64_t>& seconds) {
    seconds.reset();
    // Each block looks at the line starts in [low, high); it holds the byte
    // before low, which tells whether low starts a line, and the stamp bytes
    // after high.
    constexpr std::uint64_t kStep = kProbeBlockSize - kTimeStampLength - 1;
    for (std::uint64_t high = reader.Length(); high > 0;) {
        const std::uint64_t low = high > kStep ? high - kStep : 0;
        const std::uint64_t first = low == 0 ? 0 : low - 1;
        std::string_view bytes;
        if (std::error_code error = reader.BytesAt(
                first, static_cast<std::size_t>(high - first) + kTimeStampLength, bytes)) {
            return error;
        }
        for (std::uint64_t at = std::min(high, first + bytes.size()); at-- > low;) {
            if (at == 0 || bytes[at - 1 - first] == '\n') {
                seconds = LineStampSeconds(bytes.substr(at - first));
                if (seconds) {
                    return {};
                }
            }
        }
        high = low;
    }
    return {};
}

// The binary search over stamped lines for a target in seconds.
std::error_code FindStartAt(CProbeReader& reader, std::int64_t target, std::uint64_t& start) {
    const std::uint64_t length = reader.Length();
    // Found so far: a stamped line before the target that starts just before
    // afterEarly (0: none yet), and one at or after it that starts at late
    // (length: none yet). No stamped line starts in [limit, late).
    std::uint64_t afterEarly = 0;
    std::uint64_t late = length;
    std::uint64_t limit = length;
    while (afterEarly < limit) {
        const std::uint64_t middle = afterEarly + (limit - afterEarly) / 2;
        std::optional<SStampedLine> probe;
        if (std::error_code error = FirstStampedLine(reader, middle, limit, probe)) {
            return error;
        }
        if (probe && probe->m_nSeconds < target) {
            afterEarly = probe->m_nStart + 1;
        } else {
            // None in [middle, limit), or the first there is late enough.
            if (probe) {
                late = probe->m_nStart;
            }
            limit = middle;
        }
    }
    // No stamped line starts between the early line and the late one.
    start = afterEarly == 0 && late < length ? 0 : late;
    return {};
}

} // namespace

std::error_code FindSinceStart(const CLogFile& file, std::uint64_t length, const SSinceTime& since,
                               std::uint64_t& start) {
    CProbeReader reader(file, length);
    std::int64_t target = since.m_nSeconds;
    if (since.m_bBackFromLastStamp) {
        std::optional<std::int64_t> last;
        if (std::error_code error = LastStampSeconds(reader, last)) {
            return error;
        }
        if (!last) {
            start = length;
            return {};
        }
        target = *last - since.m_nSeconds;
    }
    return FindStartAt(reader, target, start);
}
