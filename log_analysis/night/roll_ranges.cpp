#include "roll_ranges.h"

#include <algorithm>
#include <map>
#include <numeric>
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

// Sorting the reversed positions stably by result gives the order that
// inserting each roll, in log order, ahead of the first ranked roll whose
// result it equals or beats gives, reached in n log n so that a long set
// without a /who separator stays fast.
std::vector<std::size_t> RankedOrder(const CRollSet& rollSet) {
    std::vector<std::size_t> order(rollSet.size());
    std::iota(order.rbegin(), order.rend(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&rollSet](std::size_t a, std::size_t b) {
        return rollSet[a].m_nResult > rollSet[b].m_nResult;
    });
    return order;
}

// rolls in report order into block, each with its place counted from 1 and
// its repeat flag.
void AddRanked(SRollBlock& block, CRollSet rolls, const std::vector<bool>& repeats) {
    const std::vector<std::size_t> order = RankedOrder(rolls);
    block.m_rolls.reserve(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        block.m_rolls.push_back(
            {static_cast<std::int32_t>(k + 1), std::move(rolls[order[k]]), repeats[order[k]]});
    }
}

// Marks the rolls at the top of a ranked block when more than one has the
// highest result: the item is not settled by the ranking alone.
void MarkTies(SRollBlock& block) {
    const auto endOfTop = std::find_if(
        block.m_rolls.begin(), block.m_rolls.end(), [&block](const SRankedRoll& ranked) {
            return ranked.m_roll.m_nResult != block.m_rolls.front().m_roll.m_nResult;
        });
    if (endOfTop - block.m_rolls.begin() < 2) {
        return;
    }
    for (auto it = block.m_rolls.begin(); it != endOfTop; ++it) {
        it->m_bTie = true;
    }
}

} // namespace

SRollBlock RankWholeSet(const CRollSet& rollSet) {
    SRollBlock block;
    AddRanked(block, rollSet, std::vector<bool>(rollSet.size(), false));
    return block;
}

std::vector<SRollBlock> SplitByRange(const CRollSet& rollSet, bool bFirstRollOnly) {
    std::vector<SRangeRolls> ranges;
    std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> rangeIndex;
    for (const SRollRecord& roll : rollSet) {
        const auto [at, isNew] = rangeIndex.try_emplace({roll.m_nLow, roll.m_nHigh}, ranges.size());
        if (isNew) {
            ranges.push_back({roll.m_nLow, roll.m_nHigh, {}, {}, {}});
        }
        SRangeRolls& range = ranges[at->second];
        const bool repeat = !range.m_names.insert(roll.m_strName).second;
        if (repeat && bFirstRollOnly) {
            continue;
        }
        range.m_rolls.push_back(roll);
        range.m_repeats.push_back(repeat);
    }

    std::vector<SRollBlock> blocks;
    blocks.reserve(ranges.size());
    for (SRangeRolls& range : ranges) {
        SRollBlock& block = blocks.emplace_back();
        block.m_bRange = true;
        block.m_nLow = range.m_nLow;
        block.m_nHigh = range.m_nHigh;
        AddRanked(block, std::move(range.m_rolls), range.m_repeats);
        MarkTies(block);
    }
    return blocks;
}
