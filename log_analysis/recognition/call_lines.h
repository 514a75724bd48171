// Whether a line calls a roll: a chat line as the game writes it, to the
// raid, a group, a channel or around (never a tell, a word to one player),
// whose message calls an item for a range's upper bound.
#pragma once

#include "roll_call.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A call and who said it: one word, "You" for the log's own character.
struct SCallBy {
    SRollCall m_call;
    std::string m_strSpeaker;
};

// The first call of line's message for a range up to nHigh; none.
std::optional<SCallBy> CallInLine(std::string_view line, std::int32_t nHigh);
