// An award as the Awards window keeps it, to show the last night again when
// the program starts: one JSON object a line with every field of the record,
// {"type":"kept_award","id":1,"set":"[Fri Mar 20 21:10:05 2026]",...},
// read back to the same record. (The report for other tools, award_json.h,
// leaves out what only the window shows.)
#pragma once

#include "records.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Its line, ending in a line feed.
std::string KeptAwardRecord(const SAward& award);

// The awards of the text, in its order. A line that is not such a record
// makes the whole text unreadable: false, with nDamagedLine (from 1).
bool ReadKeptAwardRecords(std::string_view text, std::vector<SAward>& awards,
                          std::size_t& nDamagedLine);
