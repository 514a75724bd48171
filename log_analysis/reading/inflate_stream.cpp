#include "inflate_stream.h"

#include "archive_error.h"
#include "log_file.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <zlib.h>

namespace {

// The inflated block that the line source cuts at a time: large enough that
// the handover costs nothing beside inflating it.
constexpr std::size_t kInflatedBlockSize = 256 * 1024;
// zlib's window bits: 15 with 16 added reads a gzip wrapper, negated reads
// raw deflate.
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kRawWindowBits = -15;
// A gzip member begins with this byte; what follows the last member and does
// not begin with it is padding that gzip itself passes over too.
constexpr unsigned char kGzipFirstByte = 0x1f;

} // namespace

struct CInflateStream::SZlib {
    z_stream m_stream{};
    bool m_bInitialised = false;
    ~SZlib() {
        if (m_bInitialised) {
            inflateEnd(&m_stream);
        }
    }
};

CInflateStream::CInflateStream(const CLogFile& file, std::uint64_t from, std::uint64_t to,
                               ECompression compression)
    : m_file(file), m_nIn(from), m_nInEnd(to), m_compression(compression),
      m_pZlib(std::make_unique<SZlib>()),
      m_pIn(std::make_unique_for_overwrite<char[]>(kReadBlockSize)),
      m_pOut(std::make_unique_for_overwrite<char[]>(kInflatedBlockSize)) {}

CInflateStream::~CInflateStream() = default;

std::error_code CInflateStream::Next(std::string_view& bytes) {
    bytes = {};
    if (m_pendingError) {
        return std::exchange(m_pendingError, {});
    }
    if (m_bEnded) {
        return {};
    }
    if (!m_bStarted) {
        if (std::error_code error = StartStream()) {
            return error;
        }
    }
    const std::error_code error =
        m_compression == ECompression::kStored ? CopyBlock(bytes) : InflateBlock(bytes);
    // zlib's crc32 of a null buffer is its start value, not the CRC so far.
    if (!error && !bytes.empty()) {
        m_nCrc = static_cast<std::uint32_t>(crc32(
            m_nCrc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
    }
    return error;
}

std::error_code CInflateStream::StartStream() {
    m_bStarted = true;
    if (m_compression == ECompression::kStored) {
        return {};
    }
    const int windowBits = m_compression == ECompression::kGzip ? kGzipWindowBits : kRawWindowBits;
    const int result = inflateInit2(&m_pZlib->m_stream, windowBits);
    if (result != Z_OK) {
        return MakeArchiveError(EArchiveError::kOutOfMemory);
    }
    m_pZlib->m_bInitialised = true;
    return {};
}

std::error_code CInflateStream::Refill() {
    if (m_nInHeld > 0 || m_nIn >= m_nInEnd) {
        return {};
    }
    const std::size_t ask =
        static_cast<std::size_t>(std::min<std::uint64_t>(kReadBlockSize, m_nInEnd - m_nIn));
    std::size_t got = 0;
    if (std::error_code error = m_file.ReadAt(m_nIn, m_pIn.get(), ask, got)) {
        return error;
    }
    if (got == 0) {
        // The file is shorter than the archive said it is.
        m_nInEnd = m_nIn;
    }
    m_nIn += got;
    m_nInHeld = got;
    m_pInNext = m_pIn.get();
    return {};
}

std::error_code CInflateStream::NextGzipMember(bool& bFollows) {
    bFollows = false;
    if (std::error_code error = Refill()) {
        return error;
    }
    if (m_nInHeld == 0 || static_cast<unsigned char>(*m_pInNext) != kGzipFirstByte) {
        return {};
    }
    bFollows = inflateReset(&m_pZlib->m_stream) == Z_OK;
    return {};
}

std::error_code CInflateStream::CopyBlock(std::string_view& bytes) {
    if (std::error_code error = Refill()) {
        return error;
    }
    if (m_nInHeld == 0) {
        m_bEnded = true;
        return {};
    }
    bytes = std::string_view(m_pInNext, m_nInHeld);
    m_nInHeld = 0;
    return {};
}

std::error_code CInflateStream::InflateBlock(std::string_view& bytes) {
    z_stream& stream = m_pZlib->m_stream;
    stream.next_out = reinterpret_cast<Bytef*>(m_pOut.get());
    stream.avail_out = static_cast<uInt>(kInflatedBlockSize);
    while (stream.avail_out > 0) {
        if (std::error_code error = Refill()) {
            return error;
        }
        if (m_nInHeld == 0) {
            // Out of input inside a stream: the archive was cut short.
            if (stream.avail_out == kInflatedBlockSize) {
                return Truncated();
            }
            break;
        }
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m_pInNext));
        stream.avail_in = static_cast<uInt>(m_nInHeld);
        const int result = inflate(&stream, Z_NO_FLUSH);
        m_pInNext = reinterpret_cast<const char*>(stream.next_in);
        m_nInHeld = stream.avail_in;
        if (result == Z_STREAM_END) {
            bool bFollows = false;
            if (m_compression == ECompression::kGzip) {
                if (std::error_code error = NextGzipMember(bFollows)) {
                    return error;
                }
            }
            if (!bFollows) {
                m_bEnded = true;
                break;
            }
            continue;
        }
        if (result != Z_OK && result != Z_BUF_ERROR) {
            const std::error_code error = result == Z_MEM_ERROR
                                              ? MakeArchiveError(EArchiveError::kOutOfMemory)
                                              : Damaged(stream.msg);
            // What was inflated before the damage is still the log's.
            if (stream.avail_out == kInflatedBlockSize) {
                return error;
            }
            m_pendingError = error;
            break;
        }
    }
    bytes = std::string_view(m_pOut.get(), kInflatedBlockSize - stream.avail_out);
    return {};
}

std::error_code CInflateStream::Truncated() const {
    return MakeArchiveError(m_compression == ECompression::kGzip ? EArchiveError::kTruncatedGzip
                                                                 : EArchiveError::kTruncatedZip);
}

std::error_code CInflateStream::Damaged(const char* zlibMessage) const {
    // zlib tells a failed gzip trailer check only by its message.
    const bool bChecksum =
        zlibMessage != nullptr && (std::strcmp(zlibMessage, "incorrect data check") == 0 ||
                                   std::strcmp(zlibMessage, "incorrect length check") == 0);
    if (m_compression == ECompression::kGzip) {
        return MakeArchiveError(bChecksum ? EArchiveError::kBadGzipChecksum
                                          : EArchiveError::kBadGzipData);
    }
    return MakeArchiveError(EArchiveError::kBadZipData);
}
