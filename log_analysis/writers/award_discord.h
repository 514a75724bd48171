// The awards as Discord messages: the night's table in a code block, split
// into as many messages as Discord's length limit needs, each complete in
// itself (its own code block and heading).
#pragma once

#include "night/award.h"

#include <cstddef>
#include <string>
#include <vector>

// Discord takes at most this many characters in one message.
inline constexpr std::size_t kDiscordMostChars = 2000;
// A cell wider than this is shortened, so that any row fits a message.
inline constexpr std::size_t kDiscordMostCellWidth = 40;

// The messages, lines separated by "\n", each at most kDiscordMostChars
// characters (one byte each); none for no award.
std::vector<std::string> AwardDiscordMessages(const std::vector<SAward>& awards);
