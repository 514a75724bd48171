// Closing a roll set on a pause between rolls, beside the /who separator: by
// the log's stamps while it is read, and by the clock while a follow waits for
// the game to write more.
#pragma once

#include "log_analysis.h"

#include <chrono>
#include <cstdint>
#include <optional>

// Whether a roll stamped rollStamp closes the open set before it joins: the
// set holds rolls and the roll lies more than nPauseSeconds after the set's
// last roll with a readable stamp. A roll without a readable stamp, or one
// stamped earlier (a clock turned back), never closes a set; stamps carry the
// date, so midnight is no boundary.
bool PauseClosesRollSet(std::int32_t nPauseSeconds, const SParseState& state,
                        std::optional<std::int64_t> rollStamp);

// Reports the open set that a pause closed. A die announcement read since its
// last roll belongs to the next set, which it heads, as it would after /who.
void ClosePausedRollSet(CScanSink& sink, const SReportOptions& options, SParseState& state);

// The follow's side: looks at the parse state after each look at the log and
// says when the open set has waited out the pause since its last roll was
// read. The time is handed in, so that a test need not wait.
class CRollPauseClock {
public:
    using CTime = std::chrono::steady_clock::time_point;

    explicit CRollPauseClock(std::int32_t nPauseSeconds) : m_pause(nPauseSeconds) {}

    // True when the open set holds rolls, no roll was read since the last
    // look, and more than the pause has passed since one was. Without a
    // pause, never.
    bool PauseOver(const SParseState& state, CTime now);

private:
    std::chrono::seconds m_pause;
    std::uint64_t m_nRollsSeen = 0;
    CTime m_lastRollRead{};
};
