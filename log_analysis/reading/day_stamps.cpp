/*
 * Parses in full any stamp the cached day does not match; a failed parse keeps that day cached.
 */
#include "day_stamps.h"

std::optional<std::int64_t> CDayStamps::SecondsOfAnotherDay(std::string_view text) {
    const auto seconds = LineStampSeconds(text);
    if (seconds) {
        std::memcpy(m_day, text.data(), kTimeStampLength);
        m_nDaySeconds = *seconds - TimeOfDay(text.data() + kTimeAt);
        m_bHasDay = true;
    }
    return seconds;
}
