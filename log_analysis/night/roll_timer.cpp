/*
 * Keeps a start time for each open set that holds rolls, matched by id. Look must run before
 * SecondsLeft can answer for a new set.
 */
#include "roll_timer.h"

#include <algorithm>

void CRollTimerClock::Look(const CRollSetBuilder& rollSets, CTime now) {
    if (m_timer.count() <= 0) {
        return;
    }
    // Built afresh from the open sets, so closed ids drop out without a separate removal.
    std::vector<std::pair<std::uint64_t, CTime>> started;
    for (const SOpenRollSet& set : rollSets.OpenSets()) {
        if (set.m_rolls.empty()) {
            continue;
        }
        const auto seen =
            std::find_if(m_started.begin(), m_started.end(),
                         [&set](const auto& entry) { return entry.first == set.m_nId; });
        // A set already known keeps its first time; restarting it at each look would keep the
        // timer from running out.
        started.emplace_back(set.m_nId, seen != m_started.end() ? seen->second : now);
    }
    m_started = std::move(started);
}

std::optional<std::int32_t> CRollTimerClock::SecondsLeft(std::uint64_t nId, CTime now) const {
    const auto seen = std::find_if(m_started.begin(), m_started.end(),
                                   [nId](const auto& entry) { return entry.first == nId; });
    if (m_timer.count() <= 0 || seen == m_started.end()) {
        return std::nullopt;
    }
    const auto left = seen->second + m_timer - now;
    if (left <= CTime::duration::zero()) {
        return 0;
    }
    return static_cast<std::int32_t>(std::chrono::ceil<std::chrono::seconds>(left).count());
}
