/*
 * Pulls a log's lines out of blocks of bytes as views, and copies only a line that is not whole
 * within one block. Next cuts m_block at its LFs, calls Refill when none is left and NextFile when
 * the file is over, which ends the log or opens the archive's next entry. Between calls of Next, a
 * caller can take whole runs of lines from the same m_block through LinesAtHand, TakeAtHand and
 * HandOutAtHand. Whatever moves m_block's start must clear m_bLineFeedSought, or a stale LF would
 * be used.
 */
#include "log_lines.h"

#include "byte_reader.h"
#include "byte_scan.h"
#include "time_stamp.h"

#include <cstring>

namespace {

std::string_view TextOf(std::string_view raw) {
    if (raw.empty() || raw.back() != '\n') {
        return raw; // a last line without LF keeps even a CR
    }
    raw.remove_suffix(1);
    if (!raw.empty() && raw.back() == '\r') {
        raw.remove_suffix(1);
    }
    return raw;
}

} // namespace

std::error_code CLogLines::Open(const std::filesystem::path& path, const CReadWindow& window) {
    if (std::error_code error = OpenLogAt(path, window, m_opened)) {
        return error;
    }
    if (!m_opened.m_pArchive) {
        m_pBytes = std::make_unique<CByteReader>(*m_opened.m_pFile);
        m_nOffset = m_opened.m_span.m_nOffset;
        return {};
    }
    m_nEntry = m_opened.m_archiveStart.m_nEntry;
    m_nOffset = m_opened.m_archiveStart.m_nOffset;
    return OpenEntry();
}

// Running out of entries is the normal end of an archive: it sets m_bEnded, which stops the loop
// in Next, and is no error.
std::error_code CLogLines::OpenEntry() {
    if (m_nEntry >= m_opened.m_pArchive->EntryCount()) {
        m_bEnded = true;
        return {};
    }
    std::unique_ptr<CArchiveEntryBytes> entry;
    if (std::error_code error = m_opened.m_pArchive->OpenEntry(m_nEntry, entry)) {
        return error;
    }
    m_pBytes = std::move(entry);
    return {};
}

bool CLogLines::WillRefill() {
    // The next call clears m_carry or changes files here, which ends the views handed out,
    // whatever LFs m_block still holds.
    if (m_bCarryHanded || m_bFileOver) {
        return true;
    }
    SeekLineFeed();
    return m_pLineFeed == nullptr;
}

bool CLogLines::LinesAtHand(std::string_view& lines, std::optional<std::int64_t>& lastStamp) {
    if (m_bCarryHanded || m_bFileOver) {
        return false;
    }
    // Sought once per block: m_block only loses bytes at its front, so the end pointer and the
    // stamp hold until Refill or NextFile.
    if (!m_bBlockEndSought) {
        m_bBlockEndSought = true;
        const std::size_t lastLineFeed = m_block.rfind('\n');
        m_pBlockLinesEnd = nullptr;
        if (lastLineFeed != std::string_view::npos) {
            m_pBlockLinesEnd = m_block.data() + lastLineFeed + 1;
            // In "ab\ncd\nef" the last LF is at 5 and the one before at 2, so the last whole line
            // starts at 3. With the last LF at 0, 0 - 1 would wrap round to npos and the search
            // would find that same LF again.
            const std::size_t before =
                lastLineFeed == 0 ? std::string_view::npos : m_block.rfind('\n', lastLineFeed - 1);
            const std::size_t lastStart = before == std::string_view::npos ? 0 : before + 1;
            m_blockLastStamp = LineStampSeconds(m_block.substr(lastStart));
        }
    }
    // Once the last whole line is taken, m_block starts at this end and holds at most an
    // unfinished line, which is left to Next.
    if (m_pBlockLinesEnd == nullptr || m_pBlockLinesEnd <= m_block.data()) {
        return false;
    }
    lines = std::string_view(m_block.data(),
                             static_cast<std::size_t>(m_pBlockLinesEnd - m_block.data()));
    lastStamp = m_blockLastStamp;
    return true;
}

std::uint64_t CLogLines::BareLineFeedsAtHand(const char* begin, const char* end) const {
    return m_bBlockHasBareLineFeeds ? CountBareLineFeeds(begin, end) : 0;
}

