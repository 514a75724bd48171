// The loot texts of current servers' logs, cut into a loot record.
#pragma once

#include "log_analysis.h"

#include <optional>
#include <string_view>

// text is a line's text after its time stamp. Takes "--LOOTER has looted
// ITEM.--" and "--You have looted ITEM.--", the item with "a ", "an ", a count
// or no article in front and " from SOURCE" after it; nothing for other text.
std::optional<SLootRecord> CutCurrentLoot(std::string_view text);
