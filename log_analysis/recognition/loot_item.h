// The item part of current servers' loot lines, "[a |an |COUNT ]ITEM[ from
// SOURCE]", cut into a loot record's item, count and source.
#pragma once

#include "log_analysis.h"

#include <string_view>

// Sets record's item, count and source from what. Only a lower-case "a " or
// "an " is an article; digits, grouped by commas from 1,000 on, and a blank
// are a count, kept in the item as the game writes it. The last " from "
// begins the source; blanks before it or at the end belong to neither.
void CutLootItem(std::string_view what, SLootRecord& record);

// text without the blanks at its end.
std::string_view WithoutTrailingBlanks(std::string_view text);
