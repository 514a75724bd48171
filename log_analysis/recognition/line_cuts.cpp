/*
 * Cuts lines as views into the caller's buffer, which must outlive them; NextMarkedLine finds a
 * marker first and then has NextLine cut the line around it.
 */
#include "line_cuts.h"

#include <cstring>

SLine NextLine(const char* begin, const char* end) {
    const auto* lineFeed =
        static_cast<const char*>(std::memchr(begin, '\n', static_cast<std::size_t>(end - begin)));
    if (lineFeed == nullptr) {
        return {std::string_view(begin, static_cast<std::size_t>(end - begin)), end};
    }
    const char* textEnd = lineFeed > begin && lineFeed[-1] == '\r' ? lineFeed - 1 : lineFeed;
    return {std::string_view(begin, static_cast<std::size_t>(textEnd - begin)), lineFeed + 1};
}

SMarkedLine NextMarkedLine(const char* from, const char* end, ELineForms forms) {
    const char* marker = FindMarker(from, end, forms);
    if (marker == end) {
        return {end, {std::string_view(), end}};
    }
    const char* lineStart = marker;
    // The marker may lie mid-line, so this walks back to the line's start, never before from.
    while (lineStart > from && lineStart[-1] != '\n') {
        --lineStart;
    }
    return {lineStart, NextLine(lineStart, end)};
}
