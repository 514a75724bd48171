/*
 * Fills an award with fixed values that agree: the winner is also the looter, and 301 beats 214
 * within 333.
 */
#include "sample_awards.h"

#include <utility>

SAward LootedCloak(std::int32_t nId, std::string set) {
    SAward award;
    award.m_nId = nId;
    award.m_strSet = std::move(set);
    award.m_nHigh = 333;
    award.m_winners = {"Elyssa"};
    award.m_nRoll = 301;
    award.m_runnerUp = SRunnerUp{"Tashen", 214};
    award.m_strItem = "Cloak of Flames";
    award.m_namedBy = EAwardNamedBy::Call;
    award.m_status = EAwardStatus::Looted;
    award.m_strLootedBy = "Elyssa";
    return award;
}
