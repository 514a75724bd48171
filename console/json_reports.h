// The scan's reports as JSON records, one object per report:
//   {"type":"rollset","header":...,"rolls":[{"place":1,"name":...,"result":...,"low":...,"high":...},...]}
//   {"type":"loot","looter":...,"item":...}
#pragma once

#include "log_analysis.h"

#include <string>
#include <string_view>

// The rolls come ranked as the roll block lists them, each with its place.
std::string RollSetJson(std::string_view header, const CRollSet& rollSet);
std::string LootJson(const SLootRecord& record);
