#include "roll_ranges.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string_view>
#include <utility>

namespace {

// One range's rolls in log order, before ranking.
struct SRangeRolls {
    std::int32_t m_nLow = 0;
    std::int32_t m_nHigh = 0;
    CRollSet m_rolls;
    std::vector<bool> m_repeats; // one per roll kept
};

// Which rolls of the set are a player's later rolls of their range
// (rangeOf[k], by number): the rolls in order of range and name, log order
// kept among equals, so that one sort finds them all with no set of names
// made per range.
std::vector<bool> Repeats(const CRollSet& rollSet, const std::vector<std::size_t>& rangeOf) {
    std::vector<std::size_t> order(rollSet.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto byRangeAndName = [&](std::size_t a, std::size_t b) {
        return rangeOf[a] != rangeOf[b] ? rangeOf[a] < rangeOf[b]
                                        : rollSet[a].m_strName < rollSet[b].m_strName;
    };
    std::stable_sort(order.begin(), order.end(), byRangeAndName);
    std::vector<bool> repeats(rollSet.size(), false);
    for (std::size_t k = 1; k < order.size(); ++k) {
        repeats[order[k]] = rangeOf[order[k]] == rangeOf[order[k - 1]] &&
                            rollSet[order[k]].m_strName == rollSet[order[k - 1]].m_strName;
    }
    return repeats;
}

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
    std::vector<std::size_t> rangeOf(rollSet.size());
    for (std::size_t k = 0; k < rollSet.size(); ++k) {
        const SRollRecord& roll = rollSet[k];
        const auto [at, isNew] = rangeIndex.try_emplace({roll.m_nLow, roll.m_nHigh}, ranges.size());
        if (isNew) {
            ranges.push_back({roll.m_nLow, roll.m_nHigh, {}, {}});
        }
        rangeOf[k] = at->second;
    }
    const std::vector<bool> repeats = Repeats(rollSet, rangeOf);
    // Each range's room made once.
    std::vector<std::size_t> kept(ranges.size(), 0);
    for (std::size_t k = 0; k < rollSet.size(); ++k) {
        kept[rangeOf[k]] += repeats[k] && bFirstRollOnly ? 0 : 1;
    }
    for (std::size_t r = 0; r < ranges.size(); ++r) {
        ranges[r].m_rolls.reserve(kept[r]);
        ranges[r].m_repeats.reserve(kept[r]);
    }
    for (std::size_t k = 0; k < rollSet.size(); ++k) {
        if (repeats[k] && bFirstRollOnly) {
            continue;
        }
        SRangeRolls& range = ranges[rangeOf[k]];
        range.m_rolls.push_back(rollSet[k]);
        range.m_repeats.push_back(repeats[k]);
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
