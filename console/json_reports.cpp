#include "json_reports.h"

#include "json_object.h"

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

} // namespace

std::string RollSetJson(std::string_view header, const CRollSet& rollSet) {
    const CRollSet ranked = RankRollSet(rollSet);
    std::vector<CJsonObject> rolls;
    rolls.reserve(ranked.size());
    for (std::size_t k = 0; k < ranked.size(); ++k) {
        rolls.push_back(RollJson(static_cast<std::int64_t>(k + 1), ranked[k]));
    }
    CJsonObject object;
    object.Add("type", "rollset").Add("header", header).Add("rolls", rolls);
    return object.Text();
}

std::string LootJson(const SLootRecord& record) {
    CJsonObject object;
    object.Add("type", "loot").Add("looter", record.m_strLooter).Add("item", record.m_strItem);
    return object.Text();
}
