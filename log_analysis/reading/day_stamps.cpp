#include "day_stamps.h"

#include <cstring>

namespace {

// "[Wed Mar 20 20:00:00 2024]": the time of day, "hh:mm:ss", and the day's
// bytes around it.
constexpr std::size_t kTimeAt = 12;
constexpr std::size_t kTimeLength = 8;
constexpr std::size_t kYearAt = kTimeAt + kTimeLength;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

unsigned TwoDigits(const char* p) {
    return static_cast<unsigned>(p[0] - '0') * 10 + static_cast<unsigned>(p[1] - '0');
}

// The seconds since midnight of "hh:mm:ss", or nothing when it is no time of
// day.
std::optional<std::int64_t> TimeOfDay(const char* p) {
    if (!IsDigit(p[0]) || !IsDigit(p[1]) || p[2] != ':' || !IsDigit(p[3]) || !IsDigit(p[4]) ||
        p[5] != ':' || !IsDigit(p[6]) || !IsDigit(p[7])) {
        return std::nullopt;
    }
    const unsigned hour = TwoDigits(p);
    const unsigned minute = TwoDigits(p + 3);
    const unsigned second = TwoDigits(p + 6);
    if (hour >= 24 || minute >= 60 || second >= 60) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(hour * 3'600 + minute * 60 + second);
}

} // namespace

std::optional<std::int64_t> CDayStamps::Seconds(std::string_view text) {
    if (m_bHasDay && text.size() >= kTimeStampLength &&
        std::memcmp(text.data(), m_day, kTimeAt) == 0 &&
        std::memcmp(text.data() + kYearAt, m_day + kYearAt, kTimeStampLength - kYearAt) == 0) {
        if (const auto time = TimeOfDay(text.data() + kTimeAt)) {
            return m_nDaySeconds + *time;
        }
        return std::nullopt;
    }
    const auto seconds = LineStampSeconds(text);
    if (seconds) {
        std::memcpy(m_day, text.data(), kTimeStampLength);
        m_nDaySeconds = *seconds - *TimeOfDay(text.data() + kTimeAt);
        m_bHasDay = true;
    }
    return seconds;
}
