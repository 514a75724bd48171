/*
 * Serves small reads at scattered offsets from one block, refilled only when the range asked for
 * is not wholly in it. The view handed out points into that block, so it holds only until the next
 * BytesAt call.
 */
#include "probe_reader.h"

#include "log_file.h"

#include <algorithm>

CProbeReader::CProbeReader(const CLogFile& file, std::uint64_t length)
    : m_file(file), m_nLength(length),
      m_pBlock(std::make_unique_for_overwrite<char[]>(kProbeBlockSize)) {}

std::error_code CProbeReader::BytesAt(std::uint64_t offset, std::size_t count,
                                      std::string_view& bytes) {
    const std::uint64_t wanted = std::min<std::uint64_t>(offset + count, m_nLength);
    // With bytes 1000 to 17384 of a longer log held, 26 bytes at 17370 would end at 17396, so the
    // block is read anew from 17370.
    const bool bHeld = offset >= m_nBlockStart && wanted <= m_nBlockStart + m_nBlockFill;
    if (!bHeld) {
        m_nBlockStart = offset;
        m_nBlockFill = 0;
        const auto size =
            static_cast<std::size_t>(std::min<std::uint64_t>(kProbeBlockSize, m_nLength - offset));
        while (m_nBlockFill < size) {
            std::size_t got = 0;
            if (std::error_code error =
                    m_file.ReadAt(offset + m_nBlockFill, m_pBlock.get() + m_nBlockFill,
                                  size - m_nBlockFill, got)) {
                return error;
            }
            if (got == 0) {
                break; // cut shorter since its length was taken
            }
            m_nBlockFill += got;
        }
    }
    const auto skip = static_cast<std::size_t>(offset - m_nBlockStart);
    // Everything held from offset on is handed out, often more than count.
    bytes = std::string_view(m_pBlock.get() + skip, m_nBlockFill - skip);
    return {};
}
