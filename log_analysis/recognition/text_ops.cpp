/*
 * Finds, cuts and converts pieces of a log line without copying or throwing on odd input. A
 * position from Pos, even -1, can go through arithmetic into Cut, whose piece Number then turns
 * into a value.
 */
#include "text_ops.h"

#include <algorithm>
#include <cstring>

std::ptrdiff_t Pos(std::string_view line, std::string_view marker) {
    if (marker.size() > line.size()) {
        return -1;
    }
    if (marker.empty()) {
        return 0;
    }
    // Most markers begin with a blank, the commonest byte of a line: look for
    // their first other byte and check the whole marker around each hit.
    const std::size_t anchor = std::min(marker.find_first_not_of(' '), marker.size() - 1);
    const char* const begin = line.data();
    const char* const lastStart = begin + (line.size() - marker.size());
    for (const char* start = begin; start <= lastStart; ++start) {
        // Only bytes that leave room for the whole marker are searched: with 10 characters, a
        // marker of 3 and anchor 1, these are bytes 1 to 8.
        const void* hit = std::memchr(start + anchor, marker[anchor],
                                      static_cast<std::size_t>(lastStart - start) + 1);
        if (hit == nullptr) {
            return -1;
        }
        // Back from the hit to where the marker would begin; if the rest differs, the loop goes on
        // one byte later.
        start = static_cast<const char*>(hit) - anchor;
        if (std::equal(marker.begin(), marker.end(), start)) {
            return start - begin;
        }
    }
    return -1;
}

std::string_view Cut(std::string_view line, std::ptrdiff_t start, std::ptrdiff_t count) {
    const auto length = static_cast<std::ptrdiff_t>(line.size());
    // Raised before the end is worked out, so the count is kept whole: start -1 and count 3 on
    // "abcdef" give "abc", not "ab".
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
        // Capped at each digit, so the 64-bit product cannot overflow however many digits follow.
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kLimit);
    }
    if (negative) {
        return static_cast<std::int32_t>(-magnitude);
    }
    // The positive bound is one lower: "2147483648" gives 2147483647, while "-2147483648" is
    // exact.
    return static_cast<std::int32_t>(std::min(magnitude, kLimit - 1));
}
