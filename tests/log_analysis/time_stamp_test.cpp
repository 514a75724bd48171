// The log's line stamps and the --since time: which forms are taken, what they
// count, and the reasons given for the forms that are not.
#include "reading/time_stamp.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Typed as a 64-bit integer, so products such as 36'500 * kDay are computed in 64 bits: that one
// is 3,153,600,000, more than a signed 32-bit int holds.
constexpr std::int64_t kDay = 86'400;

struct SStampCase {
    std::string line;
    // Empty for a line that must be refused. A count of 0 is a valid time (1970-01-01 00:00:00),
    // so a refusal cannot be told by a number.
    std::optional<std::int64_t> seconds;
};

TEST(TimeStamp, ReadsTheLeadingStampOfALine) {
    // Midnight of the day most cases use; the time of day is added by hand, 21:34:50 being 75,600
    // + 2,040 + 50 = 77,690 seconds. This checks the stamp reader against CalendarSeconds only;
    // the fixed dates in the next test tie CalendarSeconds itself to known numbers.
    const std::int64_t feb16 = CalendarSeconds(2009, 2, 16, 0, 0, 0);
    // The day of the month fills two columns, padded on the left with a zero or a blank: "04" and
    // " 4" give the same count, while "6 " is refused. Many refused lines are a good stamp with a
    // single thing changed, so a failure points at the check concerned.
    const SStampCase cases[] = {
        {"[Mon Feb 16 21:34:50 2009] You hit a gnoll.", feb16 + 21 * 3'600 + 34 * 60 + 50},
        {"[Mon Feb 16 21:34:50 2009]", feb16 + 21 * 3'600 + 34 * 60 + 50},
        {"[Mon Feb 16 00:00:00 2009] x", feb16},
        {"[Sun Sep 04 04:54:57 2022] You are thirsty.", CalendarSeconds(2022, 9, 4, 4, 54, 57)},
        {"[Sun Sep  4 04:54:57 2022] You are thirsty.", CalendarSeconds(2022, 9, 4, 4, 54, 57)},
        {"[Fri Feb 29 23:59:59 2008] leap day", CalendarSeconds(2008, 2, 29, 23, 59, 59)},
        {"[Tue Feb 29 10:00:00 2000] leap century", CalendarSeconds(2000, 2, 29, 10, 0, 0)},
        // The weekday is one, but is not matched against the date.
        {"[Sat Feb 16 21:34:50 2009]", feb16 + 21 * 3'600 + 34 * 60 + 50},
        // Not a stamp.
        {"", std::nullopt},
        {"[Mon Feb 16 21:34:50 200", std::nullopt},                 // cut short
        {" [Mon Feb 16 21:34:50 2009]", std::nullopt},              // not at the start
        {"\xEF\xBB\xBF[Sun Apr 23 08:43:28 2023] x", std::nullopt}, // behind a byte order mark
        {"[Mon Feb 16 21:34:50 2009 x", std::nullopt},
        {"[Mon Feb 16 21-34-50 2009] x", std::nullopt},
        {"[Mxn Feb 16 21:34:50 2009] x", std::nullopt},
        {"[mon Feb 16 21:34:50 2009] x", std::nullopt},
        {"[Mon Fbr 16 21:34:50 2009] x", std::nullopt},
        {"[Mon Feb 1x 21:34:50 2009] x", std::nullopt},
        {"[Mon Feb 6  21:34:50 2009] x", std::nullopt},
        {"[Mon Feb 00 21:34:50 2009] x", std::nullopt},
        {"[Mon Feb 29 21:34:50 2009] x", std::nullopt}, // 2009 is no leap year
        {"[Mon Feb 29 21:34:50 1900] x", std::nullopt}, // nor is 1900
        {"[Mon Apr 31 21:34:50 2009] x", std::nullopt},
        {"[Mon Feb 16 24:00:00 2009] x", std::nullopt},
        {"[Mon Feb 16 21:60:50 2009] x", std::nullopt},
        {"[Mon Feb 16 21:34:60 2009] x", std::nullopt},
        {"[Mon Feb 16 21:34:50 20O9] x", std::nullopt},
        {"[T] --A has looted a Ring.--", std::nullopt},
    };
    for (const SStampCase& c : cases) {
        // Compares two optionals: they are equal when both are empty or both hold the same count,
        // so one check covers accepted and refused lines.
        EXPECT_EQ(LineStampSeconds(c.line), c.seconds) << c.line;
    }
}

TEST(TimeStamp, CountsCompareAsCalendarValues) {
    // Neighbouring seconds across the ends of a minute, day, month and year,
    // and across a leap day; each pair is one second apart.
    const std::pair<std::string, std::string> neighbours[] = {
        {"[Mon Feb 16 21:34:59 2009]", "[Mon Feb 16 21:35:00 2009]"},
        {"[Mon Feb 16 23:59:59 2009]", "[Tue Feb 17 00:00:00 2009]"},
        {"[Sat Feb 28 23:59:59 2009]", "[Sun Mar 01 00:00:00 2009]"},
        {"[Thu Feb 28 23:59:59 2008]", "[Fri Feb 29 00:00:00 2008]"},
        {"[Fri Feb 29 23:59:59 2008]", "[Sat Mar 01 00:00:00 2008]"},
        {"[Thu Dec 31 23:59:59 2009]", "[Fri Jan 01 00:00:00 2010]"},
        {"[Thu Sep 30 23:59:59 2021]", "[Fri Oct 01 00:00:00 2021]"},
    };
    for (const auto& [earlier, later] : neighbours) {
        const auto before = LineStampSeconds(earlier);
        const auto after = LineStampSeconds(later);
        // Must come before the dereferences below, which are undefined on an empty optional; a
        // failed ASSERT leaves the test at once.
        ASSERT_TRUE(before && after) << earlier << " " << later;
        EXPECT_EQ(*after - *before, 1) << earlier << " " << later;
    }
    // The count of a known date: days since 1970-01-01 times a day.
    EXPECT_EQ(CalendarSeconds(1970, 1, 1, 0, 0, 0), 0);
    // 30 years of 365 days are 10,950, the leap days of 1972 to 1996 add 7, and January and
    // February 2000 add 31 + 29: 11,017. Leaving out Feb 29, 2000 would give one less.
    EXPECT_EQ(CalendarSeconds(2000, 3, 1, 0, 0, 0), 11'017 * kDay);
    // Counts before 1970 are negative and still run forward: day -1 plus 86,399 seconds is -1.
    EXPECT_EQ(CalendarSeconds(1969, 12, 31, 23, 59, 59), -1);
}

struct SSinceCase {
    std::string text;
    bool bBackFromLastStamp;
    // A calendar count when bBackFromLastStamp is false, the length of the span when it is true.
    std::int64_t seconds;
};

TEST(SinceTime, TakesADateAndTimeOrASpanBack) {
    // The expected dates are read with LineStampSeconds, so a --since time is held to the same
    // scale as the log's stamps, with which it is compared. Those stamps must be valid, as they
    // are dereferenced unchecked while the table is built. A time without seconds means second 0.
    const SSinceCase cases[] = {
        {"2009-02-16 21:34", false, *LineStampSeconds("[Mon Feb 16 21:34:00 2009]")},
        {"2009-02-16 21:34:50", false, *LineStampSeconds("[Mon Feb 16 21:34:50 2009]")},
        {"2008-02-29 00:00:00", false, *LineStampSeconds("[Fri Feb 29 00:00:00 2008]")},
        {"2021-12-31 23:59:59", false, *LineStampSeconds("[Fri Dec 31 23:59:59 2021]")},
        {"45s", true, 45},
        {"90m", true, 5'400},
        {"2h", true, 7'200},
        {"1d", true, kDay},
        {"0m", true, 0},
        {"007h", true, 7 * 3'600},
        {"36500d", true, 36'500 * kDay},
    };
    for (const SSinceCase& c : cases) {
        // Both are new for each case, so nothing left by an earlier one can satisfy the checks.
        SSinceTime since;
        std::string error;
        ASSERT_TRUE(ParseSinceTime(c.text, since, error)) << c.text << ": " << error;
        EXPECT_EQ(since.m_bBackFromLastStamp, c.bBackFromLastStamp) << c.text;
        EXPECT_EQ(since.m_nSeconds, c.seconds) << c.text;
        // The string was empty before the call, so this holds a successful parse to leaving no
        // message.
        EXPECT_EQ(error, "") << c.text;
    }
}

struct SBadSinceCase {
    std::string text;
    std::string error;
};

TEST(SinceTime, RefusesOtherFormsWithTheReason) {
    const std::string neither = " is neither a time YYYY-MM-DD HH:MM[:SS] nor a span back from "
                                "the log's last time stamp such as 90m, 2h or 1d";
    // Given when the text is digits followed by no unit, an unknown one, or more than the single
    // lower-case letter.
    const std::string unit = ": a span counts seconds (s), minutes (m), hours (h) or days (d)";
    // The form decides before the values do: "2009-02-30 21:34" has the right shape and is refused
    // for its date, while "2009-2-16 21:34" lacks a digit and gets the general reason. Both
    // overlong spans exceed the signed 64-bit maximum, about 9.22e18, even before multiplying by
    // the unit.
    const SBadSinceCase cases[] = {
        {"", "''" + neither},
        {"yesterday", "'yesterday'" + neither},
        {"2009-02-16", "'2009-02-16'" + neither},
        {"2009-02-16T21:34", "'2009-02-16T21:34'" + neither},
        {"2009-2-16 21:34", "'2009-2-16 21:34'" + neither},
        {"2009-02-16 21:34:5", "'2009-02-16 21:34:5'" + neither},
        {"2009-02-16 21:34:50 ", "'2009-02-16 21:34:50 '" + neither},
        {"2009-02-16 21:3x", "'2009-02-16 21:3x'" + neither},
        {"21:34", "'21:34'" + neither},
        {"-2h", "'-2h'" + neither},
        {"1.5h", "'1.5h'" + neither},
        {"2009-02-30 21:34", "'2009-02-30 21:34' names no such date"},
        {"2009-13-01 21:34", "'2009-13-01 21:34' names no such date"},
        {"2009-00-10 21:34", "'2009-00-10 21:34' names no such date"},
        {"2009-02-16 24:00", "'2009-02-16 24:00' names no such time of day"},
        {"2009-02-16 21:34:60", "'2009-02-16 21:34:60' names no such time of day"},
        {"90", "'90'" + unit},
        {"5w", "'5w'" + unit},
        {"2hours", "'2hours'" + unit},
        {"2H", "'2H'" + unit},
        {"99999999999999999999d", "'99999999999999999999d' is too long a span"},
        {"9999999999999999999s", "'9999999999999999999s' is too long a span"},
    };
    for (const SBadSinceCase& c : cases) {
        SSinceTime since;
        std::string error;
        EXPECT_FALSE(ParseSinceTime(c.text, since, error)) << c.text;
        // The whole message is compared, the quoted input included, so a change of wording must be
        // made here too.
        EXPECT_EQ(error, c.error) << c.text;
    }
}

} // namespace
