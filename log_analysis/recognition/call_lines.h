// Whether a line calls a roll: a chat line as the game writes it, to the
// raid, a group, a channel or around (never a tell, a word to one player),
// whose message calls an item for a range's upper bound.
#pragma once

#include "roll_call.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The first call of line's message for a range up to nHigh; none.
std::optional<SRollCall> CallInLine(std::string_view line, std::int32_t nHigh);
