// Whether a line calls a roll: a chat line as the game writes it, to the
// raid, a group, a channel or around (never a tell, a word to one player),
// whose message calls an item for a range's upper bound.
#pragma once

#include "roll_call.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The calls of a line and who said them: one word, "You" for the log's own
// character; none for a line that is no call to the raid (a tell, no chat).
struct SLineCalls {
    std::string m_strSpeaker;
    std::vector<SRollCall> m_calls;
};
SLineCalls CallsInLine(std::string_view line);
