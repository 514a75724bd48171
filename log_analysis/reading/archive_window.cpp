/*
 * Turns a read window into a starting entry and offset within an archive, plus a size for the
 * progress display. An archive can only be read forward, so each answer costs whole passes: a tail
 * inflates everything to count it, a time scans line starts until one is late enough, and a time
 * counted back from the last stamp needs a full pass before that scan. Each pass opens its entries
 * afresh. With no window to apply, the start is the archive's first byte and nothing is inflated.
 */
#include "archive_window.h"

#include "archive_log.h"
#include "read_window.h"
#include "time_stamp.h"

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Calls onLine with each line's start and the stamp it begins with, if any,
// in the order of the archive, till it returns true.
using CLineVisit =
    std::function<bool(std::size_t entry, std::uint64_t offset, std::optional<std::int64_t> stamp)>;

// Walks one entry's blocks in two states: gathering the head of a line, then skipping to its line
// feed. The head, its offset and the state outlive a block, so a stamp cut by a block's end is
// still put together. bStop is set when onLine has seen enough, which is not an error.
std::error_code VisitEntry(const CArchiveLog& archive, std::size_t entry, const CLineVisit& onLine,
                           bool& bStop) {
    std::unique_ptr<CArchiveEntryBytes> bytes;
    if (std::error_code error = archive.OpenEntry(entry, bytes)) {
        return error;
    }
    std::string head; // the first bytes of the line that starts at headStart
    std::uint64_t headStart = 0;
    bool bInHead = true;
    for (std::uint64_t offset = 0;;) {
        std::string_view block;
        if (std::error_code error = bytes->BytesAt(offset, block)) {
            return error;
        }
        if (block.empty()) {
            break;
        }
        for (std::size_t i = 0; i < block.size();) {
            if (bInHead) {
                // Takes what the stamp still lacks, or what the block still has if that is less.
                const std::size_t want = std::min(kTimeStampLength - head.size(), block.size() - i);
                const void* lineFeed = std::memchr(block.data() + i, '\n', want);
                const std::size_t taken =
                    lineFeed != nullptr ? static_cast<const char*>(lineFeed) - (block.data() + i)
                                        : want;
                head.append(block.data() + i, taken);
                // A line feed found in the head is not consumed: i stays on it, so that the search
                // further down finds it and starts the next line there.
                i += taken;
                if (head.size() == kTimeStampLength || lineFeed != nullptr) {
                    bInHead = false;
                    if (onLine(entry, headStart, LineStampSeconds(head))) {
                        bStop = true;
                        return {};
                    }
                }
                continue;
            }
            const void* lineFeed = std::memchr(block.data() + i, '\n', block.size() - i);
            if (lineFeed == nullptr) {
                // The line goes on in the next block, where the skipping resumes because bInHead
                // is still false.
                break;
            }
            i = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - block.data()) + 1;
            bInHead = true;
            head.clear();
            // Offsets count from the entry's start: in a block at 1000, a line feed at index 41
            // makes i 42 and the next line start at 1042.
            headStart = offset + i;
        }
        offset += block.size();
    }
    // A last line without a line feed and shorter than a stamp is still waiting here. An empty
    // head means that the entry is empty or ended with a line feed, so no line is left.
    if (bInHead && !head.empty()) {
        bStop = onLine(entry, headStart, LineStampSeconds(head));
    }
    return {};
}

// A line never runs from one entry into the next, since each entry starts with an empty head.
std::error_code VisitLines(const CArchiveLog& archive, const CLineVisit& onLine) {
    bool bStop = false;
    for (std::size_t entry = 0; entry < archive.EntryCount() && !bStop; ++entry) {
        if (std::error_code error = VisitEntry(archive, entry, onLine, bStop)) {
            return error;
        }
    }
    return {};
}

// The inflated size of each log of the archive, by inflating it.
std::error_code InflatedSizes(const CArchiveLog& archive, std::vector<std::uint64_t>& sizes) {
    // Counted, not taken from ClaimedSize, which for gzip wraps at 4 GiB and would put the tail in
    // the wrong place. Reading to the end also brings up any damage before the scan starts.
    sizes.clear();
    for (std::size_t entry = 0; entry < archive.EntryCount(); ++entry) {
        std::unique_ptr<CArchiveEntryBytes> bytes;
        if (std::error_code error = archive.OpenEntry(entry, bytes)) {
            return error;
        }
        std::uint64_t size = 0;
        // size grows after each block, so the next request is for the byte just past it.
        for (std::string_view block;; size += block.size()) {
            if (std::error_code error = bytes->BytesAt(size, block)) {
                return error;
            }
            if (block.empty()) {
                break;
            }
        }
        sizes.push_back(size);
    }
    return {};
}

