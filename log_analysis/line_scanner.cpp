#include "line_scanner.h"

#include "line_cuts.h"
#include "log_file.h"
#include "marker_search.h"

#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace {

// The last LF in [begin, end), or null.
const char* FindLastLineFeed(const char* begin, const char* end) {
    for (const char* p = end; p > begin; --p) {
        if (p[-1] == '\n') {
            return p - 1;
        }
    }
    return nullptr;
}

// Room for the current line when it is longer than the buffer: double it, or
// fail when memory runs out, so that a crashed game's gigabyte of NUL bytes
// ends the reading instead of the process.
std::error_code Grow(std::unique_ptr<char[]>& buffer, std::size_t& capacity, std::size_t fill) {
    if (capacity > std::numeric_limits<std::size_t>::max() / 2) {
        return std::make_error_code(std::errc::not_enough_memory);
    }
    std::unique_ptr<char[]> larger(new (std::nothrow) char[capacity * 2]);
    if (!larger) {
        return std::make_error_code(std::errc::not_enough_memory);
    }
    std::memcpy(larger.get(), buffer.get(), fill);
    buffer = std::move(larger);
    capacity *= 2;
    return {};
}

} // namespace

CLineScanner::CLineScanner(CScanHost& owner, SParseState& state, std::uint64_t readWindow)
    : m_owner(owner), m_state(state), m_progress(readWindow) {}

std::error_code CLineScanner::Run(CLogFile& file) {
    std::size_t capacity = kReadBlockSize;
    auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    std::size_t begin = 0; // the first byte not yet handed on; always a line start
    std::size_t fill = 0;
    bool atEnd = false;
    std::error_code readError;
    while (!atEnd) {
        if (begin > 0) {
            std::memmove(buffer.get(), buffer.get() + begin, fill - begin);
            fill -= begin;
            begin = 0;
        }
        if (fill == capacity) {
            if (std::error_code error = Grow(buffer, capacity, fill)) {
                return error;
            }
        }
        std::size_t got = 0;
        readError = file.Read(buffer.get() + fill, capacity - fill, got);
        const char* fresh = buffer.get() + fill;
        SReadBytes read{fresh, 0};
        if (readError || got == 0) {
            atEnd = true;
        } else {
            read = ScanReadBytes(fresh, fresh + got, fill > 0 && fresh[-1] == '\r');
            if (read.m_pFileEnd != fresh + got) {
                got = static_cast<std::size_t>(read.m_pFileEnd - fresh);
                atEnd = true;
            }
        }
        fill += got;

        // What was held before holds no LF: only the fresh bytes can end lines,
        // and only theirs count as bare. At the end a last line without LF is
        // complete too.
        const char* first = buffer.get();
        const char* last = first + fill;
        const char* lastLineFeed = FindLastLineFeed(fresh, last);
        const char* linesEnd = atEnd ? last : lastLineFeed ? lastLineFeed + 1 : first;
        if (ScanLines(first, linesEnd, read.m_nBareLineFeeds)) {
            break;
        }
        begin = static_cast<std::size_t>(linesEnd - first);
    }
    return readError;
}

bool CLineScanner::ScanLines(const char* begin, const char* end, std::uint64_t bareLineFeeds) {
    // Most blocks cannot move the figure at all: then their lines need no
    // counting one by one, and the block's total is taken at its end.
    const std::uint64_t consumedAtEnd = m_nConsumed + ProgressCount(begin, end, bareLineFeeds);
    m_bCounting = m_progress.WouldGrow(consumedAtEnd);
    const char* p = begin;
    while (p < end) {
        const SMarkedLine marked = NextMarkedLine(p, end);
        SkipPlainLines(p, marked.m_pStart);
        // Only a line that can change the parse state needs a cancel test
        // before it; the one after the last line of the block is here too.
        if (Cancelled()) {
            return true;
        }
        if (marked.m_pStart == end) {
            break;
        }
        ParseLogLine(m_owner, marked.m_line.m_text, m_state);
        CountLine(marked.m_line.m_text.size());
        if (Cancelled()) {
            return true;
        }
        p = marked.m_line.m_pNext;
    }
    m_nConsumed = consumedAtEnd;
    return false;
}

std::uint64_t CLineScanner::ProgressCount(const char* begin, const char* end,
                                          std::uint64_t bareLineFeeds) {
    if (begin == end) {
        return 0;
    }
    // Length + 2 per line: CR LF lines count their bytes, LF lines one more,
    // and a last line without LF two more.
    return static_cast<std::uint64_t>(end - begin) + bareLineFeeds + (end[-1] == '\n' ? 0 : 2);
}

void CLineScanner::SkipPlainLines(const char* begin, const char* end) {
    if (!m_bCounting || begin == end) {
        return;
    }
    const std::uint64_t counted = ProgressCount(begin, end, CountBareLineFeeds(begin, end));
    if (!m_progress.WouldGrow(m_nConsumed + counted)) {
        m_nConsumed += counted;
        return;
    }
    // The figure grows somewhere in here: walk the lines to send it exactly
    // where a line-by-line loop would.
    for (const char* p = begin; p < end;) {
        const SLine line = NextLine(p, end);
        CountLine(line.m_text.size());
        p = line.m_pNext;
    }
}

void CLineScanner::CountLine(std::uint64_t length) {
    if (!m_bCounting) {
        return;
    }
    m_nConsumed += length + 2;
    if (m_progress.Update(m_nConsumed) && m_owner.m_bClosing == 0) {
        m_owner.SetProgressPos(m_progress.LastPercent());
    }
}

bool CLineScanner::Cancelled() const {
    return m_owner.m_bCancel == 1;
}
