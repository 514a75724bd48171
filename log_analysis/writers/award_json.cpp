#include "award_json.h"

#include "writers/json_object.h"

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
    if (award.m_runnerUp) {
        CJsonObject runnerUp;
        runnerUp.Add("name", award.m_runnerUp->m_strName).Add("roll", award.m_runnerUp->m_nRoll);
        object.Add("runner_up", runnerUp);
    } else {
        object.AddNull("runner_up");
    }
    object.Add("status", AwardStatusName(award.m_status))
        .Add("looted_by", award.m_strLootedBy)
        .AddBool("confirmed", award.m_bConfirmed);
    return object.Text() + "\n";
}
