// Which stretch of the log a scan reads: the whole file, its last N megabytes
// of 1,000,000 bytes, or all from a time on.
#pragma once

#include <cstdint>
#include <system_error>

class CLogFile;
struct SScanRequest;

struct SReadWindow {
    std::uint64_t m_nSize = 0;   // bytes the scan expects to read; the progress base
    std::uint64_t m_nOffset = 0; // where reading starts
};

SReadWindow ChooseReadWindow(std::uint64_t fileLength, std::int32_t readAll,
                             std::uint32_t readSize);

// Opens the request's log and positions it at the start of the window that the
// request chooses: the tail, or from the request's since time to the end.
std::error_code OpenReadWindow(CLogFile& file, const SScanRequest& request, SReadWindow& window);
