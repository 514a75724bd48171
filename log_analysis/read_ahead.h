// Reads a log file on a thread of its own, a few blocks ahead of the scan, so
// that the kernel's copy of the next block runs while the scan looks at this
// one. The scan takes the bytes in file order through Read, as it would from
// the file itself.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

class CLogFile;

class CReadAhead {
public:
    // Starts reading file from its read position. The file is the reader
    // thread's until Stop.
    explicit CReadAhead(CLogFile& file);
    ~CReadAhead();
    CReadAhead(const CReadAhead&) = delete;
    CReadAhead& operator=(const CReadAhead&) = delete;

    // Takes up to capacity of the next bytes, waiting only when none are read
    // yet; 0 bytes means the end of the file as the reader found it, maybe
    // while the scan was still behind it, and then nothing more is read. Not
    // after Stop.
    std::error_code Read(char* buffer, std::size_t capacity, std::size_t& bytesRead);

    // Ends the reading and leaves the file's read position right after the
    // bytes taken, as if the file had been read directly. Fails only when the
    // position cannot be moved back.
    std::error_code Stop();

private:
    struct SBlock {
        std::unique_ptr<char[]> m_pBytes;
        std::size_t m_nSize = 0; // 0: the end, or a read error
        std::error_code m_error;
    };

    static constexpr std::size_t kBlocks = 4;

    // The reader thread: fills the free blocks in turn until the end, a
    // failed read or Stop.
    void ReadBlocks();
    void JoinReader();
    // Takes the next filled block, waiting for it when wait is set; false
    // when none is ready.
    bool TakeBlock(bool wait);
    // Hands the block taken back to the reader.
    void ReleaseBlock();

    CLogFile& m_file;
    SBlock m_blocks[kBlocks];

    // Guarded by m_mutex: how many blocks are filled, the bytes read so far,
    // and the request to stop. The m_nFilled blocks from m_nBlock on are the
    // scan's (the block it takes bytes from among them); every other block is
    // the reader's, which fills them in ring order.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::size_t m_nFilled = 0;
    std::uint64_t m_nRead = 0;
    bool m_bStop = false;

    // The scan's own: the block it takes bytes from, whether it holds it, how
    // far it has taken it, and how many bytes it has taken in all.
    std::size_t m_nBlock = 0;
    bool m_bHoldsBlock = false;
    std::size_t m_nOffset = 0;
    std::uint64_t m_nTaken = 0;

    std::thread m_reader; // last: it starts once everything above is set up
};
