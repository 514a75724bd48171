// The stamps of a log read one after another with the day kept: each must
// read as it does alone, whatever the stamp before it was.
#include "reading/day_stamps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(DayStamps, EachStampReadsAsItDoesAlone) {
    // In reading order: a day, its times, bad times on that day, other days
    // and forms of the day, and back.
    const char* const lines[] = {
        "[Mon Feb 16 21:34:50 2009] You hit a gnoll.",
        "[Mon Feb 16 21:34:51 2009] the next second",
        "[Mon Feb 16 23:59:59 2009] the day's last",
        "[Mon Feb 16 24:00:00 2009] no such hour",
        "[Mon Feb 16 21:60:00 2009] no such minute",
        "[Mon Feb 16 21:34:60 2009] no such second",
        "[Mon Feb 16 2a:34:50 2009] a letter for a digit",
        "[Mon Feb 16 21-34:50 2009] a dash for a colon",
        "[Mon Feb 16 21:34:5",
        "[Mon Feb 16 00:00:00 2009] midnight",
        "[Tue Feb 17 00:00:01 2009] the next day",
        "[Tue Feb 17 00:00:02 2010] a year on",
        "[Sun Sep  4 04:54:57 2022] a space-padded day",
        "[Sun Sep  4 04:54:58 2022]",
        "[Sun Sep 04 04:54:59 2022] the same day zero-padded",
        "[Mon Feb 30 10:00:00 2009] no such date",
        "[Mon Feb 30 10:00:01 2009] nor now",
        "[Xyz Feb 16 21:34:50 2009] no such weekday",
        "Mon Feb 16 21:34:50 2009 no stamp",
        "",
        "[Mon Feb 16 21:34:52 2009] back on the first day",
    };
    CDayStamps stamps;
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(stamps.Seconds(line), LineStampSeconds(line));
    }
}

} // namespace
