// Where in the log a scan's read window lies: the whole file, its last
// megabytes, or all from a time on.
#pragma once

#include "scan_request.h"

#include <cstdint>
#include <system_error>

class CLogFile;

struct SReadSpan {
    std::uint64_t m_nSize = 0;   // bytes the scan expects to read; the progress base
    std::uint64_t m_nOffset = 0; // where reading starts
};

// The window that the main window's two read inputs choose: readAll 0 reads
// the last readSize megabytes, any other value the whole log.
CReadWindow ReadWindowOfInputs(std::int32_t readAll, std::uint32_t readSize);

// The span of a file of fileLength bytes that window covers; sinceStart is
// where a window from a time starts (see since_search.h).
SReadSpan ReadSpan(std::uint64_t fileLength, const CReadWindow& window, std::uint64_t sinceStart);

// Finds the span that window covers in the open log file.
std::error_code FindReadSpan(const CLogFile& file, const CReadWindow& window, SReadSpan& span);
