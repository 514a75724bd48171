// Block-wide searches that let the scan skip the many lines that hold no
// marker: the game's roll, separator and loot texts are rare in a chat log.
#pragma once

#include <cstddef>
#include <cstdint>

// The line forms a scan reads: the classic ones alone, or with current servers'
// other ways an item changes hands (SReportOptions::m_bCurrentForms).
enum class ELineForms { Classic, Current };

// The first position in [from, end) at which one of the search texts of forms'
// line kinds (log_markers::kSearchTexts) begins, or end. The text lies wholly
// inside [from, end).
const char* FindMarker(const char* from, const char* end, ELineForms forms);

// One pass over bytes just read: where the first Ctrl-Z ends the file for the
// reader (else end), and how many line feeds before it have no carriage return
// before them. bAfterCarriageReturn: the byte before begin, held from an
// earlier read, is a CR.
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
