/*
 * Cuts one line off a byte range by searching for its LF; nothing is copied, the text points into
 * the caller's bytes.
 */
#include "next_line.h"

#include <cstring>

SLine NextLine(const char* begin, const char* end) {
    const auto* lineFeed =
        static_cast<const char*>(std::memchr(begin, '\n', static_cast<std::size_t>(end - begin)));
    if (lineFeed == nullptr) {
        return {std::string_view(begin, static_cast<std::size_t>(end - begin)), end};
    }
    // Comparing with begin first keeps lineFeed[-1] inside the range.
    const char* textEnd = lineFeed > begin && lineFeed[-1] == '\r' ? lineFeed - 1 : lineFeed;
    return {std::string_view(begin, static_cast<std::size_t>(textEnd - begin)), lineFeed + 1};
}