// size must end just after an LF within what LinesAtHand gave; otherwise the next line would start
// in the middle of one.
void CLogLines::TakeAtHand(std::size_t size) {
    m_block.remove_prefix(size);
    m_bLineFeedSought = false;
}

void CLogLines::HandOutAtHand(std::size_t size, SLogLine& line) {
    const std::string_view raw = m_block.substr(0, size);
    TakeAtHand(size);
    line = {raw, TextOf(raw)};
}

void CLogLines::SeekLineFeed() {
    if (!m_bLineFeedSought) {
        // memchr must not see the null of an empty view.
        m_pLineFeed =
            m_block.empty()
                ? nullptr
                : static_cast<const char*>(std::memchr(m_block.data(), '\n', m_block.size()));
        m_bLineFeedSought = true;
    }
}

std::error_code CLogLines::Refill() {
    std::string_view bytes;
    if (std::error_code error = m_pBytes->BytesAt(m_nOffset, bytes)) {
        return error;
    }
    m_nOffset += bytes.size();
    const char* const end = bytes.data() + bytes.size();
    const SFileEndAndBareLineFeeds read = ScanReadBytes(bytes.data(), end, false);
    // Nothing read means the end of the file, and a file end short of the block's end means a
    // Ctrl-Z. Either way Next then finishes the file instead of reading on.
    m_bFileEnds = bytes.empty() || read.m_pFileEnd != end;
    m_block = bytes.substr(0, static_cast<std::size_t>(read.m_pFileEnd - bytes.data()));
    // An LF right after a CR that ended the block before counts here too:
    // then the block's lines are counted as they are passed over.
    m_bBlockHasBareLineFeeds = read.m_nBareLineFeeds != 0;
    m_bLineFeedSought = false;
    m_bBlockEndSought = false;
    return {};
}

std::error_code CLogLines::NextFile() {
    m_block = {};
    m_bLineFeedSought = false;
    m_bBlockEndSought = false;
    // Cleared before the next entry opens; left set, it would make Next take that entry for over
    // before its first read.
    m_bFileEnds = false;
    m_pBytes.reset();
    if (!m_opened.m_pArchive) {
        m_bEnded = true;
        return {};
    }
    ++m_nEntry;
    m_nOffset = 0;
    return OpenEntry();
}

std::error_code CLogLines::Next(bool& bLine, SLogLine& line) {
    bLine = false;
    // The line handed out last may be a view of m_carry, so clearing it and leaving its file wait
    // until this call.
    if (m_bCarryHanded) {
        m_carry.clear();
        m_bCarryHanded = false;
    }
    if (m_bFileOver) {
        m_bFileOver = false;
        if (std::error_code error = NextFile()) {
            return error;
        }
    }
    while (!m_bEnded) {
        SeekLineFeed();
        if (m_pLineFeed != nullptr) {
            std::string_view raw(m_block.data(),
                                 static_cast<std::size_t>(m_pLineFeed - m_block.data()) + 1);
            m_block.remove_prefix(raw.size());
            m_bLineFeedSought = false;
            // The line began in an earlier block: with "ab" carried and "c\r\n" found here,
            // m_carry becomes "abc\r\n" and the text "abc". A CR and LF split between two blocks
            // are joined the same way.
            if (!m_carry.empty()) {
                m_carry += raw;
                raw = m_carry;
                m_bCarryHanded = true;
            }
            line = {raw, TextOf(raw)};
            bLine = true;
            return {};
        }
        // No LF is left, so the rest is the start of a line. It is copied before Refill, after
        // which the old block's bytes may no longer be used.
        m_carry += m_block;
        m_block = {};
        if (!m_bFileEnds) {
            if (std::error_code error = Refill()) {
                return error;
            }
            continue;
        }
        // The file is over: its last line, if it has one without an LF, first.
        if (!m_carry.empty()) {
            line = {m_carry, m_carry};
            bLine = true;
            m_bCarryHanded = true;
            m_bFileOver = true;
            return {};
        }
        if (std::error_code error = NextFile()) {
            return error;
        }
    }
    return {};
}
