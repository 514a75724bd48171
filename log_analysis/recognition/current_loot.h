// Every way current servers' logs tell of an item changing hands, cut into a
// loot record.
#pragma once

#include "log_analysis.h"

#include <optional>
#include <string_view>

// text is a line's text after its time stamp. Takes "--LOOTER has looted
// ITEM.--" and "--You have looted ITEM.--" (the item as loot_item.h cuts it),
// the loot window's need or greed roll win and given item, a grab from a chest and "You
// looted ITEM from SOURCE and ..."; nothing for other text. A looter named
// first is one word, so that text typed into chat, which begins with the
// speaker's words, is no loot.
std::optional<SLootRecord> CutCurrentLoot(std::string_view text);
