// The scan's reports as JSON records, one object per report:
//   {"type":"rollset","header":...,"rolls":[{"place":1,"name":...,"result":...,"low":...,"high":...},...]}
//   {"type":"loot","looter":...,"item":...}
// Read with the current servers' forms, a loot object also carries
// "count":... and "source":... ("" when the line names none).
// Split by range, a roll set is one object per range block, and each roll also
// carries "range":{"low":...,"high":...} and "repeat":true|false.
#pragma once

#include "log_analysis.h"
#include "roll_ranges.h"

#include <string>
#include <string_view>
#include <vector>

// The rolls come ranked as the roll block lists them, each with its place.
std::string RollSetJson(std::string_view header, const CRollSet& rollSet);
// One line, ending in a line feed, per block.
std::string RangeBlocksJson(std::string_view header, const std::vector<SRangeBlock>& blocks);
std::string LootJson(const SLootRecord& record, bool bWithCountAndSource);
