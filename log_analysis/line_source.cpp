#include "line_source.h"

#include "line_cuts.h"
#include "log_file.h"
#include "marker_search.h"
#include "read_ahead.h"

#include <cstring>
#include <limits>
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

} // namespace

CLineSource::CLineSource(CScanSink& sink, const SReportOptions& options, SParseState& state,
                         const CCancelFlag& bCancel)
    : m_sink(sink), m_options(options), m_state(state), m_bCancel(bCancel),
      m_pBuffer(std::make_unique_for_overwrite<char[]>(kReadBlockSize)),
      m_nCapacity(kReadBlockSize) {}

void CLineSource::StartProgress(std::uint64_t readWindow) {
    m_progress = CProgressMeter(readWindow);
    m_bProgress = true;
    m_nConsumed = 0;
}

std::error_code CLineSource::ReadAvailable(CLogFile& file, std::uint64_t& bytesRead) {
    bytesRead = 0;
    // The read ahead lives for this call at most: whenever the caller has the
    // file, its read position is right after the bytes handed on.
    std::optional<CReadAhead> readAhead;
    const std::error_code error = ReadBlocks(file, readAhead, bytesRead);
    const std::error_code stopError = readAhead ? readAhead->Stop() : std::error_code{};
    return error ? error : stopError;
}

std::error_code CLineSource::ReadBlocks(CLogFile& file, std::optional<CReadAhead>& readAhead,
                                        std::uint64_t& bytesRead) {
    while (!Cancelled()) {
        if (std::error_code error = MakeRoom()) {
            return error;
        }
        char* const fresh = m_pBuffer.get() + m_nFill;
        const std::size_t room = m_nCapacity - m_nFill;
        std::size_t got = 0;
        if (std::error_code error =
                readAhead ? readAhead->Read(fresh, room, got) : file.Read(fresh, room, got)) {
            return error;
        }
        if (got == 0) {
            if (!readAhead) {
                return {};
            }
            // The reader met the end while the scan was still behind it: read
            // once more now, for lines appended meanwhile.
            const std::error_code error = readAhead->Stop();
            readAhead.reset();
            if (error) {
                return error;
            }
            continue;
        }
        bytesRead += got;
        // A short read is most likely the end, as in a follow; a full one
        // means the log goes on: read on ahead while this block is scanned.
        // Not before it is scanned, so that the read position never runs
        // ahead of the lines of a log that fits one read.
        const bool goesOn = !readAhead && got == room;
        if (m_bFileEnded) {
            continue;
        }
        const SReadBytes read = ScanReadBytes(fresh, fresh + got, m_nFill > 0 && fresh[-1] == '\r');
        const bool endMark = read.m_pFileEnd != fresh + got;
        m_nFill += static_cast<std::size_t>(read.m_pFileEnd - fresh);

        // What was held before holds no LF: only the fresh bytes can end lines,
        // and only theirs count as bare. Ctrl-Z ends the last line too.
        const char* first = m_pBuffer.get() + m_nBegin;
        const char* last = m_pBuffer.get() + m_nFill;
        const char* lastLineFeed = FindLastLineFeed(fresh, last);
        const char* linesEnd = endMark ? last : lastLineFeed ? lastLineFeed + 1 : first;
        if (ScanLines(first, linesEnd, read.m_nBareLineFeeds)) {
            return {};
        }
        m_nBegin = static_cast<std::size_t>(linesEnd - m_pBuffer.get());
        if (endMark) {
            m_bFileEnded = true;
            return {}; // a scan ends here; a follow passes over the rest
        }
        if (goesOn) {
            readAhead.emplace(file);
        }
    }
    return {};
}

void CLineSource::EndOfFile() {
    const char* first = m_pBuffer.get() + m_nBegin;
    const char* last = m_pBuffer.get() + m_nFill;
    // A held line holds no LF.
    if (first != last && !Cancelled()) {
        ScanLines(first, last, 0);
    }
    m_nBegin = 0;
    m_nFill = 0;
    m_bFileEnded = false;
}

std::error_code CLineSource::MakeRoom() {
    if (m_nBegin > 0) {
        std::memmove(m_pBuffer.get(), m_pBuffer.get() + m_nBegin, m_nFill - m_nBegin);
        m_nFill -= m_nBegin;
        m_nBegin = 0;
    }
    if (m_bFileEnded) {
        m_nFill = 0; // what comes after a Ctrl-Z is read only to be passed over
    }
    if (m_nFill < m_nCapacity) {
        return {};
    }
    // The held line fills the buffer: double it, or give the line up when
    // memory runs out, so that a crashed game's gigabyte of NUL bytes ends the
    // reading instead of the process.
    std::unique_ptr<char[]> larger;
    if (m_nCapacity <= std::numeric_limits<std::size_t>::max() / 2) {
        larger.reset(new (std::nothrow) char[m_nCapacity * 2]);
    }
    if (!larger) {
        m_nFill = 0;
        return std::make_error_code(std::errc::not_enough_memory);
    }
    std::memcpy(larger.get(), m_pBuffer.get(), m_nFill);
    m_pBuffer = std::move(larger);
    m_nCapacity *= 2;
    return {};
}

bool CLineSource::ScanLines(const char* begin, const char* end, std::uint64_t bareLineFeeds) {
    // Most blocks cannot move the figure at all: then their lines need no
    // counting one by one, and the block's total is taken at its end.
    const std::uint64_t consumedAtEnd = m_nConsumed + ProgressCount(begin, end, bareLineFeeds);
    m_bCounting = m_bProgress && m_progress.WouldGrow(consumedAtEnd);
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
        ParseLogLine(m_sink, m_options, marked.m_line.m_text, m_state);
        CountLine(marked.m_line.m_text.size());
        if (Cancelled()) {
            return true;
        }
        p = marked.m_line.m_pNext;
    }
    m_nConsumed = consumedAtEnd;
    return false;
}

std::uint64_t CLineSource::ProgressCount(const char* begin, const char* end,
                                         std::uint64_t bareLineFeeds) {
    if (begin == end) {
        return 0;
    }
    // Length + 2 per line: CR LF lines count their bytes, LF lines one more,
    // and a last line without LF two more.
    return static_cast<std::uint64_t>(end - begin) + bareLineFeeds + (end[-1] == '\n' ? 0 : 2);
}

void CLineSource::SkipPlainLines(const char* begin, const char* end) {
    if (!m_bCounting || begin == end) {
        return;
    }
    const std::uint64_t counted = ProgressCount(begin, end, CountBareLineFeeds(begin, end));
    if (!m_progress.WouldGrow(m_nConsumed + counted)) {
        m_nConsumed += counted;
        return;
    }
    // The figure grows somewhere in here: walk the lines to send it exactly
    // where a line-by-line loop would, which also stops at a cancel that came
    // while the figure was shown.
    for (const char* p = begin; p < end && !Cancelled();) {
        const SLine line = NextLine(p, end);
        CountLine(line.m_text.size());
        p = line.m_pNext;
    }
}

void CLineSource::CountLine(std::uint64_t length) {
    if (!m_bCounting) {
        return;
    }
    m_nConsumed += length + 2;
    if (m_progress.Update(m_nConsumed)) {
        m_sink.OnProgress(m_progress.LastPercent());
    }
}
