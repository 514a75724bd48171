// The pass over each block of bytes just read that the line rules need: where
// a Ctrl-Z ends the file, and how many line feeds stand without a carriage
// return (each line counts its length plus 2 towards the progress figure, so
// a bare LF counts one less). It runs on the same vector kernels as the
// marker search, so recognition/marker_search.cpp defines it beside that.
#pragma once

#include <cstdint>

// Where the first Ctrl-Z ends the file for the reader (else end), and how
// many line feeds before it have no carriage return before them.
// bAfterCarriageReturn: the byte before begin, held from an earlier read, is
// a CR.
struct SFileEndAndBareLineFeeds {
    const char* m_pFileEnd;
    std::uint64_t m_nBareLineFeeds;
};
SFileEndAndBareLineFeeds ScanReadBytes(const char* begin, const char* end,
                                       bool bAfterCarriageReturn);

// How many line feeds in [lineStart, end), which holds no Ctrl-Z, have no
// carriage return before them. lineStart begins a line.
inline std::uint64_t CountBareLineFeeds(const char* lineStart, const char* end) {
    return ScanReadBytes(lineStart, end, false).m_nBareLineFeeds;
}
