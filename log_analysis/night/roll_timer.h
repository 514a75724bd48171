// Closing roll sets a fixed time after their first roll, by the clock: while
// a follow waits for the game to write more, each open set's timer runs from
// the moment its first roll was read, and the set closes once it is over,
// however quiet the log is. (By the log's stamps, the roll-set builder closes
// a set as the next roll is read.) It also says how long each set has left,
// for the countdown of the sets' headings.
#pragma once

#include "roll_set_builder.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class CRollTimerClock {
public:
    using CTime = std::chrono::steady_clock::time_point;

    explicit CRollTimerClock(std::int32_t nTimerSeconds) : m_timer(nTimerSeconds) {}

    // At each look at the log: the sets that opened since the last look
    // start their timers now, and the closed ones are forgotten.
    void Look(const CRollSetBuilder& rollSets, CTime now);
    // The whole seconds left on the set nId at now, counted up (a set with
    // 0.2 s left has 1); 0 once its time is over. None without a timer, or
    // for a set not seen yet.
    std::optional<std::int32_t> SecondsLeft(std::uint64_t nId, CTime now) const;

private:
    std::chrono::seconds m_timer;
    std::vector<std::pair<std::uint64_t, CTime>> m_started; // by set id
};
