#include "line_buffer.h"

#include "byte_scan.h"

#include <cstring>
#include <limits>
#include <new>

namespace {

// Room for the usual unfinished line, and for a block's worth after one doubling.
constexpr std::size_t kFirstCapacity = 128 * 1024;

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

std::error_code CLineBuffer::Cut(std::string_view bytes, std::uint64_t offset, bool& bFileEndMet,
                                 SCut& cut) {
    bFileEndMet = false;
    if (m_bFileEnded) {
        return {}; // what comes after a Ctrl-Z is read only to be passed over
    }
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const bool afterCarriageReturn = m_nHeld > 0 && m_pHeld[m_nHeld - 1] == '\r';
    const SFileEndAndBareLineFeeds read = ScanReadBytes(begin, end, afterCarriageReturn);
    m_bFileEnded = bFileEndMet = read.m_pFileEnd != end;

    // The held line holds no LF: only these bytes can end lines. Ctrl-Z ends
    // the last line too.
    const char* lastLineFeed = FindLastLineFeed(begin, read.m_pFileEnd);
    const char* linesEnd = m_bFileEnded ? read.m_pFileEnd : lastLineFeed ? lastLineFeed + 1 : begin;
    cut.m_tail = std::string_view(linesEnd, static_cast<std::size_t>(read.m_pFileEnd - linesEnd));
    if (m_nHeld == 0 || (linesEnd == begin && !m_bFileEnded)) {
        cut.m_freshRun = {begin, linesEnd, read.m_nBareLineFeeds, offset};
        return {};
    }
    // The held line goes on up to the first LF, or to the Ctrl-Z.
    const auto* firstLineFeed = static_cast<const char*>(
        std::memchr(begin, '\n', static_cast<std::size_t>(linesEnd - begin)));
    const char* headEnd = firstLineFeed != nullptr ? firstLineFeed + 1 : linesEnd;
    const bool bareHeadLineFeed =
        firstLineFeed != nullptr &&
        !(firstLineFeed == begin ? afterCarriageReturn : firstLineFeed[-1] == '\r');
    if (std::error_code error =
            Hold(std::string_view(begin, static_cast<std::size_t>(headEnd - begin)), offset)) {
        return error;
    }
    const std::uint64_t heldBare = bareHeadLineFeed ? 1 : 0;
    cut.m_heldRun = {m_pHeld.get(), m_pHeld.get() + m_nHeld, heldBare, m_nHeldOffset};
    cut.m_freshRun = {headEnd, linesEnd, read.m_nBareLineFeeds - heldBare,
                      offset + static_cast<std::uint64_t>(headEnd - begin)};
    return {};
}

std::error_code CLineBuffer::Hold(std::string_view bytes, std::uint64_t offset) {
    if (m_nHeld == 0) {
        m_nHeldOffset = offset;
    }
    if (m_nHeld + bytes.size() > m_nCapacity) {
        // Double, or give the line up when memory runs out, so that a crashed
        // game's gigabyte of NUL bytes ends the reading instead of the process.
        std::size_t capacity = m_nCapacity == 0 ? kFirstCapacity : m_nCapacity;
        while (capacity < m_nHeld + bytes.size() &&
               capacity <= std::numeric_limits<std::size_t>::max() / 2) {
            capacity *= 2;
        }
        std::unique_ptr<char[]> larger;
        if (capacity >= m_nHeld + bytes.size()) {
            larger.reset(new (std::nothrow) char[capacity]);
        }
        if (!larger) {
            m_nHeld = 0;
            return std::make_error_code(std::errc::not_enough_memory);
        }
        if (m_nHeld > 0) {
            std::memcpy(larger.get(), m_pHeld.get(), m_nHeld);
        }
        m_pHeld = std::move(larger);
        m_nCapacity = capacity;
    }
    if (!bytes.empty()) {
        std::memcpy(m_pHeld.get() + m_nHeld, bytes.data(), bytes.size());
        m_nHeld += bytes.size();
    }
    return {};
}

SLineRun CLineBuffer::UnfinishedLine() const {
    return {m_pHeld.get(), m_pHeld.get() + m_nHeld, 0, m_nHeldOffset};
}

void CLineBuffer::StartNewFile() {
    m_nHeld = 0;
    m_bFileEnded = false;
}
