// The call's rules on which rolls count: late ones, repeats, a tie's
// re-roll.
#include "award_book.h"

#include "award_book_parts.h"
#include "copy_winners.h"
#include "raid_characters.h"
#include "recognition/item_name.h"

#include <algorithm>
#include <set>
#include <tuple>

using namespace award_book_parts;

// Finds the award whose timed close this block's first roll came too late for. With a span of 30
// and a close stamped 100, first rolls from 100 to 130 are late when sets are kept per range, and
// from 100 to 160 otherwise, as the close then counts from 130.
std::optional<std::size_t> CAwardBook::LateFor(const SRollBlock& block, const SOpenSet& set) const {
    if (m_nTimeSpanSeconds <= 0 || !set.m_nFirstRollStamp) {
        return std::nullopt;
    }
    for (const STimeClose& close : m_timeCloses) {
        // A timer's set is dated by its last roll; a pause closed its set a
        // pause after it, so the next roll always comes later than that.
        const std::int64_t nClosed =
            m_bSetPerRange ? close.m_nStamp : close.m_nStamp + m_nTimeSpanSeconds;
        if (close.m_nLow == block.m_nLow && close.m_nHigh == block.m_nHigh &&
            close.m_nAward >= m_nNightStart && *set.m_nFirstRollStamp >= close.m_nStamp &&
            *set.m_nFirstRollStamp - nClosed <= m_nTimeSpanSeconds) {
            return close.m_nAward;
        }
    }
    return std::nullopt;
}

// Gives one flag per roll, in the order of rolls. The result plays no part: if a player rolls 34
// and then 90 on 1-100, the 90 is the repeat, while his roll on 1-50 is not.
std::vector<bool> CAwardBook::Repeats(const CRollSet& rolls) const {
    std::vector<bool> repeats;
    repeats.reserve(rolls.size());
    std::set<std::tuple<std::int32_t, std::int32_t, std::string>> rolled;
    for (const SRollRecord& roll : rolls) {
        repeats.push_back(
            !rolled.emplace(roll.m_nLow, roll.m_nHigh, PlayerOf(m_characters, roll.m_strName))
                 .second);
    }
    return repeats;
}

// repeats must come from the same rolls, as both are read by one index. Only the first award of
// the range from firstAward on lists the repeat, so several copies do not each show it.
void CAwardBook::AddRepeats(const CRollSet& rolls, const std::vector<bool>& repeats,
                            std::size_t firstAward) {
    for (std::size_t k = 0; k < rolls.size(); ++k) {
        if (!repeats[k]) {
            continue;
        }
        const SRollRecord& roll = rolls[k];
        for (std::size_t a = firstAward; a < m_entries.size(); ++a) {
            SAward& award = m_entries[a].m_award;
            if (award.m_nLow == roll.m_nLow && award.m_nHigh == roll.m_nHigh) {
                award.m_notCounted.push_back({roll.m_strName, roll.m_nResult, roll.m_nLow,
                                              roll.m_nHigh, ENotCounted::Repeat});
                break;
            }
        }
    }
}

// Only the newest award of the block's range decides; an older tie behind a settled award is not
// reached.
std::optional<std::size_t> CAwardBook::TieRolledOff(const SRollBlock& block,
                                                    const std::optional<SRollCall>& call) const {
    for (std::size_t k = m_entries.size(); k-- > m_nNightStart;) {
        const SAward& tie = m_entries[k].m_award;
        if (tie.m_nLow != block.m_nLow || tie.m_nHigh != block.m_nHigh) {
            continue;
        }
        if (tie.m_winners.size() < 2) {
            return std::nullopt; // the range's last award is no tie to roll off
        }
        const bool bTiedRollAgain =
            std::all_of(block.m_rolls.begin(), block.m_rolls.end(),
                        [&tie](const SRankedRoll& r) { return IsWinner(tie, r.m_roll.m_strName); });
        // If A and B tied and only they roll, no call is needed. Once C rolls too, the call must
        // ask for a re-roll or name the tie's item.
        if (bTiedRollAgain ||
            (call && (call->m_bReroll ||
                      (!tie.m_strItem.empty() && SameItem(call->m_strItem, tie.m_strItem))))) {
            return k;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Rewrites the tied award in place, so its item and any hand-out stay with it. A re-roll that ties
// again leaves several winners, and TieRolledOff can find the award once more.
void CAwardBook::RollOff(std::size_t index, const SRollBlock& block,
                         const std::optional<SRollCall>& call) {
    SAward& award = m_entries[index].m_award;
    const SCopyWinners rolledOff =
        CopyWinners(block, 1, call && call->m_bLowestWins, m_characters).front();
    award.m_winners = rolledOff.m_winners;
    award.m_nRoll = rolledOff.m_nRoll;
    award.m_runnerUp = rolledOff.m_runnerUp;
    award.m_bSettledByReroll = true;
    award.m_nWinsTonight = WinsTonight(index);
    // An item may be handed out before the tie is rolled off, so its status is then worked out
    // against the new winners.
    if (award.m_strLootedBy.empty()) {
        award.m_status = OpenStatus(award);
    } else {
        SetTakenStatus(award);
    }
}
