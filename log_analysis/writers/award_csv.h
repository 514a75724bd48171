// The awards as a CSV file for a spreadsheet, written as the results table is
// (RFC 4180, CR LF rows, UTF-8 with a byte-order mark).
#pragma once

#include "night/award.h"

#include <string>
#include <string_view>

// The byte-order mark and the header row:
// id,set,item,named_by,low,high,winners,roll,runner_up,runner_up_roll,status,looted_by
std::string_view AwardCsvHead();

// One row; tied winners "Morwen, Quillan"; the runner-up's columns empty for
// none.
std::string AwardCsvRow(const SAward& award);
