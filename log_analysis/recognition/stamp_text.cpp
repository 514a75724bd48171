/*
 * Checks a line's stamp, then the text start behind it, and returns a view into the caller's line,
 * valid only while that lives.
 */
#include "stamp_text.h"

#include "log_markers.h"

namespace lm = log_markers;

std::optional<std::string_view> TextAfterStamp(std::string_view line) {
    const std::size_t stampEnd = line.find(lm::kTimeStampEnd);
    if (!line.starts_with(lm::kTimeStampStart) || stampEnd == std::string_view::npos) {
        return std::nullopt;
    }
    // The first end mark counts, so later ones stay in the text.
    std::string_view text = line.substr(stampEnd + 1);
    if (!text.starts_with(lm::kTextStart)) {
        return std::nullopt;
    }
    text.remove_prefix(lm::kTextStart.size());
    return text;
}
