/*
 * Searches, cuts and reads numbers without ever failing: a miss gives -1, and ranges and values
 * are clamped.
 */
#include "text_ops.h"

#include <algorithm>

std::ptrdiff_t Pos(std::string_view line, std::string_view marker) {
    const std::size_t at = line.find(marker);
    return at == std::string_view::npos ? -1 : static_cast<std::ptrdiff_t>(at);
}

// A negative start moves to 0 without shortening count, so start -2 and count 3 give the first
// three bytes. The result is a view into line and lives no longer than its bytes.
std::string_view Cut(std::string_view line, std::ptrdiff_t start, std::ptrdiff_t count) {
    const auto length = static_cast<std::ptrdiff_t>(line.size());
    start = std::max<std::ptrdiff_t>(start, 0);
    count = std::max<std::ptrdiff_t>(count, 0);
    const std::ptrdiff_t first = std::min(start, length);
    const std::ptrdiff_t last = std::min(start + count, length);
    return line.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first));
}

namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

// Reading stops at the first byte that is no digit: "12abc" gives 12, and text without digits
// gives 0.
std::int32_t Number(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate towards the sign's bound and stop growing once past it.
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kLimit);
    }
    if (negative) {
        return static_cast<std::int32_t>(-magnitude);
    }
    // The positive bound is one lower than the negative: 3000000000 gives 2147483647, and with a
    // minus sign -2147483648.
    return static_cast<std::int32_t>(std::min(magnitude, kLimit - 1));
}
