/*
 * Builds the records from the inside out: RollJson makes an object of each ranked roll,
 * RollSetJson gathers a block's rolls into that block's object and appends its text as a line. The
 * header, the open state and the seconds left belong to the set and are repeated in each block's
 * record, so every record can be read alone.
 */
#include "json_writer.h"

#include "writers/json_object.h"

#include <string_view>
#include <utility>
#include <vector>

namespace {

// The one place that says which fields a roll's object carries.
CJsonObject RollJson(const SRollBlock& block, const SRankedRoll& ranked) {
    const SRollRecord& roll = ranked.m_roll;
    CJsonObject object;
    object.Add("place", ranked.m_nPlace)
        .Add("name", roll.m_strName)
        .Add("result", roll.m_nResult)
        .Add("low", roll.m_nLow)
        .Add("high", roll.m_nHigh);
    // Without a range the three keys are left out, not written as false, so a reader must treat
    // them as optional.
    if (block.m_bRange) {
        CJsonObject range;
        range.Add("low", block.m_nLow).Add("high", block.m_nHigh);
        object.Add("range", range)
            .AddFlag("repeat", ranked.m_bRepeat)
            .AddFlag("tie", ranked.m_bTie);
    }
    return object;
}

} // namespace

std::string RollSetJson(const SRollSetReport& report) {
    std::string lines;
    for (const SRollBlock& block : report.m_blocks) {
        std::vector<CJsonObject> rolls;
        rolls.reserve(block.m_rolls.size());
        for (const SRankedRoll& ranked : block.m_rolls) {
            rolls.push_back(RollJson(block, ranked));
        }
        CJsonObject object;
        object.Add("type", report.m_bOpen ? "open_rollset" : "rollset")
            .Add("header", report.m_strHeader)
            .Add("rolls", rolls);
        // Asks whether a value is present, not whether it is nonzero: 0 seconds left is still
        // written.
        if (report.m_nClosesIn) {
            object.Add("closes_in", *report.m_nClosesIn);
        }
        // Line feeds within text fields are escaped, so this one alone ends the record.
        lines += object.Text() + "\n";
    }
    return lines;
}

std::string LootJson(const SLootRecord& record, bool bWithCountAndSource) {
    CJsonObject object;
    object.Add("type", "loot").Add("looter", record.m_strLooter).Add("item", record.m_strItem);
    if (bWithCountAndSource) {
        object.Add("count", record.m_nCount)
            .Add("source", record.m_strSource)
            .Add("how", LootHowName(record.m_how));
        // Loot that no roll decided gets no "roll" key at all, rather than a 0.
        if (IsRollWin(record.m_how)) {
            object.Add("roll", record.m_nRoll);
        }
    }
    return object.Text() + "\n";
}
