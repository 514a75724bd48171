// Reads a log file on a thread of its own, block after block from a start
// offset, a few blocks ahead of the scan, so that the kernel's copy of the
// next block runs while the scan looks at this one. The scan takes the blocks
// where they were read, in file order.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>

class CLogFile;

class CReadAhead {
public:
    // Starts reading file at offset. The thread ends at the file's end, at a
    // failed read, or with this object, which joins it.
    CReadAhead(const CLogFile& file, std::uint64_t offset);
    ~CReadAhead();
    CReadAhead(const CReadAhead&) = delete;
    CReadAhead& operator=(const CReadAhead&) = delete;

    // Where the block that NextBlock hands on starts.
    std::uint64_t NextOffset() const { return m_nNext; }

    // Gives back the block handed on before and hands on the next one,
    // waiting for it. Empty bytes: the end of the file as the reader found
    // it, maybe while the scan was still behind it, or a failed read; the
    // thread has ended then and nothing more may be asked.
    std::error_code NextBlock(std::string_view& bytes);

private:
    struct SBlock {
        std::unique_ptr<char[]> m_pBytes;
        std::size_t m_nSize = 0; // 0: the end, or a read error
        std::error_code m_error;
    };

    static constexpr std::size_t kBlocks = 4;

    // The reader thread: fills the free blocks in turn until the end, a
    // failed read or the stop.
    void ReadBlocks(std::uint64_t offset);

    const CLogFile& m_file;
    SBlock m_blocks[kBlocks];

    // Guarded by m_mutex: how many blocks are filled, and the request to
    // stop. The m_nFilled blocks from m_nBlock on are the scan's (the one it
    // holds among them); every other block is the reader's, which fills them
    // in ring order.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::size_t m_nFilled = 0;
    bool m_bStop = false;

    // The scan's own: the block it takes next or holds, whether it holds it,
    // and the offset of the next block.
    std::size_t m_nBlock = 0;
    bool m_bHoldsBlock = false;
    std::uint64_t m_nNext;

    std::thread m_reader; // last: it starts once everything above is set up
};
