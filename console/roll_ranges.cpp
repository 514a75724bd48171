/*
 * Groups the rolls by low and high in one pass, then ranks each group by itself and moves its
 * rolls into the result. Repeats are marked in the first pass, while the rolls are still in log
 * order.
 */
#include "roll_ranges.h"

#include "reports.h"

#include <map>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace {

// One range's rolls in log order, before ranking.
struct SRangeRolls {
    std::int32_t m_nLow = 0;
    std::int32_t m_nHigh = 0;
    CRollSet m_rolls;
    std::vector<bool> m_repeats;                  // one per roll kept
    std::unordered_set<std::string_view> m_names; // views into the caller's set
};

} // namespace

std::vector<SRangeBlock> SplitByRange(const CRollSet& rollSet, bool bFirstRollOnly) {
    std::vector<SRangeRolls> ranges;
    std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> rangeIndex;
    for (const SRollRecord& roll : rollSet) {
        // A new range is given the index it is about to take in ranges. An index stays good when
        // the vector grows, where a pointer would not.
        const auto [at, isNew] = rangeIndex.try_emplace({roll.m_nLow, roll.m_nHigh}, ranges.size());
        if (isNew) {
            ranges.push_back({roll.m_nLow, roll.m_nHigh, {}, {}, {}});
        }
        SRangeRolls& range = ranges[at->second];
        // Each range has its own names, so one player rolling once over 1-100 and once over 1-50
        // has no repeat.
        const bool repeat = !range.m_names.insert(roll.m_strName).second;
        if (repeat && bFirstRollOnly) {
            continue;
        }
        range.m_rolls.push_back(roll);
        range.m_repeats.push_back(repeat);
    }

    std::vector<SRangeBlock> blocks;
    blocks.reserve(ranges.size());
    for (SRangeRolls& range : ranges) {
        SRangeBlock& block = blocks.emplace_back();
        block.m_nLow = range.m_nLow;
        block.m_nHigh = range.m_nHigh;
        const std::vector<std::size_t> order = RankedOrder(range.m_rolls);
        block.m_rolls.reserve(order.size());
        // With an order of {2, 0, 1} the third roll kept takes place 1. The same index reads
        // m_rolls and m_repeats, so the two must grow together.
        for (std::size_t k = 0; k < order.size(); ++k) {
            block.m_rolls.push_back({static_cast<std::int32_t>(k + 1),
                                     std::move(range.m_rolls[order[k]]),
                                     range.m_repeats[order[k]]});
        }
    }
    return blocks;
}
