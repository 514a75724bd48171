// Block-wide searches that let the scan skip the many lines that hold no
// marker: the game's roll, separator and loot texts are rare in a chat log.
#pragma once

#include <cstddef>
#include <cstdint>

// The first position in [from, end) at which one of the four line-kind marker
// texts begins, or end. The marker lies wholly inside [from, end).
const char* FindMarker(const char* from, const char* end);

// How many line feeds in [lineStart, end) have no carriage return before them.
// lineStart begins a line, so the byte before it is not part of that line.
std::uint64_t CountBareLineFeeds(const char* lineStart, const char* end);
