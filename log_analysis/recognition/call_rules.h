// The rules a roll call states beside its item and bound: how many copies
// ("x2", "2x", "top 2", "top 2 wins"), that the lowest roll wins, or that it
// is a tie's re-roll ("reroll", "re-roll", "tie").
#pragma once

#include "roll_call.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SCallRules {
    std::int32_t m_nCount = 0; // 0: no count stated
    bool m_bLowestWins = false;
    bool m_bReroll = false;

    bool Any() const { return m_nCount != 0 || m_bLowestWins || m_bReroll; }
    void Add(const SCallRules& other);
    void ApplyTo(SRollCall& call) const;
};

// A rule's words in a part: part[m_nStart, m_nEnd).
struct SRulePhrase {
    std::size_t m_nStart = 0;
    std::size_t m_nEnd = 0;
    SCallRules m_rules;
};

// The rules' words in part, in order, each a whole word of any case:
// - copies "xN", "Nx" (a blank between or not), "top N", "top N win",
//   "top N wins", N from 1 to 99;
// - "lowest wins", "low roll wins", "lowest roll wins" ("win" as well);
// - "reroll", "re-roll", and "tie" unless after "of" or "the" ("Cloak of the
//   Tie"); the words after "tie" up to a number or another rule are the
//   tied players' names, taken with it.
std::vector<SRulePhrase> RulePhrases(std::string_view part);

// Whether text holds the letters of a re-roll's word ("reroll", "re-roll",
// "tie") anywhere, any case: without them no phrase of it states a re-roll.
bool MayStateReroll(std::string_view text);

// part with its rules' words blanked out, so that they are read neither as
// item text nor as a bound ("top 2" gives no bound 2).
std::string WithoutPhrases(std::string_view part, const std::vector<SRulePhrase>& phrases);
