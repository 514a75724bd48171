/*
 * Passes blocks from a reader thread to the scan through a ring. The constructor starts ReadBlocks
 * on the thread, and NextBlock frees the block held before and waits for the next filled one. The
 * count under the mutex settles which side owns a block, so its bytes are read and filled without
 * the lock.
 */
#include "read_ahead.h"

#include "log_file.h"

#include <new>

CReadAhead::CReadAhead(const CLogFile& file, std::uint64_t offset)
    : m_file(file), m_nNext(offset), m_reader(&CReadAhead::ReadBlocks, this, offset) {}

// Setting the stop under the lock keeps a reader that is about to wait from missing it; a read in
// progress still finishes before join returns.
CReadAhead::~CReadAhead() {
    {
        const std::lock_guard lock(m_mutex);
        m_bStop = true;
    }
    m_changed.notify_all();
    m_reader.join();
}

std::error_code CReadAhead::NextBlock(std::string_view& bytes) {
    {
        std::unique_lock lock(m_mutex);
        // The view handed out last ends here, as the reader may refill its block at once.
        if (m_bHoldsBlock) {
            --m_nFilled;
            m_nBlock = (m_nBlock + 1) % kBlocks;
            m_changed.notify_all();
        }
        m_changed.wait(lock, [this] { return m_nFilled > 0; });
    }
    m_bHoldsBlock = true;
    const SBlock& block = m_blocks[m_nBlock];
    bytes = std::string_view(block.m_pBytes.get(), block.m_nSize);
    m_nNext += block.m_nSize;
    return block.m_error;
}

void CReadAhead::ReadBlocks(std::uint64_t offset) {
    for (std::size_t next = 0;; next = (next + 1) % kBlocks) {
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_bStop || m_nFilled < kBlocks; });
            if (m_bStop) {
                return;
            }
        }
        SBlock& block = m_blocks[next];
        block.m_nSize = 0;
        block.m_error = {};
        // Blocks are made as they are first needed.
        if (!block.m_pBytes) {
            // An exception leaving the thread would end the program, so a failed allocation
            // travels to the scan as the block's error.
            block.m_pBytes.reset(new (std::nothrow) char[kReadAheadBlockSize]);
        }
        if (!block.m_pBytes) {
            block.m_error = std::make_error_code(std::errc::not_enough_memory);
        } else {
            block.m_error =
                m_file.ReadAt(offset, block.m_pBytes.get(), kReadAheadBlockSize, block.m_nSize);
        }
        if (block.m_error) {
            block.m_nSize = 0;
        }
        offset += block.m_nSize;
        {
            const std::lock_guard lock(m_mutex);
            ++m_nFilled;
        }
        m_changed.notify_all();
        if (block.m_nSize == 0) {
            return;
        }
    }
}
