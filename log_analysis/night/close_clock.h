// Closing roll sets by the clock: while a follow waits for the game to write
// more, a set whose pause or timer has run out closes by itself, however
// quiet the log is. (By the log's stamps, the roll-set builder closes it as
// the next roll is read.) The clock notes when each open set's first and last
// rolls were read and asks the close rule (close_rule.h) the rest; it also
// says how long each set has left, for the countdown of the sets' headings.
// The time is handed in, so that a test need not wait.
#pragma once

#include "close_rule.h"
#include "roll_set_builder.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class CCloseClock {
public:
    using CTime = std::chrono::steady_clock::time_point;

    explicit CCloseClock(const CCloseRollSets& closing) : m_rule(closing) {}

    // At each look at the log: the rolls that joined a set since the last
    // look were read now, so a set seen for the first time starts its time
    // now; the sets that closed are forgotten.
    void Look(const CRollSetBuilder& rollSets, CTime now);
    // The ids of the sets seen at the last look whose time is over at now,
    // oldest first.
    std::vector<std::uint64_t> SetsOver(CTime now) const;
    // The seconds left on the set nId at now (CCloseRule::SecondsLeft); none
    // for a set not seen yet.
    std::optional<std::int32_t> SecondsLeft(std::uint64_t nId, CTime now) const;

private:
    struct SSeenSet {
        std::uint64_t m_nId = 0;
        std::size_t m_nRolls = 0; // at the last look
        SRollTimes<CTime> m_read;
    };

    const SSeenSet* Find(std::uint64_t nId) const;

    CCloseRule m_rule;
    std::vector<SSeenSet> m_seen; // oldest first, as the builder holds them
};
