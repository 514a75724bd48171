/*
 * Converts between written times and seconds counted from 1970-01-01, with no time zone in the
 * reckoning. Line stamps and typed dates pass the same stages, first the shape, then the digits,
 * then the calendar ranges, and meet in CalendarSeconds, so their results compare as plain
 * numbers. A typed span stays a number of seconds, flagged to be taken back from the log's last
 * stamp. File name times go the other way, from seconds to text.
 */
#include "time_stamp.h"

#include <charconv>
#include <cstdio>
#include <limits>

namespace {

// '.' marks a field; every other byte must be there as it is.
constexpr std::string_view kStampShape = "[... ... .. ..:..:.. ....]";
// The offsets that ParseDateTime hands to Field are places in these two shapes, so they must
// change together.
constexpr std::string_view kMinuteShape = "....-..-.. ..:..";
constexpr std::string_view kSecondShape = "....-..-.. ..:..:..";
static_assert(kStampShape.size() == kTimeStampLength);

constexpr std::string_view kWeekdays = "SunMonTueWedThuFriSat";
constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";

constexpr std::int64_t kSecondsPerDay = 86'400;
// Spans are capped well inside the range of the count, so that subtracting
// one from any stamp's seconds cannot overflow.
constexpr std::int64_t kLongestSpan = std::numeric_limits<std::int64_t>::max() / 4;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Digits and then letters or nothing: a span, though maybe with a wrong unit.
bool LooksLikeSpan(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    if (i == 0) {
        return false;
    }
    while (i < text.size() && IsLetter(text[i])) {
        ++i;
    }
    // "90x" passes, so that ParseSpan can complain about the unit; "2h30" does not, as digits
    // follow the letter.
    return i == text.size();
}

// Only the start of the text is compared, because a log line goes on after its stamp. The length
// test also keeps the later Field reads at fixed offsets inside the text.
bool FitsShape(std::string_view text, std::string_view shape) {
    if (text.size() < shape.size()) {
        return false;
    }
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] != '.' && text[i] != shape[i]) {
            return false;
        }
    }
    return true;
}

// The value of the decimal digits text[at, at + count), or nothing. A leading
// space stands for a zero, as in a space-padded day of the month, when
// bSpacePadded.
std::optional<unsigned> Field(std::string_view text, std::size_t at, std::size_t count,
                              bool bSpacePadded = false) {
    unsigned value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        // Only the first place may be blank: " 5" gives 5, while "5 " and two spaces give nothing.
        if (bSpacePadded && i == at && text[i] == ' ') {
            continue;
        }
        if (!IsDigit(text[i])) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
    }
    return value;
}

// The 1-based place of a three-letter name in names, or 0.
unsigned NamePlace(std::string_view names, std::string_view name) {
    if (name.size() != 3) {
        return 0;
    }
    // Byte by byte: a call to memcmp for each name costs more than the name.
    for (std::size_t at = 0; at < names.size(); at += 3) {
        if (names[at] == name[0] && names[at + 1] == name[1] && names[at + 2] == name[2]) {
            // "Mar" is found at byte 6 and gives 3. Steps of three keep a match from straddling
            // two names, as "unM" would.
            return static_cast<unsigned>(at / 3 + 1);
        }
    }
    return 0;
}

bool IsLeapYear(std::int64_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

bool IsDate(std::int64_t year, unsigned month, unsigned day) {
    constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Tested before kDays is indexed; this also refuses the 0 that NamePlace returns for an
    // unknown month.
    if (month < 1 || month > 12 || day < 1) {
        return false;
    }
    return day <= kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

bool IsTimeOfDay(unsigned hour, unsigned minute, unsigned second) {
    return hour < 24 && minute < 60 && second < 60;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // Years are taken to begin in March, so that the leap day comes last and no month after it
    // shifts; January and February belong to the year before.
    year -= month <= 2 ? 1 : 0;
    // Division truncates towards zero, so negative years are shifted first: year -1 lands in era
    // -1, not 0, and yearOfEra stays within 0 to 399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // March 1 gives day 0 and January 1 gives (153 * 10 + 2) / 5 = 306.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01 the era is 4 and the day of the era 135,080; 584,388 + 135,080 - 719,468 = 0.
    return era * 146'097 + static_cast<std::int64_t>(dayOfEra) - 719'468;
}

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '\'').append(text).append(1, '\'');
    return quoted;
}

bool ParseSpan(std::string_view text, SSinceTime& since, std::string& error) {
    std::uint64_t count = 0;
    // Even when the number overflows, from_chars moves past all its digits, so the unit can still
    // be read and judged first.
    const auto [unitAt, status] = std::from_chars(text.data(), text.data() + text.size(), count);
    const std::string_view unit(unitAt,
                                static_cast<std::size_t>(text.data() + text.size() - unitAt));
    std::int64_t unitSeconds = 0;
    if (unit == "s") {
        unitSeconds = 1;
    } else if (unit == "m") {
        unitSeconds = 60;
    } else if (unit == "h") {
        unitSeconds = 3'600;
    } else if (unit == "d") {
        unitSeconds = kSecondsPerDay;
    } else {
        error = Quoted(text) + ": a span counts seconds (s), minutes (m), hours (h) or days (d)";
        return false;
    }
    // The unit is known by now, so the divisor is not 0. Dividing the limit, instead of
    // multiplying the count, keeps the test itself from overflowing.
    if (status != std::errc{} || count > static_cast<std::uint64_t>(kLongestSpan / unitSeconds)) {
        error = Quoted(text) + " is too long a span";
        return false;
    }
    // "90m" becomes 90 * 60 = 5,400 seconds back from the last stamp.
    since = {true, static_cast<std::int64_t>(count) * unitSeconds};
    return true;
}

