// One compressed stream of an archive file, inflated a block at a time: a
// gzip file (its members one after another) or one zip entry's data, deflated
// or stored. Holds one block of the compressed bytes and one of the inflated
// ones, whatever the stream's length, so a bomb is only a long stream.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <system_error>

class CLogFile;

enum class ECompression {
    kGzip,    // gzip members; zlib checks each member's CRC and length
    kDeflate, // raw deflate, as in a zip entry
    kStored,  // a zip entry kept as it is
};

class CInflateStream {
public:
    // Inflates the bytes [from, to) of file.
    CInflateStream(const CLogFile& file, std::uint64_t from, std::uint64_t to,
                   ECompression compression);
    ~CInflateStream();
    CInflateStream(const CInflateStream&) = delete;
    CInflateStream& operator=(const CInflateStream&) = delete;

    // The next inflated bytes, a block at most; empty once the stream has
    // ended. They stay valid until the next call.
    std::error_code Next(std::string_view& bytes);

    // The CRC-32 of every byte given out so far.
    std::uint32_t Crc() const { return m_nCrc; }

private:
    std::error_code Refill();
    std::error_code StartStream();
    std::error_code InflateBlock(std::string_view& bytes);
    std::error_code CopyBlock(std::string_view& bytes);
    // After a gzip member's end: whether another member follows.
    std::error_code NextGzipMember(bool& bFollows);
    // The error that the stream's kind gives for truncated or damaged data.
    std::error_code Truncated() const;
    std::error_code Damaged(const char* zlibMessage) const;

    struct SZlib;
    const CLogFile& m_file;
    std::uint64_t m_nIn;    // next compressed byte to read from the file
    std::uint64_t m_nInEnd; // end of the compressed bytes
    ECompression m_compression;
    std::unique_ptr<SZlib> m_pZlib;
    std::unique_ptr<char[]> m_pIn;
    std::unique_ptr<char[]> m_pOut;
    std::size_t m_nInHeld = 0; // compressed bytes in m_pIn not yet inflated
    const char* m_pInNext = nullptr;
    bool m_bStarted = false;
    bool m_bEnded = false;
    std::error_code m_pendingError; // met after the bytes last given out
    std::uint32_t m_nCrc = 0;
};
