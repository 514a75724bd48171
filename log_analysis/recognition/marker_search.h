// Block-wide searches that let the scan skip the many lines that hold no
// marker: the game's roll, separator and loot texts are rare in a chat log.
#pragma once

#include "reading/byte_scan.h"

#include <cstddef>
#include <cstdint>

// The line forms a scan reads: the classic ones alone, or with current servers'
// other ways an item changes hands (SReportOptions::m_bCurrentForms).
enum class ELineForms { Classic, Current };

// The first position in [from, end) at which one of the search texts of forms'
// line kinds (log_markers::kSearchTexts) begins, or end. The text lies wholly
// inside [from, end).
const char* FindMarker(const char* from, const char* end, ELineForms forms);
