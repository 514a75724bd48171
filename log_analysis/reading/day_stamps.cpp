#include "day_stamps.h"

#include <cstring>

namespace {

// "[Wed Mar 20 20:00:00 2024]": the time of day, "hh:mm:ss", and the day's
// bytes around it.
constexpr std::size_t kTimeAt = 12;
constexpr std::size_t kTimeLength = 8;
constexpr std::size_t kYearAt = kTimeAt + kTimeLength;

// The seconds since midnight of "hh:mm:ss", or -1 when it is no time of day.
inline std::int64_t TimeOfDay(const char* p) {
    const auto digit = [p](std::size_t at) { return static_cast<unsigned char>(p[at] - '0'); };
    // A byte that is no digit is 10 or more once '0' is taken from it.
    const bool bDigits = (digit(0) <= 9) & (digit(1) <= 9) & (digit(3) <= 9) & (digit(4) <= 9) &
                         (digit(6) <= 9) & (digit(7) <= 9);
    const unsigned hour = digit(0) * 10u + digit(1);
    const unsigned minute = digit(3) * 10u + digit(4);
    const unsigned second = digit(6) * 10u + digit(7);
    if (!bDigits || p[2] != ':' || p[5] != ':' || hour >= 24 || minute >= 60 || second >= 60) {
        return -1;
    }
    return static_cast<std::int64_t>(hour * 3'600 + minute * 60 + second);
}

} // namespace

std::optional<std::int64_t> CDayStamps::Seconds(std::string_view text) {
    if (m_bHasDay && text.size() >= kTimeStampLength &&
        std::memcmp(text.data(), m_day, kTimeAt) == 0 &&
        std::memcmp(text.data() + kYearAt, m_day + kYearAt, kTimeStampLength - kYearAt) == 0) {
        const std::int64_t time = TimeOfDay(text.data() + kTimeAt);
        return time < 0 ? std::nullopt : std::optional<std::int64_t>(m_nDaySeconds + time);
    }
    const auto seconds = LineStampSeconds(text);
    if (seconds) {
        std::memcpy(m_day, text.data(), kTimeStampLength);
        m_nDaySeconds = *seconds - TimeOfDay(text.data() + kTimeAt);
        m_bHasDay = true;
    }
    return seconds;
}
