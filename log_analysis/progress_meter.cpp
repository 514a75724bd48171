/*
 * Turns bytes consumed into a percentage and remembers the highest one taken. That starts at 0, so
 * the first growth is to 1.
 */
#include "progress_meter.h"

#include <limits>

std::int32_t CProgressMeter::Percent(std::uint64_t consumed) const {
    if (m_nWindow == 0) {
        return 0;
    }
    // Divide first, then scale, as the figure has always been computed.
    const double percent =
        static_cast<double>(consumed) / static_cast<double>(m_nWindow) * 100.0;
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // Capped before the cast, since converting a double beyond the integer's range is undefined.
    return percent >= static_cast<double>(kMax) ? kMax : static_cast<std::int32_t>(percent);
}

bool CProgressMeter::Update(std::uint64_t consumed) {
    const std::int32_t percent = Percent(consumed);
    if (percent <= m_nLastPercent) {
        return false;
    }
    m_nLastPercent = percent;
    return true;
}