bool ParseDateTime(std::string_view text, SSinceTime& since, std::string& error) {
    const auto year = Field(text, 0, 4);
    const auto month = Field(text, 5, 2);
    const auto day = Field(text, 8, 2);
    const auto hour = Field(text, 11, 2);
    const auto minute = Field(text, 14, 2);
    const auto second =
        text.size() == kSecondShape.size() ? Field(text, 17, 2) : std::optional<unsigned>(0);
    if (!year || !month || !day || !hour || !minute || !second) {
        // The error stays empty here, which makes ParseSinceTime give its general message.
        return false; // a field that is no number: not this form at all
    }
    if (!IsDate(*year, *month, *day)) {
        error = Quoted(text) + " names no such date";
        return false;
    }
    if (!IsTimeOfDay(*hour, *minute, *second)) {
        error = Quoted(text) + " names no such time of day";
        return false;
    }
    since = {false, CalendarSeconds(*year, *month, *day, *hour, *minute, *second)};
    return true;
}

} // namespace

std::optional<std::int64_t> LineStampSeconds(std::string_view text) {
    // The shape comes first: substr and Field rely on the text being long enough. The weekday only
    // has to be one of the seven names.
    if (!FitsShape(text, kStampShape) || NamePlace(kWeekdays, text.substr(1, 3)) == 0) {
        return std::nullopt;
    }
    const unsigned month = NamePlace(kMonths, text.substr(5, 3));
    const auto day = Field(text, 9, 2, true);
    const auto hour = Field(text, 12, 2);
    const auto minute = Field(text, 15, 2);
    const auto second = Field(text, 18, 2);
    const auto year = Field(text, 21, 4);
    // The optionals are tested before IsDate and IsTimeOfDay read their values.
    if (!day || !hour || !minute || !second || !year || !IsDate(*year, month, *day) ||
        !IsTimeOfDay(*hour, *minute, *second)) {
        return std::nullopt;
    }
    return CalendarSeconds(*year, month, *day, *hour, *minute, *second);
}

// The fields must already be in range, as nothing is checked here. 1970-01-02 00:01:00 gives
// 86,400 + 60 = 86,460.
std::int64_t CalendarSeconds(std::int64_t year, unsigned month, unsigned day, unsigned hour,
                             unsigned minute, unsigned second) {
    return DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3'600 + minute * 60 + second;
}

// Seconds before 1970 are rounded down to their day: -1 falls on day -1 at second 86,399. Going
// forward, 86,460 is day 1 and second 60, and comes out as "19700102_000100".
std::string FileNameTime(std::int64_t seconds) {
    // Days to the civil date: the inverse of DaysFromCivil, in 400-year eras.
    const std::int64_t days =
        (seconds >= 0 ? seconds : seconds - (kSecondsPerDay - 1)) / kSecondsPerDay;
    const std::int64_t secondOfDay = seconds - days * kSecondsPerDay;
    const std::int64_t z = days + 719'468;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t dayOfEra = z - era * 146'097;
    // Taking the leap days out first leaves years of 365 days each. The last term holds the era's
    // final day, 146,096, in year 399; without it the quotient would reach 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1'460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    // Months count from March as 0, so 10 and 11 are January and February, which the next line
    // moves into the following calendar year.
    const std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[96]; // room for any 64-bit fields, though a log's years have four digits
    std::snprintf(text, sizeof text, "%04lld%02lld%02lld_%02lld%02lld%02lld",
                  static_cast<long long>(year), static_cast<long long>(month),
                  static_cast<long long>(day), static_cast<long long>(secondOfDay / 3'600),
                  static_cast<long long>(secondOfDay / 60 % 60),
                  static_cast<long long>(secondOfDay % 60));
    return text;
}

bool ParseSinceTime(std::string_view text, SSinceTime& since, std::string& error) {
    error.clear();
    // The lengths must match exactly, since FitsShape alone would let trailing text through.
    const bool bDateTime = (text.size() == kMinuteShape.size() && FitsShape(text, kMinuteShape)) ||
                           (text.size() == kSecondShape.size() && FitsShape(text, kSecondShape));
    // LooksLikeSpan ensures that ParseSpan finds at least one digit. Both parsers write since only
    // on success, so a refused text leaves it as it was.
    if (bDateTime ? ParseDateTime(text, since, error)
                  : LooksLikeSpan(text) && ParseSpan(text, since, error)) {
        return true;
    }
    // A message already set tells more, such as a date that does not exist, and is kept.
    if (error.empty()) {
        error = Quoted(text) +
                " is neither a time YYYY-MM-DD HH:MM[:SS] nor a span back from the log's last "
                "time stamp such as 90m, 2h or 1d";
    }
    return false;
}
