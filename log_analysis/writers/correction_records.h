// The file of an award's corrections (night/award_corrections.h), which the
// Awards window keeps and brindle-scan --corrections reads: one JSON object a
// line,
//   {"type":"correction","night":1,"set":"[Fri Mar 20 21:10:05 2026]",
//    "low":1,"high":100,"copy":1,"item":"Cloak of Flames",
//    "looter":"Morwen","status":"looted","removed":true}
// where item, looter, status and removed are there only when set. A later
// line of the same award adds to the earlier ones.
#pragma once

#include "night/award_corrections.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Its line, ending in a line feed.
std::string CorrectionRecord(const SAwardCorrection& correction);

// The corrections of the file's text, in its order. A line that is not such a
// record makes the whole file unreadable: false, with nDamagedLine (from 1).
// Empty lines are skipped.
bool ReadCorrectionRecords(std::string_view text, std::vector<SAwardCorrection>& corrections,
                           std::size_t& nDamagedLine);
