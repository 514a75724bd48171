// Closing a roll set on a pause between rolls, by the clock: while a follow
// waits for the game to write more, the set the players have stopped rolling
// into closes by itself. (By the log's stamps, the roll-set builder closes it
// as the next roll is read.)
#pragma once

#include "roll_set_builder.h"

#include <chrono>
#include <cstdint>

// Looks at the open set after each look at the log and says when it has
// waited out the pause since its last roll was read. The time is handed in,
// so that a test need not wait.
class CRollPauseClock {
public:
    using CTime = std::chrono::steady_clock::time_point;

    explicit CRollPauseClock(std::int32_t nPauseSeconds) : m_pause(nPauseSeconds) {}

    // True when the open set holds rolls, no roll was read since the last
    // look, and more than the pause has passed since one was. Without a
    // pause, never.
    bool PauseOver(const CRollSetBuilder& rollSets, CTime now);

private:
    std::chrono::seconds m_pause;
    std::uint64_t m_nRollsSeen = 0;
    CTime m_lastRollRead{};
};
