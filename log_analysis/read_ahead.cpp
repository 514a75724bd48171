/*
 * Passes file blocks from a reader thread to the scan through a ring of buffers. The reader fills
 * a block outside the lock and then counts it as filled; the scan copies from it and gives it back
 * by lowering the count. An empty block marks the end or an error, and the reader stops after it.
 * Stop joins the thread before it touches the file position.
 */
#include "read_ahead.h"

#include "log_file.h"

#include <algorithm>
#include <cstring>
#include <new>

CReadAhead::CReadAhead(CLogFile& file) : m_file(file) {
    m_reader = std::thread(&CReadAhead::ReadBlocks, this);
}

CReadAhead::~CReadAhead() {
    JoinReader();
}

std::error_code CReadAhead::Read(char* buffer, std::size_t capacity, std::size_t& bytesRead) {
    bytesRead = 0;
    while (bytesRead < capacity) {
        if (m_bHoldsBlock && m_nOffset == m_blocks[m_nBlock].m_nSize) {
            // This last block is never released, so later calls meet it again and do not wait for
            // a reader that has ended. An error that follows bytes already copied is returned by
            // the next call.
            if (m_nOffset == 0) {
                // The end, or a failed read: the reader has stopped behind it.
                return bytesRead == 0 ? m_blocks[m_nBlock].m_error : std::error_code{};
            }
            ReleaseBlock();
        }
        // With bytes in hand, scanning them beats waiting for more.
        if (!m_bHoldsBlock && !TakeBlock(bytesRead == 0)) {
            break;
        }
        const SBlock& block = m_blocks[m_nBlock];
        const std::size_t count = std::min(capacity - bytesRead, block.m_nSize - m_nOffset);
        std::memcpy(buffer + bytesRead, block.m_pBytes.get() + m_nOffset, count);
        m_nOffset += count;
        bytesRead += count;
        m_nTaken += count;
    }
    return {};
}

std::error_code CReadAhead::Stop() {
    JoinReader();
    // With the thread joined, both totals can be read without the lock. If 300 bytes were read and
    // 120 taken, the file goes back 180.
    const std::uint64_t untaken = m_nRead - m_nTaken;
    m_nRead = m_nTaken;
    return untaken == 0 ? std::error_code{} : m_file.Rewind(untaken);
}

void CReadAhead::ReadBlocks() {
    for (std::size_t next = 0;; next = (next + 1) % kBlocks) {
        {
            std::unique_lock lock(m_mutex);
            // Once a slot is free, the block at next is outside the filled ones, so it can be
            // written without holding the mutex.
            m_changed.wait(lock, [this] { return m_bStop || m_nFilled < kBlocks; });
            if (m_bStop) {
                return;
            }
        }
        SBlock& block = m_blocks[next];
        block.m_nSize = 0;
        block.m_error = {};
        // Blocks are made as they are first needed: most reads of a follow
        // find a few lines, or none.
        if (!block.m_pBytes) {
            block.m_pBytes.reset(new (std::nothrow) char[kReadBlockSize]);
        }
        if (!block.m_pBytes) {
            block.m_error = std::make_error_code(std::errc::not_enough_memory);
        } else {
            block.m_error = m_file.Read(block.m_pBytes.get(), kReadBlockSize, block.m_nSize);
        }
        const bool last = block.m_error || block.m_nSize == 0;
        if (block.m_error) {
            // Bytes of a failed read are dropped, so the scan sees the block as an end marker.
            block.m_nSize = 0;
        }
        {
            const std::lock_guard lock(m_mutex);
            m_nRead += block.m_nSize;
            ++m_nFilled;
        }
        m_changed.notify_all();
        if (last) {
            return;
        }
    }
}

void CReadAhead::JoinReader() {
    if (!m_reader.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_bStop = true;
    }
    m_changed.notify_all();
    m_reader.join();
}

bool CReadAhead::TakeBlock(bool wait) {
    std::unique_lock lock(m_mutex);
    if (wait) {
        m_changed.wait(lock, [this] { return m_nFilled > 0; });
    }
    m_bHoldsBlock = m_nFilled > 0;
    return m_bHoldsBlock;
}

void CReadAhead::ReleaseBlock() {
    {
        const std::lock_guard lock(m_mutex);
        // From here the reader may overwrite the block, so its bytes must have been copied out
        // already.
        --m_nFilled;
    }
    m_changed.notify_all();
    m_nBlock = (m_nBlock + 1) % kBlocks;
    m_bHoldsBlock = false;
    m_nOffset = 0;
}
