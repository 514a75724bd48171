/*
 * Finds a zip archive's file entries and the place of their compressed bytes, without inflating
 * anything. ReadZipDirectory has FindDirectory search the file's tail for the end record, goes
 * through the zip64 records when a 32-bit field is marked full, then loads the whole central
 * directory and walks it entry by entry. ZipEntryData later takes one of those entries and reads
 * its local header to learn where the data begins. Offsets and sizes come from the archive itself,
 * so they are compared with the file's length or the bytes left.
 */
#include "zip_directory.h"

#include "archive_error.h"
#include "log_file.h"

#include <algorithm>
#include <string_view>

namespace {

// The signatures are compared after a little-endian read, so 0x06054b50 stands in the file as the
// bytes 50 4b 05 06.
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kEntrySignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint32_t kZip64EndSignature = 0x06064b50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::size_t kEndLength = 22;
constexpr std::size_t kZip64EndLength = 56;
constexpr std::size_t kZip64LocatorLength = 20;
constexpr std::size_t kEntryLength = 46;
constexpr std::size_t kLocalLength = 30;
// The end record sits in the last bytes, after a comment of up to 64 KiB.
constexpr std::size_t kEndSearch = kEndLength + 0xffff;
// A directory of more than this is no log's archive; reading it would only
// cost memory.
constexpr std::uint64_t kLongestDirectory = 64 * 1024 * 1024;
constexpr std::uint16_t kZip64Extra = 0x0001;
constexpr std::uint32_t kZip64Mark = 0xffffffff;
constexpr std::uint16_t kEncryptedFlag = 0x0001;
constexpr std::uint16_t kMethodStored = 0;
constexpr std::uint16_t kMethodDeflate = 8;

// Goes through unsigned char, as a plain char from 0x80 on may be negative and would spread its
// sign bits over the high byte. Reading byte by byte also works at odd addresses and on any host
// byte order.
std::uint16_t Le16(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}
// The upper half is widened before the shift: a 16-bit value would be promoted to int, where
// 0x8000 << 16 does not fit.
std::uint32_t Le32(const char* p) {
    return Le16(p) | (std::uint32_t{Le16(p + 2)} << 16);
}
std::uint64_t Le64(const char* p) {
    return Le32(p) | (std::uint64_t{Le32(p + 4)} << 32);
}

// Reads exactly count bytes at offset, or says the archive is cut short.
std::error_code ReadExactly(const CLogFile& file, std::uint64_t offset, std::size_t count,
                            std::string& bytes) {
    bytes.resize(count);
    std::size_t done = 0;
    while (done < count) {
        std::size_t got = 0;
        if (std::error_code error =
                file.ReadAt(offset + done, bytes.data() + done, count - done, got)) {
            return error;
        }
        // A read of no bytes leaves done where it was, so without this exit the loop would not
        // end.
        if (got == 0) {
            return MakeArchiveError(EArchiveError::kTruncatedZip);
        }
        done += got;
    }
    return {};
}

// Where the central directory lies, as the end record claims it; FindDirectory and ReadZip64End
// fill it unchecked, and ReadZipDirectory tests offset and size before using them.
struct SDirectoryPlace {
    std::uint64_t m_nOffset = 0;
    std::uint64_t m_nSize = 0;
    std::uint64_t m_nEntries = 0;
};

// The zip64 end record that the locator before the end record points to.
std::error_code ReadZip64End(const CLogFile& file, std::uint64_t endAt, SDirectoryPlace& place) {
    std::string locator;
    // The length test comes first, so that the subtraction in the read cannot wrap below zero. A
    // failed read is reported as a bad directory too, whatever its own error was.
    if (endAt < kZip64LocatorLength ||
        ReadExactly(file, endAt - kZip64LocatorLength, kZip64LocatorLength, locator) ||
        Le32(locator.data()) != kZip64LocatorSignature) {
        return MakeArchiveError(EArchiveError::kBadZipDirectory);
    }
    std::string record;
    if (std::error_code error =
            ReadExactly(file, Le64(locator.data() + 8), kZip64EndLength, record)) {
        return error;
    }
    if (Le32(record.data()) != kZip64EndSignature) {
        return MakeArchiveError(EArchiveError::kBadZipDirectory);
    }
    place.m_nEntries = Le64(record.data() + 32);
    place.m_nSize = Le64(record.data() + 40);
    place.m_nOffset = Le64(record.data() + 48);
    return {};
}

std::error_code FindDirectory(const CLogFile& file, std::uint64_t length, SDirectoryPlace& place) {
    const std::uint64_t searchFrom = length > kEndSearch ? length - kEndSearch : 0;
    std::string tail;
    if (std::error_code error =
            ReadExactly(file, searchFrom, static_cast<std::size_t>(length - searchFrom), tail)) {
        return error;
    }
    // The last end signature: a comment may hold an earlier one.
    for (std::size_t at = tail.size() >= kEndLength ? tail.size() - kEndLength + 1 : 0; at-- > 0;) {
        // The search starts 22 bytes before the tail's end, so the whole fixed record can be read
        // at any hit. A tail of exactly 22 bytes is tried at 0 alone; a shorter one is not tried.
        if (Le32(tail.data() + at) != kEndSignature) {
            continue;
        }
        const char* end = tail.data() + at;
        place.m_nEntries = Le16(end + 10);
        place.m_nSize = Le32(end + 12);
        place.m_nOffset = Le32(end + 16);
        if (place.m_nOffset == kZip64Mark || place.m_nSize == kZip64Mark) {
            // at counts from the tail's start; adding searchFrom makes it an offset in the file,
            // which the locator's place is reckoned from.
            return ReadZip64End(file, searchFrom + at, place);
        }
        return {};
    }
    // Without its end record, the archive lost its last bytes.
    return MakeArchiveError(EArchiveError::kTruncatedZip);
}

// A zip64 extra field gives the sizes and offset that the entry marks as too
// large for 32 bits, in this order.
bool ReadZip64Sizes(std::string_view extra, SZipEntry& entry, bool bSize, bool bCompressed,
                    bool bOffset) {
    while (extra.size() >= 4) {
        const std::uint16_t id = Le16(extra.data());
        const std::uint16_t size = Le16(extra.data() + 2);
        // The loop has made sure of the 4 header bytes, so this subtraction cannot wrap.
        if (extra.size() - 4 < size) {
            return false;
        }
        std::string_view field = extra.substr(4, size);
        if (id == kZip64Extra) {
            for (auto [bWanted, pValue] : {std::pair{bSize, &entry.m_nSize},
                                           std::pair{bCompressed, &entry.m_nCompressedSize},
                                           std::pair{bOffset, &entry.m_nLocalHeader}}) {
                // A value that was not marked takes no room in the field. With only the compressed
                // size and offset marked, they are read from bytes 0 to 7 and 8 to 15.
                if (!bWanted) {
                    continue;
                }
                if (field.size() < 8) {
                    return false;
                }
                *pValue = Le64(field.data());
                field.remove_prefix(8);
            }
            return true;
        }
        extra.remove_prefix(4 + size);
    }
    // Without a zip64 field the entry is good only if its 32-bit values were all real ones.
    return !bSize && !bCompressed && !bOffset;
}

} // namespace

