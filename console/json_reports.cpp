/*
 * Builds the JSON text of roll sets, range blocks and loot records. Both forms of a roll set make
 * their rolls with RollJson and wrap them with RollSetObject, so they share field names and order;
 * the range form adds its own fields to each roll in between. RangeBlocksJson ends each object
 * with a line feed, while the other two functions add none.
 */
#include "json_reports.h"

#include "json_object.h"
#include "reports.h"

#include <utility>
#include <vector>

namespace {

// The one place that says which fields a roll's object carries.
CJsonObject RollJson(std::int64_t place, const SRollRecord& roll) {
    CJsonObject object;
    object.Add("place", place)
        .Add("name", roll.m_strName)
        .Add("result", roll.m_nResult)
        .Add("low", roll.m_nLow)
        .Add("high", roll.m_nHigh);
    return object;
}

std::string RollSetObject(std::string_view header, const std::vector<CJsonObject>& rolls) {
    CJsonObject object;
    object.Add("type", "rollset").Add("header", header).Add("rolls", rolls);
    return object.Text();
}

} // namespace

std::string RollSetJson(std::string_view header, const CRollSet& rollSet) {
    // order holds indexes into rollSet, and a roll's place is its position in order plus 1: with
    // order {2, 0, 1}, rollSet[2] gets place 1.
    const std::vector<std::size_t> order = RankedOrder(rollSet);
    std::vector<CJsonObject> rolls;
    rolls.reserve(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        rolls.push_back(RollJson(static_cast<std::int64_t>(k + 1), rollSet[order[k]]));
    }
    return RollSetObject(header, rolls);
}

std::string RangeBlocksJson(std::string_view header, const std::vector<SRangeBlock>& blocks) {
    // Stays empty when there are no blocks, without even a line feed.
    std::string lines;
    for (const SRangeBlock& block : blocks) {
        CJsonObject range;
        range.Add("low", block.m_nLow).Add("high", block.m_nHigh);
        std::vector<CJsonObject> rolls;
        rolls.reserve(block.m_rolls.size());
        for (const SRangedRoll& ranked : block.m_rolls) {
            // The place is taken from the block, not counted in this loop as RollSetJson does.
            CJsonObject roll = RollJson(ranked.m_nPlace, ranked.m_roll);
            roll.Add("range", range).AddFlag("repeat", ranked.m_bRepeat);
            rolls.push_back(std::move(roll));
        }
        lines += RollSetObject(header, rolls) + "\n";
    }
    return lines;
}

std::string LootJson(const SLootRecord& record, bool bWithCountAndSource) {
    CJsonObject object;
    object.Add("type", "loot").Add("looter", record.m_strLooter).Add("item", record.m_strItem);
    if (bWithCountAndSource) {
        object.Add("count", record.m_nCount).Add("source", record.m_strSource);
    }
    return object.Text();
}
