// Item names as people and the game write them: "Cloak of Flames" in a call,
// "a cloak of flames" or "2 Cloak of Flames" in a loot line.
#pragma once

#include <string>
#include <string_view>

// The same item, whatever the case, a leading count ("2", "1,000") or article
// ("a", "an", "the"), and the blanks around. An empty name is no item.
bool SameItem(std::string_view a, std::string_view b);
// The name as SameItem compares it: without count, article or the blanks
// around, in lower case; empty for no item. Two names are the same item when
// their keys are equal and not empty.
std::string ItemKey(std::string_view name);