std::error_code ReadZipDirectory(const CLogFile& file, std::uint64_t length,
                                 std::vector<SZipEntry>& entries) {
    entries.clear();
    SDirectoryPlace place;
    if (std::error_code error = FindDirectory(file, length, place)) {
        return error;
    }
    // Testing the offset first keeps length - offset from wrapping, and subtracting avoids a sum
    // that could overflow. The size must pass before ReadExactly allocates that much.
    if (place.m_nSize > kLongestDirectory || place.m_nOffset > length ||
        place.m_nSize > length - place.m_nOffset) {
        return MakeArchiveError(EArchiveError::kBadZipDirectory);
    }
    std::string directory;
    if (std::error_code error = ReadExactly(file, place.m_nOffset,
                                            static_cast<std::size_t>(place.m_nSize), directory)) {
        return error;
    }
    std::string_view rest = directory;
    // The count is only a claim, but each turn uses up at least 46 bytes of rest, so one too high
    // ends in an error once the directory runs out.
    for (std::uint64_t n = 0; n < place.m_nEntries; ++n) {
        if (rest.size() < kEntryLength || Le32(rest.data()) != kEntrySignature) {
            return MakeArchiveError(EArchiveError::kBadZipDirectory);
        }
        const char* p = rest.data();
        const std::size_t nameLength = Le16(p + 28);
        const std::size_t extraLength = Le16(p + 30);
        const std::size_t commentLength = Le16(p + 32);
        if (rest.size() - kEntryLength < nameLength + extraLength + commentLength) {
            return MakeArchiveError(EArchiveError::kBadZipDirectory);
        }
        SZipEntry entry;
        entry.m_nFlags = Le16(p + 8);
        entry.m_nMethod = Le16(p + 10);
        entry.m_nCrc = Le32(p + 16);
        entry.m_nCompressedSize = Le32(p + 20);
        entry.m_nSize = Le32(p + 24);
        entry.m_nLocalHeader = Le32(p + 42);
        entry.m_strName.assign(p + kEntryLength, nameLength);
        if (!ReadZip64Sizes(rest.substr(kEntryLength + nameLength, extraLength), entry,
                            entry.m_nSize == kZip64Mark, entry.m_nCompressedSize == kZip64Mark,
                            entry.m_nLocalHeader == kZip64Mark)) {
            return MakeArchiveError(EArchiveError::kBadZipDirectory);
        }
        // Moves on before the folder test, so that a skipped folder is not read again on the next
        // turn.
        rest.remove_prefix(kEntryLength + nameLength + extraLength + commentLength);
        // A folder holds no lines of its own.
        if (!entry.m_strName.empty() && entry.m_strName.back() == '/') {
            continue;
        }
        entries.push_back(std::move(entry));
    }
    // An archive with no entries, or with folders alone, ends here.
    if (entries.empty()) {
        return MakeArchiveError(EArchiveError::kZipHoldsNoLog);
    }
    return {};
}

