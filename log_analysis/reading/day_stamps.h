// The seconds of a log's stamps, read the way LineStampSeconds reads them
// but without reading the date again while it stays the same: the lines of
// a night share their day, and only the time of day moves from line to line.
#pragma once

#include "time_stamp.h"

#include <cstdint>
#include <optional>
#include <string_view>

class CDayStamps {
public:
    // As LineStampSeconds(text).
    std::optional<std::int64_t> Seconds(std::string_view text);

private:
    // The stamp text of the day last read: its bytes but the time of day.
    char m_day[kTimeStampLength] = {};
    bool m_bHasDay = false;
    std::int64_t m_nDaySeconds = 0; // the seconds of that day's midnight
};
