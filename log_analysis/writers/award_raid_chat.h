// The awards as lines to paste into the game's raid chat:
//   Cloak of Flames: Elyssa 301 (0-333)
//   Mithril Greaves: tie Morwen, Quillan 290 (0-321) - roll again
//   Elyssa 88 (0-100)                      (no item named)
#pragma once

#include "night/award.h"

#include <cstddef>
#include <string>
#include <vector>

// The game takes at most this many characters in one chat line.
inline constexpr std::size_t kRaidChatMostChars = 250;

// One line per award, without line ends, each at most kRaidChatMostChars: a
// long item name is shortened (ending in "..."), the result never.
std::vector<std::string> AwardRaidChatLines(const std::vector<SAward>& awards);