std::error_code ZipEntryData(const CLogFile& file, std::uint64_t length, const SZipEntry& entry,
                             std::uint64_t& from, ECompression& compression) {
    if ((entry.m_nFlags & kEncryptedFlag) != 0) {
        return MakeArchiveError(EArchiveError::kZipEntryEncrypted);
    }
    if (entry.m_nMethod != kMethodStored && entry.m_nMethod != kMethodDeflate) {
        return MakeArchiveError(EArchiveError::kZipMethodUnread);
    }
    std::string local;
    if (std::error_code error = ReadExactly(file, entry.m_nLocalHeader, kLocalLength, local)) {
        return error;
    }
    if (Le32(local.data()) != kLocalSignature) {
        return MakeArchiveError(EArchiveError::kBadZipDirectory);
    }
    // The local header has name and extra lengths of its own, which may differ from the
    // directory's. A header at 1000 with a name of 8 and an extra of 28 puts the data at 1000 + 30
    // + 8 + 28 = 1066.
    from = entry.m_nLocalHeader + kLocalLength + Le16(local.data() + 26) + Le16(local.data() + 28);
    if (from > length || entry.m_nCompressedSize > length - from) {
        return MakeArchiveError(EArchiveError::kTruncatedZip);
    }
    // Set only on success, whereas from has already changed when the data turns out to be cut
    // short.
    compression = entry.m_nMethod == kMethodStored ? ECompression::kStored : ECompression::kDeflate;
    return {};
}
