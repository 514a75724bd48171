/*
 * Builds an award's JSON record by adding keys to one object in a fixed order and ending its text
 * with a line feed. The runner-up and the rolls not counted have functions of their own, since
 * other records write these parts the same way. Keys are written even where the award has nothing
 * for them, so a reader can rely on finding them.
 */
#include "award_json.h"

#include "night/award.h"
#include "writers/json_object.h"

#include <string>
#include <vector>

// Adds the key in both cases, as an object or as null, to the object that the caller is still
// filling; the key's place in the record is therefore where the call stands.
void AddRunnerUp(CJsonObject& object, const SAward& award) {
    if (award.m_runnerUp) {
        CJsonObject runnerUp;
        runnerUp.Add("name", award.m_runnerUp->m_strName).Add("roll", award.m_runnerUp->m_nRoll);
        object.Add("runner_up", runnerUp);
    } else {
        object.AddNull("runner_up");
    }
}

// Keeps the order of the award's own list; an award whose rolls all counted gives an empty vector.
std::vector<CJsonObject> NotCountedJson(const SAward& award) {
    std::vector<CJsonObject> notCounted;
    for (const SNotCounted& roll : award.m_notCounted) {
        CJsonObject item;
        item.Add("name", roll.m_strName)
            .Add("roll", roll.m_nRoll)
            .Add("low", roll.m_nLow)
            .Add("high", roll.m_nHigh)
            .Add("why", NotCountedName(roll.m_why));
        notCounted.push_back(std::move(item));
    }
    return notCounted;
}

std::string AwardJson(const SAward& award) {
    CJsonObject object;
    object.Add("type", "award")
        .Add("id", award.m_nId)
        .Add("set", award.m_strSet)
        .Add("item", award.m_strItem)
        .Add("named_by", AwardNamedByName(award.m_namedBy))
        .Add("low", award.m_nLow)
        .Add("high", award.m_nHigh)
        .Add("winners", award.m_winners)
        .Add("roll", award.m_nRoll);
    // This breaks the chain of Add calls so that "runner_up" comes right after "roll".
    AddRunnerUp(object, award);
    object.Add("status", AwardStatusName(award.m_status))
        .Add("looted_by", award.m_strLootedBy)
        .Add("looted_for", award.m_strLootedFor)
        .AddBool("confirmed", award.m_bConfirmed)
        .Add("night", award.m_nNight)
        .Add("wins_tonight", award.m_nWinsTonight)
        .AddBool("lowest_wins", award.m_bLowestWins)
        .Add("copy", award.m_nCopy)
        .Add("copies", award.m_nCopies)
        .Add("settled_by", award.m_bSettledByReroll ? "reroll" : "")
        .Add("tier", award.m_strTier)
        .Add("tiers", award.m_tiers)
        .Add("declared", award.m_strDeclared);
    // The flags are worked out from the award by AwardFlags and written by name, so a reader needs
    // no numbers of the enumeration.
    std::vector<std::string> flags;
    for (const EAwardFlag flag : AwardFlags(award)) {
        flags.emplace_back(AwardFlagName(flag));
    }
    object.Add("flags", flags);
    object.Add("not_counted", NotCountedJson(award));
    return object.Text() + "\n";
}
