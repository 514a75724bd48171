#include "byte_reader.h"

#include "log_file.h"
#include "read_ahead.h"
#include "spare_core.h"

namespace {

// A thread pays for its start over a few megabytes at least; a follow's looks
// read a line or two.
constexpr std::uint64_t kReadAheadLeast = 4'000'000;
// Looking for a spare core costs a file read: once per 16 MiB read here.
constexpr std::uint32_t kBlocksBetweenLooks = 16 * 1024 * 1024 / kReadBlockSize;

} // namespace

CByteReader::CByteReader(const CLogFile& file, EReadAhead readAhead)
    : m_file(file), m_readAhead(readAhead) {}

CByteReader::~CByteReader() = default;

std::error_code CByteReader::BytesAt(std::uint64_t offset, std::string_view& bytes) {
    // Started once the caller is done with the full block, not before, so
    // that nothing is read ahead of the lines of a log that fits one read.
    if (!m_pReadAhead && m_nFullBlockEnd == offset && ReadAheadPays(offset)) {
        m_pReadAhead = std::make_unique<CReadAhead>(m_file, offset);
    }
    m_nFullBlockEnd = kNoFullBlock;
    if (m_pReadAhead && m_pReadAhead->NextOffset() == offset) {
        const std::error_code error = m_pReadAhead->NextBlock(bytes);
        if (!bytes.empty()) {
            return {};
        }
        m_pReadAhead.reset();
        if (error) {
            return error;
        }
        // The thread met the end, maybe while the scan was still behind it:
        // look once more here, for lines appended meanwhile.
    }
    m_pReadAhead.reset();
    if (!m_pBlock) {
        m_pBlock = std::make_unique_for_overwrite<char[]>(kReadBlockSize);
    }
    std::size_t got = 0;
    if (std::error_code error = m_file.ReadAt(offset, m_pBlock.get(), kReadBlockSize, got)) {
        return error;
    }
    bytes = std::string_view(m_pBlock.get(), got);
    // A short read is most likely the end, as in a follow; a full one means
    // the log goes on.
    if (got == kReadBlockSize) {
        m_nFullBlockEnd = offset + got;
    }
    return {};
}

void CByteReader::StopReadingAhead() {
    m_pReadAhead.reset();
}

bool CByteReader::ReadAheadPays(std::uint64_t offset) {
    if (m_readAhead != EReadAhead::kWhenItPays) {
        return m_readAhead == EReadAhead::kAlways;
    }
    if (m_nBlocksUntilLook > 0) {
        --m_nBlocksUntilLook;
        return false;
    }
    m_nBlocksUntilLook = kBlocksBetweenLooks;
    std::uint64_t length = 0;
    return !m_file.Length(length) && length >= offset + kReadAheadLeast && SpareCoreNow();
}
