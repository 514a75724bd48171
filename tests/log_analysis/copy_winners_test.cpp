// Who wins each copy of a range by the call's rules: highest or lowest first,
// one roller a copy, every roller tied for the last copy, and never more
// copies than rollers.
#include "night/copy_winners.h"
#include "night/roll_ranges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "WINNERS ROLL / RUNNER-UP ROLL" per copy, winners joined by ",".
std::vector<std::string> Copies(const CRollSet& rolls, std::int32_t nCopies, bool bLowestWins) {
    std::vector<std::string> copies;
    for (const SCopyWinners& copy : CopyWinners(RankWholeSet(rolls), nCopies, bLowestWins)) {
        std::string text;
        for (const std::string& winner : copy.m_winners) {
            text.append(text.empty() ? "" : ",").append(winner);
        }
        text.append(" ").append(std::to_string(copy.m_nRoll)).append(" /");
        if (copy.m_runnerUp) {
            text.append(" ").append(copy.m_runnerUp->m_strName).append(" ");
            text.append(std::to_string(copy.m_runnerUp->m_nRoll));
        }
        copies.push_back(text);
    }
    return copies;
}

TEST(CopyWinners, EachCopyGoesToTheNextRollerInTheCallsOrder) {
    const CRollSet rolls = {{"Elyssa", 301, 0, 333},
                            {"Tashen", 214, 0, 333},
                            {"elyssa", 330, 0, 333},
                            {"Quillan", 100, 0, 333}};
    const CRollSet tied = {{"Elyssa", 301, 0, 333},
                           {"Tashen", 301, 0, 333},
                           {"Quillan", 301, 0, 333},
                           {"Morwen", 5, 0, 333}};
    const struct {
        const char* m_name;
        CRollSet m_rolls;
        std::int32_t m_nCopies;
        bool m_bLowestWins;
        std::vector<std::string> m_copies;
    } cases[] = {
        {"one copy, highest wins; a name once, at its best roll",
         rolls,
         1,
         false,
         {"elyssa 330 / Tashen 214"}},
        {"lowest wins", rolls, 1, true, {"Quillan 100 / Tashen 214"}},
        {"two copies", rolls, 2, false, {"elyssa 330 / Tashen 214", "Tashen 214 / Quillan 100"}},
        {"two copies, lowest wins: a name at its lowest roll",
         rolls,
         2,
         true,
         {"Quillan 100 / Tashen 214", "Tashen 214 / Elyssa 301"}},
        {"no more copies than rollers", {{"Elyssa", 301, 0, 333}}, 3, false, {"Elyssa 301 /"}},
        // Among equal rolls the later ranks first, as in the pane.
        {"one copy tied three ways", tied, 1, false, {"Quillan,Tashen,Elyssa 301 / Morwen 5"}},
        {"two copies among three tied: the last copy stays tied",
         tied,
         2,
         false,
         {"Quillan 301 / Tashen 301", "Tashen,Elyssa 301 / Morwen 5"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Copies(c.m_rolls, c.m_nCopies, c.m_bLowestWins), c.m_copies) << c.m_name;
    }
}

} // namespace