std::uint64_t ClaimedSizeFrom(const CArchiveLog& archive, const SArchiveStart& start) {
    std::uint64_t size = 0;
    for (std::size_t entry = start.m_nEntry; entry < archive.EntryCount(); ++entry) {
        size += archive.ClaimedSize(entry);
    }
    // Claims of 500 and 300 with a start at offset 200 of the first give 600. A claim may be
    // smaller than the real offset, and the unsigned difference would then wrap to a huge number,
    // so it becomes 0.
    return size > start.m_nOffset ? size - start.m_nOffset : 0;
}

std::error_code FindTailStart(const CArchiveLog& archive, const SLastMegabytes& last,
                              SArchiveStart& start) {
    std::vector<std::uint64_t> sizes;
    if (std::error_code error = InflatedSizes(archive, sizes)) {
        return error;
    }
    std::uint64_t total = 0;
    for (const std::uint64_t size : sizes) {
        total += size;
    }
    // The entries are treated as one run of bytes laid end to end, and the tail's offset is found
    // in that.
    const SReadSpan span = ReadSpan(total, last, 0);
    start = {0, span.m_nOffset, span.m_nSize};
    // Turns that offset into an entry and a place in it: with sizes 100, 50 and 200, offset 170
    // becomes 70 in the second, then 20 in the third. An offset equal to a size belongs to the
    // next entry's start. The walk stops at the last entry and does not index an empty list.
    while (start.m_nEntry + 1 < sizes.size() && start.m_nOffset >= sizes[start.m_nEntry]) {
        start.m_nOffset -= sizes[start.m_nEntry++];
    }
    return {};
}

// As since_search.h has it for a plain log, read forward: the first line
// stamped at or after the time, or the very start when no stamped line lies
// before it, or the end when no stamp is late enough.
std::error_code FindSinceStart(const CArchiveLog& archive, const SSinceTime& since,
                               SArchiveStart& start) {
    std::int64_t from = since.m_nSeconds;
    if (since.m_bBackFromLastStamp) {
        // The last stamp in the archive's order, which need not be the latest time. Returning
        // false for every line makes this a pass over the whole archive.
        std::optional<std::int64_t> last;
        if (std::error_code error = VisitLines(
                archive, [&last](std::size_t, std::uint64_t, std::optional<std::int64_t> stamp) {
                    if (stamp) {
                        last = stamp;
                    }
                    return false;
                })) {
            return error;
        }
        // With no stamp to count back from, the start is the end: an entry number equal to
        // EntryCount(), with nothing to read.
        if (!last) {
            start = {archive.EntryCount(), 0, 0};
            return {};
        }
        // A last stamp of 5000 and a window of 3600 seconds give 1400.
        from = *last - since.m_nSeconds;
    }
    bool bStampBefore = false;
    // Stands if no line is late enough; the visit below overwrites it otherwise.
    start = {archive.EntryCount(), 0, 0};
    if (std::error_code error = VisitLines(archive, [&](std::size_t entry, std::uint64_t offset,
                                                        std::optional<std::int64_t> stamp) {
            if (!stamp) {
                return false;
            }
            if (*stamp >= from) {
                // If the very first stamp is already late enough, reading starts at the archive's
                // first byte, so that unstamped lines ahead of it are kept. Otherwise it starts at
                // this line.
                start = bStampBefore ? SArchiveStart{entry, offset, 0} : SArchiveStart{};
                return true;
            }
            bStampBefore = true;
            return false;
        })) {
        return error;
    }
    // Past the last entry there is nothing to add up, so the size stays 0.
    if (start.m_nEntry < archive.EntryCount()) {
        start.m_nSize = ClaimedSizeFrom(archive, start);
    }
    return {};
}

} // namespace

std::error_code FindArchiveStart(const CArchiveLog& archive, const CReadWindow& window,
                                 SArchiveStart& start) {
    // Each get_if gives null unless the window holds that type, so at most one of the two searches
    // runs.
    if (const auto* since = std::get_if<SSinceTime>(&window)) {
        return FindSinceStart(archive, *since, start);
    }
    const auto* last = std::get_if<SLastMegabytes>(&window);
    // A tail of 0 megabytes means no limit: it falls through to the whole archive.
    if (last != nullptr && last->m_nMegabytes > 0) {
        return FindTailStart(archive, *last, start);
    }
    start = {};
    start.m_nSize = ClaimedSizeFrom(archive, start);
    return {};
}
