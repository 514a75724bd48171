// Reads a log at chosen offsets through one small block, for the searches that
// look at a few places of a log instead of reading it through: probes that
// land close together cost one read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <system_error>

class CLogFile;

// How much a probe reads at a time: a few lines of a log.
inline constexpr std::size_t kProbeBlockSize = 16 * 1024;

class CProbeReader {
public:
    // Reads only the first length bytes of file: what the game appends meanwhile
    // is left to the scan.
    CProbeReader(const CLogFile& file, std::uint64_t length);

    std::uint64_t Length() const { return m_nLength; }

    // The bytes from offset (at most the length) on that the block holds: at
    // least count of them (count at most kProbeBlockSize), fewer only at the
    // length, or where the file has been cut shorter meanwhile.
    std::error_code BytesAt(std::uint64_t offset, std::size_t count, std::string_view& bytes);

private:
    const CLogFile& m_file;
    std::uint64_t m_nLength;
    std::unique_ptr<char[]> m_pBlock;
    std::uint64_t m_nBlockStart = 0;
    std::size_t m_nBlockFill = 0;
};
