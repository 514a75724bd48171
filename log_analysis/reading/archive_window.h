// Where a scan's read window starts in an archived log, found by reading the
// inflated logs forward, as an archive allows: a tail counts the inflated
// bytes first, a time looks for the first line stamped at or after it.
#pragma once

#include "scan_request.h"

#include <cstddef>
#include <cstdint>
#include <system_error>

class CArchiveLog;

struct SArchiveStart {
    std::size_t m_nEntry = 0;    // the log of the archive that reading starts in
    std::uint64_t m_nOffset = 0; // and where in it
    std::uint64_t m_nSize = 0;   // inflated bytes from there on: the progress base
};

std::error_code FindArchiveStart(const CArchiveLog& archive, const CReadWindow& window,
                                 SArchiveStart& start);
