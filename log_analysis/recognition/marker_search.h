// Block-wide searches that let the scan skip the many lines that hold no
// marker: the game's roll, separator and loot texts are rare in a chat log.
#pragma once

#include "reading/byte_scan.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The line forms a scan reads: the classic ones alone, or with current servers'
// other ways an item changes hands (SReportOptions::m_bCurrentForms).
enum class ELineForms { Classic, Current };

// The first position in [from, end) at which one of the search texts of forms'
// line kinds (log_markers::kSearchTexts) begins, or end. The text lies wholly
// inside [from, end).
const char* FindMarker(const char* from, const char* end, ELineForms forms);

// The chat openings (log_markers::kChatOpening: the blank and quote that open
// a chat message) that a search passed, in order.
struct SChatOpenings {
    static constexpr std::size_t kMost = 32;
    // Only the first m_nCount are set: a search fills them as it goes, and
    // a search runs for every marked line.
    std::array<const char*, kMost> m_at;
    std::size_t m_nCount = 0;

    bool Full() const { return m_nCount == kMost; }
};

// FindMarker for current servers' forms that notes in chat (emptied first),
// on its way, each chat opening before the marker it finds: the awards read
// chat in the same pass. A search that fills chat stops at the byte after the
// last opening noted, where no marker begins, for the next search to go on
// from.
const char* FindMarkerNotingChat(const char* from, const char* end, SChatOpenings& chat);
