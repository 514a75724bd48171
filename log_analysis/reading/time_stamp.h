// The time stamp the game writes at the start of each log line,
// "[Mon Feb 16 21:34:50 2009]", and the time a scan may start from.
//
// Both are local time as the log writes it. They are counted as seconds on the
// log's own clock: the date and time taken as if they were UTC, counted from
// 1970-01-01 00:00:00. Comparing two counts then compares their calendar
// values, and a span back is a subtraction; no time zone is involved.
#pragma once

#include "scan_request.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Bytes from a stamp's "[" to its "]".
inline constexpr std::size_t kTimeStampLength = 26;

// The seconds of the stamp that text starts with, or nothing when it starts
// with none. The day of the month may be zero- or space-padded; the weekday is
// checked for being one, not for matching the date.
std::optional<std::int64_t> LineStampSeconds(std::string_view text);

// Seconds on the log's clock of a date and time; the fields must be valid.
std::int64_t CalendarSeconds(std::int64_t year, unsigned month, unsigned day, unsigned hour,
                             unsigned minute, unsigned second);

// The calendar time of seconds on the log's clock as "YYYYMMDD_HHMMSS", a
// file name's part that sorts by time.
std::string FileNameTime(std::int64_t seconds);

// Parses "YYYY-MM-DD HH:MM[:SS]", or a span back of whole seconds, minutes,
// hours or days ("45s", "90m", "2h", "1d"). On a bad form returns false with
// the reason in error.
bool ParseSinceTime(std::string_view text, SSinceTime& since, std::string& error);
