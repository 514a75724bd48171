// Which stretch of the log a scan reads: the whole file, its last N megabytes
// of 1,000,000 bytes, or all from a time on.
#pragma once

#include <cstdint>
#include <system_error>

class CLogFile;
class CScanHost;

struct SReadWindow {
    std::uint64_t m_nSize = 0;   // bytes the scan expects to read; the progress base
    std::uint64_t m_nOffset = 0; // where reading starts
};

SReadWindow ChooseReadWindow(std::uint64_t fileLength, std::int32_t readAll,
                             std::uint32_t readSize);

// Opens the owner's log and positions it at the start of the window that the
// owner's inputs choose: the tail, or from the owner's since time to the end.
std::error_code OpenReadWindow(CLogFile& file, const CScanHost& owner, SReadWindow& window);
