// The text of a roll set split by range, written to the roll pane: for each
// range an empty line, the heading "HEADER range LOW - HIGH", then its ranked
// rolls in the roll pane's words, a repeat roll ending in " (repeat)".
#pragma once

#include "log_analysis.h"
#include "roll_ranges.h"

#include <string_view>
#include <vector>

void ReportRangeBlocks(CScanHost& owner, std::string_view header,
                       const std::vector<SRangeBlock>& blocks);
