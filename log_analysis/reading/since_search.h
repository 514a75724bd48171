// Where a scan that starts at a time begins reading: a binary search over the
// log's time stamps that reads a few small blocks for each halving instead of
// the whole log.
#pragma once

#include "reading/time_stamp.h"

#include <cstdint>
#include <system_error>

class CLogFile;

// The offset in the first length bytes of file where reading from since
// begins: the start of a line stamped at or after the time whose nearest
// stamped line before it is stamped before the time; 0 when no stamped line
// lies before it, so that lines ahead of the first stamp are read too; length
// when no stamped line is late enough. A span counts back from the last
// stamped line; a log without any stamp gives length.
//
// Lines without a stamp are passed over. While the stamps only go forward,
// the line found is the first one stamped at or after the time. Where they go
// back (the clock was turned back), several lines fit, and the search finds one
// of them. Each probe reads from where it lands to the next stamped line: a
// long stretch without a line end or a stamp is read through when a probe
// lands in it.
std::error_code FindSinceStart(const CLogFile& file, std::uint64_t length, const SSinceTime& since,
                               std::uint64_t& start);
