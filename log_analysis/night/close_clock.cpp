/*
 * Keeps its own list of the open sets, rebuilt at each Look, and answers from that list alone:
 * rolls read since the last Look do not count yet. Without a pause or timer the list stays empty,
 * so SetsOver gives no ids and SecondsLeft gives none.
 */
#include "close_clock.h"

#include <algorithm>
#include <utility>

void CCloseClock::Look(const CRollSetBuilder& rollSets, CTime now) {
    if (!m_rule.ClosesByTime()) {
        return;
    }
    std::vector<SSeenSet> seen;
    for (const SOpenRollSet& set : rollSets.OpenSets()) {
        if (set.m_rolls.empty()) {
            continue;
        }
        const SSeenSet* pBefore = Find(set.m_nId);
        SSeenSet& entry =
            seen.emplace_back(pBefore != nullptr ? *pBefore : SSeenSet{set.m_nId, 0, {now, now}});
        // A changed count is what shows that rolls joined. An entry just made has 0 and so differs
        // too.
        if (entry.m_nRolls != set.m_rolls.size()) {
            entry.m_nRolls = set.m_rolls.size();
            entry.m_read.m_lastRoll = now;
        }
    }
    // Replaced only after the loop, as Find searches the old list until then. A set no longer open
    // was not copied over and drops out here.
    m_seen = std::move(seen);
}

std::vector<std::uint64_t> CCloseClock::SetsOver(CTime now) const {
    std::vector<std::uint64_t> over;
    for (const SSeenSet& set : m_seen) {
        if (m_rule.Over(set.m_read, now)) {
            over.push_back(set.m_nId);
        }
    }
    return over;
}

std::optional<std::int32_t> CCloseClock::SecondsLeft(std::uint64_t nId, CTime now) const {
    const SSeenSet* pSet = Find(nId);
    return pSet != nullptr ? m_rule.SecondsLeft(pSet->m_read, now) : std::nullopt;
}

const CCloseClock::SSeenSet* CCloseClock::Find(std::uint64_t nId) const {
    const auto set = std::find_if(m_seen.begin(), m_seen.end(),
                                  [nId](const SSeenSet& s) { return s.m_nId == nId; });
    return set != m_seen.end() ? &*set : nullptr;
}
