/*
 * Tells archives by their first two bytes, inflates gzip in memory with zlib, and restates a fuzz
 * case about an archive as one about its inflated text. Zip is recognized but not inflated here:
 * InflatedGzip returns nothing for it.
 */
#include "archive_oracle.h"

#include <zlib.h>

namespace {

// Checked before each 64 KiB chunk, so the text can pass this by up to one chunk before
// InflatedGzip gives it up.
constexpr std::size_t kLongestChecked = 64 * 1024 * 1024;
constexpr unsigned char kGzipFirst = 0x1f;
constexpr unsigned char kGzipSecond = 0x8b;
constexpr unsigned char kZipFirst = 0x50;
constexpr unsigned char kZipSecond = 0x4b;
constexpr std::uint64_t kMegabyte = 1'000'000;

} // namespace

bool IsArchiveInput(const SFuzzCase& fuzzCase) {
    const std::string_view content = fuzzCase.m_content;
    if (fuzzCase.m_nRunBefore > 0 || content.size() < 2) {
        return false;
    }
    const auto first = static_cast<unsigned char>(content[0]);
    const auto second = static_cast<unsigned char>(content[1]);
    return (first == kGzipFirst && second == kGzipSecond) ||
           (first == kZipFirst && second == kZipSecond);
}

std::optional<std::string> InflatedGzip(std::string_view file) {
    if (file.size() < 2 || static_cast<unsigned char>(file[0]) != kGzipFirst ||
        static_cast<unsigned char>(file[1]) != kGzipSecond) {
        return std::nullopt;
    }
    z_stream stream{};
    // 15 is the largest window; adding 16 makes zlib accept only a gzip wrapper.
    if (inflateInit2(&stream, 15 + 16) != Z_OK) {
        return std::nullopt;
    }
    std::string text;
    char out[64 * 1024];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(file.data()));
    stream.avail_in = static_cast<uInt>(file.size());
    bool bClean = false;
    while (text.size() <= kLongestChecked) {
        stream.next_out = reinterpret_cast<Bytef*>(out);
        stream.avail_out = sizeof out;
        const int result = inflate(&stream, Z_NO_FLUSH);
        text.append(out, sizeof out - stream.avail_out);
        if (result == Z_STREAM_END) {
            // A gzip file may hold several members end to end. Another 0x1f starts the next one,
            // whose text is appended; other trailing bytes are ignored. avail_in is tested first
            // so that next_in is not read past the end.
            if (stream.avail_in == 0 || *stream.next_in != kGzipFirst) {
                bClean = true;
                break;
            }
            inflateReset(&stream);
            continue;
        }
        // Used-up input with room left in out means the stream wanted more. With out full, zlib
        // may still hold output, so the loop goes on.
        if (result != Z_OK || (stream.avail_in == 0 && stream.avail_out > 0)) {
            break; // damaged, or cut short
        }
    }
    inflateEnd(&stream);
    if (!bClean || text.size() > kLongestChecked) {
        return std::nullopt;
    }
    return text;
}

SFuzzCase InflatedCase(const SFuzzCase& fuzzCase, std::string_view inflated) {
    SFuzzCase read = fuzzCase;
    read.m_content = inflated;
    read.m_nRunBefore = 0;
    read.m_nRunAfter = 0;
    read.m_nWindowStart = 0;
    const auto* last = std::get_if<SLastMegabytes>(&fuzzCase.m_readWindow);
    if (last != nullptr && last->m_nMegabytes > 0) {
        // A tail is counted on the inflated text.
        const std::uint64_t tail = std::uint64_t{last->m_nMegabytes} * kMegabyte;
        // A tail of 3 megabytes on 5,000,000 bytes starts at 2,000,000; on 1,000,000 bytes it
        // starts at 0 and covers them all.
        read.m_nWindowStart = tail < inflated.size() ? inflated.size() - tail : 0;
        read.m_nWindow = inflated.size() - read.m_nWindowStart;
        return read;
    }
    // The whole archive: the file's trailer claims the (last member's) length.
    const std::string_view file = fuzzCase.m_content;
    read.m_nWindow = 0;
    if (fuzzCase.m_nRunAfter == 0 && file.size() >= 4) {
        // The trailer's last four bytes are little-endian: 10 27 00 00 gives 0x2710, or 10,000.
        // Members of 100 and 50 bytes give 50, not 150.
        for (std::size_t i = 0; i < 4; ++i) {
            read.m_nWindow |= std::uint64_t{static_cast<unsigned char>(file[file.size() - 4 + i])}
                              << (8 * i);
        }
    }
    return read;
}
