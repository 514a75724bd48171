/*
 * Collects text in a string and moves it to a temporary file whenever it reaches the limit. The
 * file thus holds the older text and the string the newer, which is why WriteTo copies the file
 * first.
 */
#include "spill_buffer.h"

#include <algorithm>

namespace {

constexpr std::size_t kMemoryLimit = 1 << 20;

}

void CSpillBuffer::Append(std::string_view text) {
    m_strMemory.append(text);
    if (m_strMemory.size() < kMemoryLimit || m_bMemoryOnly) {
        return;
    }
    if (!m_pFile) {
        m_pFile.reset(std::tmpfile());
    }
    // After a short write neither the count nor the string changes, so the text is still whole in
    // memory and WriteTo stops before the partial bytes.
    if (m_pFile && std::fwrite(m_strMemory.data(), 1, m_strMemory.size(), m_pFile.get()) ==
                       m_strMemory.size()) {
        m_nFileBytes += m_strMemory.size();
        m_strMemory.clear();
    } else {
        m_bMemoryOnly = true;
    }
}

bool CSpillBuffer::WriteTo(std::FILE* out) {
    if (m_nFileBytes > 0) {
        std::rewind(m_pFile.get());
        char block[64 * 1024];
        for (std::size_t left = m_nFileBytes; left > 0;) {
            const std::size_t got =
                std::fread(block, 1, std::min(left, sizeof block), m_pFile.get());
            if (got == 0 || std::fwrite(block, 1, got, out) != got) {
                return false;
            }
            left -= got;
        }
    }
    return std::fwrite(m_strMemory.data(), 1, m_strMemory.size(), out) == m_strMemory.size();
}
