#include "copy_winners.h"

#include "player_name.h"
#include "raid_characters.h"

#include <algorithm>

namespace {

// Each player once, at the roll that ranks him best, in winning order, as
// pointers into the block. The block is ranked highest first, the later roll
// first among equal ones.
std::vector<const SRollRecord*> WinningOrder(const SRollBlock& block, bool bLowestWins,
                                             const CRaidCharacters& characters) {
    std::vector<const SRollRecord*> order;
    order.reserve(block.m_rolls.size());
    for (const SRankedRoll& ranked : block.m_rolls) {
        order.push_back(&ranked.m_roll);
    }
    if (bLowestWins) {
        std::stable_sort(
            order.begin(), order.end(),
            [](const SRollRecord* a, const SRollRecord* b) { return a->m_nResult < b->m_nResult; });
    }
    std::vector<const SRollRecord*> rollers;
    std::vector<std::string> players; // each roller's, as PlayerOf gives it
    for (const SRollRecord* roll : order) {
        std::string player = PlayerOf(characters, roll->m_strName);
        if (std::none_of(players.begin(), players.end(),
                         [&player](const std::string& p) { return SamePlayer(p, player); })) {
            rollers.push_back(roll);
            players.push_back(std::move(player));
        }
    }
    return rollers;
}

} // namespace

std::vector<SCopyWinners> CopyWinners(const SRollBlock& block, std::int32_t nCopies,
                                      bool bLowestWins, const CRaidCharacters& characters) {
    const std::vector<const SRollRecord*> rollers = WinningOrder(block, bLowestWins, characters);
    const std::size_t copies =
        std::min(rollers.size(), static_cast<std::size_t>(std::max(nCopies, 1)));
    std::vector<SCopyWinners> winners;
    for (std::size_t k = 0; k < copies; ++k) {
        SCopyWinners copy;
        copy.m_nRoll = rollers[k]->m_nResult;
        // The last copy goes to every roller who ties for it; a copy before
        // it to one roller each.
        std::size_t next = k;
        do {
            copy.m_winners.push_back(rollers[next]->m_strName);
            ++next;
        } while (k + 1 == copies && next < rollers.size() &&
                 rollers[next]->m_nResult == copy.m_nRoll);
        if (next < rollers.size()) {
            copy.m_runnerUp = SRunnerUp{rollers[next]->m_strName, rollers[next]->m_nResult};
        }
        winners.push_back(std::move(copy));
    }
    return winners;
}
