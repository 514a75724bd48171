// The log's bytes for the line cutting, a block at a time at the offsets that
// the caller asks for. Reads by position, so the caller's offset is the one
// truth of where reading is. The reader decides by itself when to read ahead
// on a thread of its own (read_ahead.h): once a read fills a whole block, with
// megabytes of the log still to come and a spare core to do it. The thread
// ends at the end of the log, when the caller asks for another offset, at
// StopReadingAhead, and with the reader.
#pragma once

#include "byte_source.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <system_error>

class CLogFile;
class CReadAhead;

// When to read ahead: as the reader sees fit, or always or never (for tests).
enum class EReadAhead { kWhenItPays, kAlways, kNever };

class CByteReader final : public CByteSource {
public:
    explicit CByteReader(const CLogFile& file, EReadAhead readAhead = EReadAhead::kWhenItPays);
    ~CByteReader();
    CByteReader(const CByteReader&) = delete;
    CByteReader& operator=(const CByteReader&) = delete;

    // The bytes of the file from offset on, a block of them at most; empty at
    // the end of the file as it is now. They stay valid until the next call.
    std::error_code BytesAt(std::uint64_t offset, std::string_view& bytes) override;

    // The caller reads no more for a while (a follow between two looks).
    void StopReadingAhead() override;

private:
    // Whether a thread should read on from offset, after a full block.
    bool ReadAheadPays(std::uint64_t offset);

    const CLogFile& m_file;
    EReadAhead m_readAhead;
    std::unique_ptr<char[]> m_pBlock; // for the reads on this thread
    std::unique_ptr<CReadAhead> m_pReadAhead;
    std::uint32_t m_nBlocksUntilLook = 0; // full blocks to read before looking for a core again
    static constexpr std::uint64_t kNoFullBlock = UINT64_MAX;
    std::uint64_t m_nFullBlockEnd = kNoFullBlock; // where the last read, a full block, ended
};
