/*
 * Tells gzip and zip files from plain ones by their first bytes, lists the logs inside and streams
 * each one inflated. CArchiveLog::Open fills the entry list and keeps a pointer to the file, so
 * the file must outlive it; OpenEntry then makes a fresh forward stream for one entry. That stream
 * pulls blocks through NextBlock till one covers the offset asked for, and an empty block leads to
 * the end checks.
 */
#include "archive_log.h"

#include "archive_error.h"
#include "log_file.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned char kGzipMagic[] = {0x1f, 0x8b};
constexpr unsigned char kZipMagic[] = {0x50, 0x4b, 0x03, 0x04};
// An empty zip is its end record alone.
constexpr unsigned char kEmptyZipMagic[] = {0x50, 0x4b, 0x05, 0x06};
// A gzip file's last four bytes: its (last member's) inflated length.
constexpr std::size_t kGzipTrailerSize = 4;

template <std::size_t N>
bool StartsWith(const unsigned char* bytes, std::size_t count, const unsigned char (&magic)[N]) {
    // The count is tested first, so a file of three bytes cannot match a four-byte magic.
    return count >= N && std::memcmp(bytes, magic, N) == 0;
}

} // namespace

EArchiveKind ArchiveKindOf(const CLogFile& file) {
    unsigned char head[4] = {};
    std::size_t got = 0;
    if (file.ReadAt(0, reinterpret_cast<char*>(head), sizeof head, got)) {
        return EArchiveKind::kNone;
    }
    if (StartsWith(head, got, kGzipMagic)) {
        return EArchiveKind::kGzip;
    }
    if (StartsWith(head, got, kZipMagic) || StartsWith(head, got, kEmptyZipMagic)) {
        return EArchiveKind::kZip;
    }
    return EArchiveKind::kNone;
}

CArchiveEntryBytes::CArchiveEntryBytes(const CLogFile& file, std::uint64_t from, std::uint64_t to,
                                       ECompression compression, std::optional<SZipEntry> checks)
    : m_stream(file, from, to, compression), m_checks(std::move(checks)) {}

// The first call has offset 0 and an empty block at 0, so it inflates at once. With blocks of 100
// bytes, offset 150 passes over the first and returns the second from its byte 50 on.
std::error_code CArchiveEntryBytes::BytesAt(std::uint64_t offset, std::string_view& bytes) {
    bytes = {};
    while (offset >= m_nBlockStart + m_block.size()) {
        if (std::error_code error = NextBlock()) {
            return error;
        }
        // A caller that stops before this point never has the entry's size and CRC checked.
        if (m_block.empty()) {
            return CheckEnd();
        }
    }
    // Forward only: an offset before the block held is not asked for.
    if (offset < m_nBlockStart) {
        return std::make_error_code(std::errc::invalid_seek);
    }
    bytes = m_block.substr(static_cast<std::size_t>(offset - m_nBlockStart));
    return {};
}

std::error_code CArchiveEntryBytes::NextBlock() {
    // Moved on before m_block is replaced. After the last, empty block it equals the whole
    // inflated length, which CheckEnd relies on.
    m_nBlockStart += m_block.size();
    if (std::error_code error = m_stream.Next(m_block)) {
        m_block = {};
        return error;
    }
    // A bomb whose entry claims little is stopped as soon as it holds more.
    if (m_checks && m_nBlockStart + m_block.size() > m_checks->m_nSize) {
        m_block = {};
        return MakeArchiveError(EArchiveError::kZipEntryLong);
    }
    return {};
}

std::error_code CArchiveEntryBytes::CheckEnd() const {
    if (!m_checks) {
        return {};
    }
    // Only a shortfall is left to test, since NextBlock has already refused an excess.
    if (m_nBlockStart < m_checks->m_nSize) {
        return MakeArchiveError(EArchiveError::kZipEntryShort);
    }
    if (m_stream.Crc() != m_checks->m_nCrc) {
        return MakeArchiveError(EArchiveError::kBadZipChecksum);
    }
    return {};
}

std::error_code CArchiveLog::Open(const CLogFile& file, EArchiveKind kind) {
    m_pFile = &file;
    m_kind = kind;
    if (std::error_code error = file.Length(m_nLength)) {
        return error;
    }
    if (kind == EArchiveKind::kZip) {
        return ReadZipDirectory(file, m_nLength, m_entries);
    }
    SZipEntry whole;
    whole.m_nCompressedSize = m_nLength;
    unsigned char trailer[kGzipTrailerSize] = {};
    std::size_t got = 0;
    // A file too short for a trailer, or a failed read of it, does not fail Open: the claimed size
    // just stays at its default.
    if (m_nLength >= kGzipTrailerSize &&
        !file.ReadAt(m_nLength - kGzipTrailerSize, reinterpret_cast<char*>(trailer),
                     kGzipTrailerSize, got) &&
        got == kGzipTrailerSize) {
        // Lowest byte first: 10 27 00 00 in hex gives 0x2710, or 10000. The top byte is widened
        // before its shift, because in a 32-bit int a value of 0x80 or more would reach the sign
        // bit.
        whole.m_nSize =
            trailer[0] | (trailer[1] << 8) | (trailer[2] << 16) | (std::uint64_t{trailer[3]} << 24);
    }
    m_entries.assign(1, whole);
    return {};
}

std::error_code CArchiveLog::OpenEntry(std::size_t entry,
                                       std::unique_ptr<CArchiveEntryBytes>& bytes) const {
    bytes.reset();
    if (m_kind == EArchiveKind::kGzip) {
        // No size to check against: the trailer's wraps at 4 GiB and covers the last member only,
        // so a sound larger file would be refused.
        bytes = std::make_unique<CArchiveEntryBytes>(*m_pFile, 0, m_nLength, ECompression::kGzip,
                                                     std::nullopt);
        return {};
    }
    // The index is not checked here; entry must be below EntryCount().
    const SZipEntry& zipEntry = m_entries[entry];
    std::uint64_t from = 0;
    ECompression compression = ECompression::kDeflate;
    if (std::error_code error = ZipEntryData(*m_pFile, m_nLength, zipEntry, from, compression)) {
        return error;
    }
    bytes = std::make_unique<CArchiveEntryBytes>(*m_pFile, from, from + zipEntry.m_nCompressedSize,
                                                 compression, zipEntry);
    return {};
}
