/*
 * Builds the awards of a log from rolls and closed roll sets, and rebuilds them when the user
 * names an item. OnRoll records where an open set lies; OnSetClosed takes that set, splits its
 * rolls by range, finds the call for each range and lets AddAward append the entries, then offers
 * them the hand-outs read meanwhile. Entries are addressed by index, and an award's id is its
 * index plus one, so entries are appended and not reordered. Reopen is the one place here that
 * files an award among the open ones, both for a new award and for a corrected one.
 */
#include "award_book.h"

#include "award_book_parts.h"
#include "copy_winners.h"
#include "raid_characters.h"
#include "recognition/item_name.h"
#include "roll_ranges.h"

#include <algorithm>
#include <utility>

using namespace award_book_parts;

namespace {

// A block's rolls, each not counted for why.
std::vector<SNotCounted> NotCounted(const SRollBlock& block, ENotCounted why) {
    std::vector<SNotCounted> rolls;
    for (const SRankedRoll& ranked : block.m_rolls) {
        rolls.push_back(
            {ranked.m_roll.m_strName, ranked.m_roll.m_nResult, block.m_nLow, block.m_nHigh, why});
    }
    return rolls;
}

} // namespace

// The delete stands where CAwardBook is a complete type, so its destructor runs even for holders
// that know the class by a forward declaration alone.
void SAwardBookDeleter::operator()(CAwardBook* pBook) const noexcept {
    delete pBook;
}

// Moves the book to a new night when the gap to the last readable stamp is 14400 seconds or more:
// after a stamp of 10000, one of 24400 starts a night and one of 24399 does not. A missing stamp
// changes nothing, so the gap is measured across it. A stamp earlier than the last gives a
// negative gap and starts no night.
void CAwardBook::NoteStamp(std::optional<std::int64_t> stamp) {
    if (!stamp) {
        return;
    }
    if (m_lastStamp && *stamp - *m_lastStamp >= kNightGapSeconds) {
        // The awards of the nights before stay as they are; the last set
        // closed may still hear who won it.
        if (!m_bKeepEveryNight) {
            // m_nNightStart still points to the night that ends here, so that night is kept and
            // those before it go. This must therefore run before the line that moves
            // m_nNightStart. The awards of the last closed set are kept as well, should they begin
            // earlier.
            m_entries.LetGoBefore(m_declarable.empty()
                                      ? m_nNightStart
                                      : std::min(m_nNightStart, m_declarable.front()));
        }
        m_nNightStart = m_entries.size();
        ++m_nNight;
        // Hand-outs and open awards are dropped together: with these lists empty, a hand-out of
        // the new night finds no award of an old one through them.
        m_handOuts.clear();
        m_openByItem.clear();
        m_openUnnamed.clear();
    }
    m_lastStamp = stamp;
}

// Without a set per range, the first open set takes any roll, whatever its range. The reference
// points into m_openSets and holds only until that vector grows or loses an element.
CAwardBook::SOpenSet& CAwardBook::OpenSetOf(const SRollRecord& roll, const SLinePlace& firstRoll) {
    const auto set = std::find_if(m_openSets.begin(), m_openSets.end(), [&](const SOpenSet& s) {
        return !m_bSetPerRange || (s.m_nLow == roll.m_nLow && s.m_nHigh == roll.m_nHigh);
    });
    if (set != m_openSets.end()) {
        return *set;
    }
    return m_openSets.emplace_back(
        SOpenSet{roll.m_nLow, roll.m_nHigh, firstRoll, firstRoll, m_callsAfter, std::nullopt});
}

void CAwardBook::OnRoll(const SRollRecord& roll, const SLineAt& at) {
    NoteStamp(at.m_nStamp);
    // OpenSetOf does not tell whether it made a set, so the size before the call is kept to find
    // out.
    const std::size_t openBefore = m_openSets.size();
    SOpenSet& set = OpenSetOf(roll, at.m_place);
    // If the first roll's stamp could not be read, the next roll of the set that has one fills it
    // in.
    if (!set.m_nFirstRollStamp) {
        set.m_nFirstRollStamp = at.m_nStamp;
    }
    if (m_openSets.size() > openBefore) {
        m_declarable.clear(); // a new set's first roll: the last set's winner is said
    }
    set.m_lastRoll = at.m_place;
    m_lastRoll = at.m_place;
    m_lastPlace = at.m_place;
}

// An empty set is dropped because OnSetClosed reads the front roll of a held set to compare
// ranges.
void CAwardBook::HoldOpen(SClosedRollSet closed) {
    if (!closed.m_rolls.empty()) {
        m_heldOpen.push_back(std::move(closed));
    }
}

std::vector<SAward> CAwardBook::OnSetClosed(const SClosedRollSet& closedNow,
                                            std::optional<std::int64_t> closeStamp,
                                            bool bClosedByTime) {
    // A set held open by typed dashes goes on in this one: its rolls first.
    SClosedRollSet closed = closedNow;
    // A closing set without rolls has no range to compare, so it takes up the first held set,
    // whatever that set's range.
    const auto held =
        std::find_if(m_heldOpen.begin(), m_heldOpen.end(), [&](const SClosedRollSet& h) {
            return !m_bSetPerRange || closed.m_rolls.empty() ||
                   (h.m_rolls.front().m_nLow == closed.m_rolls.front().m_nLow &&
                    h.m_rolls.front().m_nHigh == closed.m_rolls.front().m_nHigh);
        });
    if (held != m_heldOpen.end()) {
        SClosedRollSet merged = std::move(*held);
        m_heldOpen.erase(held);
        const std::size_t shift = merged.m_rolls.size();
        merged.m_rolls.insert(merged.m_rolls.end(), closed.m_rolls.begin(), closed.m_rolls.end());
        for (const std::size_t typed : closed.m_typedIntoChat) {
            // Typed rolls are noted by index into the set's own rolls, so they move by the number
            // of rolls put before them: with 3 held rolls, index 1 becomes 4. The indexes stay
            // ascending, as the loop that leaves typed rolls out needs.
            merged.m_typedIntoChat.push_back(typed + shift);
        }
        if (closed.m_lastRollStamp) {
            merged.m_lastRollStamp = closed.m_lastRollStamp;
        }
        closed = std::move(merged);
    }
    // Rolls that no OnRoll told of lie at the last roll's line.
    const SOpenSet set = closed.m_rolls.empty()
                             ? SOpenSet{0, 0, m_lastRoll, m_lastRoll, m_callsAfter, std::nullopt}
                             : OpenSetOf(closed.m_rolls.front(), m_lastRoll);
    std::erase_if(m_openSets,
                  [&set](const SOpenSet& s) { return s.m_firstRoll == set.m_firstRoll; });
    const std::size_t firstNew = m_entries.size();
    // A roll typed into chat stands in the pane, never in an award.
    CRollSet counted;
    // Walks the rolls and the typed indexes side by side, which works only while those indexes
    // ascend. With 5 rolls and typed indexes 1 and 3, rolls 0, 2 and 4 are counted.
    for (std::size_t k = 0, typed = 0; k < closed.m_rolls.size(); ++k) {
        if (typed < closed.m_typedIntoChat.size() && closed.m_typedIntoChat[typed] == k) {
            ++typed;
        } else {
            counted.push_back(closed.m_rolls[k]);
        }
    }
    std::vector<std::size_t> changedIndexes;
    // Where the first roll alone counts, a player's roll on another of his
    // characters is as much a repeat as one on the same.
    std::vector<bool> repeats;
    CRollSet firstRolls;
    if (m_bFirstRollOnly) {
        // The marks run parallel to counted, not to firstRolls; AddRepeats needs both unchanged at
        // the end to list the repeats left out here.
        repeats = Repeats(counted);
        for (std::size_t k = 0; k < counted.size(); ++k) {
            if (!repeats[k]) {
                firstRolls.push_back(counted[k]);
            }
        }
    }
    const std::vector<SRollBlock> blocks =
        SplitByRange(m_bFirstRollOnly ? firstRolls : counted, m_bFirstRollOnly);
    std::vector<std::optional<SRollCall>> calls;
    // calls, others, tierWinner and tiers are all indexed by block, so blocks must keep its order
    // from here on.
    std::vector<std::vector<SOtherCall>> others(blocks.size());
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        calls.push_back(CallFor(blocks[b].m_nHigh, set, others[b]));
    }
    const bool bCalled =
        std::any_of(calls.begin(), calls.end(),
                    [](const std::optional<SRollCall>& c) { return c.has_value(); });
    // One item called in tiers is one award: the first tier the call names
    // that was rolled wins; the others' rolls belong to it, not counted.
    std::vector<std::size_t> tierWinner(blocks.size());
    std::vector<std::vector<std::string>> tiers(blocks.size());
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        // A block starts as its own winner and yields only to a block of the same item with a
        // strictly lower tier order. With orders 2, 1 and 3 in blocks 0, 1 and 2, all three end at
        // block 1. Blocks without a call or a tier keep themselves and so get an award of their
        // own below.
        tierWinner[b] = b;
        if (!calls[b] || calls[b]->m_strTier.empty()) {
            continue;
        }
        std::vector<std::pair<std::int32_t, std::string>> named;
        for (std::size_t o = 0; o < blocks.size(); ++o) {
            if (calls[o] && !calls[o]->m_strTier.empty() &&
                SameItem(calls[o]->m_strItem, calls[b]->m_strItem)) {
                named.emplace_back(calls[o]->m_nTierOrder, calls[o]->m_strTier);
                if (calls[o]->m_nTierOrder < calls[tierWinner[b]]->m_nTierOrder) {
                    tierWinner[b] = o;
                }
            }
        }
        // Sorting the pairs puts the tier names in the call's order, not in the order of the
        // blocks.
        std::sort(named.begin(), named.end());
        for (const auto& [order, tier] : named) {
            tiers[b].push_back(tier);
        }
    }
    std::vector<std::pair<std::size_t, SNotCounted>> lowerTiers; // by the winning block
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (tierWinner[b] != b) {
            for (const SNotCounted& roll : NotCounted(blocks[b], ENotCounted::LowerTier)) {
                lowerTiers.emplace_back(tierWinner[b], roll);
            }
        }
    }
    std::vector<SNotCounted> wrongRange;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const SRollBlock& block = blocks[b];
        const auto notCounted = [&block](ENotCounted why) { return NotCounted(block, why); };
        if (tierWinner[b] != b) {
            continue;
        }
        if (!calls[b]) {
            // Rolls over a range that no call of a called set names, or that
            // came late for the set of their range that closed on time.
            if (bCalled) {
                const std::vector<SNotCounted> rolls = notCounted(ENotCounted::WrongRange);
                wrongRange.insert(wrongRange.end(), rolls.begin(), rolls.end());
                continue;
            }
            // Lateness is tried only when no range of the set was called. The rolls then join an
            // award that exists already, whose index is noted so that the caller gets it again.
            if (const std::optional<std::size_t> late = LateFor(block, set)) {
                std::vector<SNotCounted>& list = m_entries[*late].m_award.m_notCounted;
                const std::vector<SNotCounted> rolls = notCounted(ENotCounted::Late);
                list.insert(list.end(), rolls.begin(), rolls.end());
                changedIndexes.push_back(*late);
                continue;
            }
        }
        // AddAward may append one award per copy, or none where the block rolls off an earlier
        // tie. The entries from this index on are the ones that this block made.
        const std::size_t before = m_entries.size();
        AddAward(closed, block, calls[b], others[b], closeStamp, set, changedIndexes);
        if (bClosedByTime && closeStamp && m_entries.size() > before) {
            // One close is kept per range, so the older one goes first. Where the block gave
            // several copies, before is the index of the first, and that is the award kept for
            // late rolls.
            std::erase_if(m_timeCloses, [&block](const STimeClose& close) {
                return close.m_nLow == block.m_nLow && close.m_nHigh == block.m_nHigh;
            });
            m_timeCloses.push_back({block.m_nLow, block.m_nHigh, before, *closeStamp});
        }
        for (std::size_t k = before; k < m_entries.size(); ++k) {
            SAward& award = m_entries[k].m_award;
            if (!tiers[b].empty()) {
                award.m_strTier = calls[b]->m_strTier;
                award.m_tiers = tiers[b];
            }
            // The loop runs over all copies, so each copy of the winning tier lists the rolls of
            // the lower tiers.
            for (const auto& [winner, roll] : lowerTiers) {
                if (winner == b) {
                    award.m_notCounted.push_back(roll);
                }
            }
            for (const std::size_t typed : closed.m_typedIntoChat) {
                const SRollRecord& roll = closed.m_rolls[typed];
                // The flag is raised only by a typed roll over this award's own range; one over
                // another range of the set leaves it as it was.
                award.m_bTypedRollLeftOut =
                    award.m_bTypedRollLeftOut ||
                    (roll.m_nLow == award.m_nLow && roll.m_nHigh == award.m_nHigh);
            }
        }
    }
    if (firstNew < m_entries.size()) {
        // The set's first award lists the rolls over a range no call names;
        // each award, its range's repeats where a player's first roll alone
        // counts.
        std::vector<SNotCounted>& list = m_entries[firstNew].m_award.m_notCounted;
        list.insert(list.end(), wrongRange.begin(), wrongRange.end());
        if (m_bFirstRollOnly) {
            AddRepeats(counted, repeats, firstNew);
        }
    }
    // The awards just made replace those of the set before, so a winner's word now speaks of this
    // set alone. A set that made no new award leaves the list empty, and AwaitsWinnersWord is then
    // false.
    m_declarable.clear();
    for (std::size_t k = firstNew; k < m_entries.size(); ++k) {
        m_declarable.push_back(k);
    }
    m_declarableAfter = m_lastPlace;
    std::vector<SAward> changed;
    // Hand-outs read while the set was open may settle or name its awards.
    const SLinePlace firstRoll = set.m_firstRoll;
    // The binary search needs m_handOuts in log order. It finds the first hand-out strictly after
    // the set's first roll; the earlier ones cannot belong to this set.
    const auto firstAfter = std::upper_bound(
        m_handOuts.begin(), m_handOuts.end(), firstRoll,
        [](const SLinePlace& place, const SHandOut& h) { return place < h.m_at.m_place; });
    for (auto k = static_cast<std::size_t>(firstAfter - m_handOuts.begin()); k < m_handOuts.size();
         ++k) {
        if (!m_handOuts[k].m_bTaken) {
            Offer(k, changedIndexes);
        }
    }
    // Awards are copied out only now, after the hand-outs were offered, so that the copies carry
    // looter and status. Older awards come first; indexes from firstNew on are skipped here
    // because the next loop returns all new awards anyway.
    for (const std::size_t k : changedIndexes) {
        if (k < firstNew) {
            changed.push_back(m_entries[k].m_award);
        }
    }
    for (std::size_t k = firstNew; k < m_entries.size(); ++k) {
        changed.push_back(m_entries[k].m_award);
    }
    // The next set's calls are those said after this set's last roll; the
    // sets still open keep theirs.
    m_callsAfter = set.m_lastRoll;
    // Looks for the earliest place that an open set or the next one still needs chat from. With
    // the next set's calls after place 40 and an open set's after place 25, only lines up to 25
    // are let go. If an open set has no such place, its calls reach back to the log's start and no
    // line may go.
    std::optional<SLinePlace> keptAfter = m_callsAfter;
    for (const SOpenSet& open : m_openSets) {
        keptAfter = keptAfter && open.m_callsAfter
                        ? std::optional<SLinePlace>(std::min(*keptAfter, *open.m_callsAfter))
                        : std::nullopt;
    }
    if (keptAfter) {
        m_chatLines.LetGoUpTo(*keptAfter);
    }
    return changed;
}

void CAwardBook::AddAward(const SClosedRollSet& closed, const SRollBlock& block,
                          const std::optional<SRollCall>& call, std::vector<SOtherCall> others,
                          std::optional<std::int64_t> closeStamp, const SOpenSet& set,
                          std::vector<std::size_t>& changed) {
    if (block.m_rolls.empty()) {
        return;
    }
    // Asked before any entry is made: a roll-off changes the tied award in place, and a new entry
    // for it would count the same item twice.
    if (const std::optional<std::size_t> tie = TieRolledOff(block, call)) {
        RollOff(*tie, block, call);
        changed.push_back(*tie);
        return;
    }
    // Without a call the block is rolled for one copy and the highest roll wins. The awards of
    // several copies share set, range and call, and differ in winners, roll, runner-up and copy
    // number.
    const std::vector<SCopyWinners> copies =
        CopyWinners(block, call ? call->m_nCount : 1, call && call->m_bLowestWins, m_characters);
    for (std::size_t k = 0; k < copies.size(); ++k) {
        SEntry entry;
        entry.m_firstRoll = set.m_firstRoll;
        entry.m_lastRoll = set.m_lastRoll;
        entry.m_nCloseStamp = closeStamp;
        SAward& award = entry.m_award;
        // The entry is not in m_entries yet, so the size is its index and the id is one more: the
        // first award has index 0 and id 1. CorrectItem turns the id back in the same way.
        award.m_nId = static_cast<std::int32_t>(m_entries.size() + 1);
        award.m_strSet = closed.m_strHeader;
        award.m_nLow = block.m_nLow;
        award.m_nHigh = block.m_nHigh;
        award.m_winners = copies[k].m_winners;
        award.m_nRoll = copies[k].m_nRoll;
        award.m_runnerUp = copies[k].m_runnerUp;
        award.m_nCopy = static_cast<std::int32_t>(k + 1);
        award.m_nCopies = static_cast<std::int32_t>(copies.size());
        award.m_nNight = m_nNight;
        award.m_bLowestWins = call && call->m_bLowestWins;
        award.m_otherCalls = others;
        // The name goes to the entry, not to the award; Reopen copies it over, and can do so again
        // after a hand-out has changed the award.
        if (call) {
            entry.m_strNamedItem = call->m_strItem;
            entry.m_namedBy = EAwardNamedBy::Call;
        }
        // The entry is moved from here, so award must not be used after this line; the two steps
        // below go by index. WinsTonight also needs the entry in place, since it counts the award
        // itself: a first win gives 1.
        m_entries.push_back(std::move(entry));
        Reopen(m_entries.size() - 1);
        m_entries.back().m_award.m_nWinsTonight = WinsTonight(m_entries.size() - 1);
    }
}

std::int32_t CAwardBook::WinsTonight(std::size_t index) const {
    const SAward& award = m_entries[index].m_award;
    // Only an award with a single winner counts, here and among the earlier ones, so a tie adds no
    // win for any of the tied players. The count covers awards up to this index, so a later win
    // does not raise the number on an earlier award.
    if (award.m_winners.size() != 1) {
        return 0;
    }
    std::int32_t wins = 0;
    for (std::size_t k = m_nNightStart; k <= index; ++k) {
        const SAward& earlier = m_entries[k].m_award;
        if (earlier.m_winners.size() == 1 &&
            WonByPlayerOf(earlier, award.m_winners.front(), m_characters)) {
            ++wins;
        }
    }
    return wins;
}

bool CAwardBook::TakenByWinner(const SAward& award, std::string_view looter) const {
    return WonByPlayerOf(award, looter, m_characters);
}

// Expects m_strLootedBy to be filled in already. The tie is tested first, so an item taken while
// the roll is tied keeps the status Tie, whoever took it. m_strLootedFor is set only when the
// taker is another character of the winner, and then names the character that won the roll.
void CAwardBook::SetTakenStatus(SAward& award) const {
    award.m_strLootedFor.clear();
    if (award.m_winners.size() > 1) {
        award.m_status = EAwardStatus::Tie; // the tie stands until it is rolled off
        return;
    }
    if (!TakenByWinner(award, award.m_strLootedBy)) {
        award.m_status = EAwardStatus::LootedByOther;
        return;
    }
    award.m_status = EAwardStatus::Looted;
    if (!IsWinner(award, award.m_strLootedBy)) {
        award.m_strLootedFor = award.m_winners.front();
    }
}

std::vector<SAward> CAwardBook::AwardsAt(const std::vector<std::size_t>& indexes) const {
    std::vector<SAward> awards;
    for (const std::size_t k : indexes) {
        awards.push_back(m_entries[k].m_award);
    }
    return awards;
}

// Puts an award back to where no hand-out had touched it and files it among the open ones. What
// the rolls decided, such as winners and rolls not counted, stays. It does not take the index out
// of the open lists first, so CorrectItem empties both before reopening a whole night.
void CAwardBook::Reopen(std::size_t index) {
    SEntry& entry = m_entries[index];
    SAward& award = entry.m_award;
    // The name comes from the entry because a hand-out may have given the award a name of its own;
    // only a call's or the user's name survives. It is put back before OpenStatus looks at the
    // award.
    award.m_strItem = entry.m_strNamedItem;
    award.m_namedBy = entry.m_namedBy;
    award.m_strLootedBy.clear();
    award.m_strLootedFor.clear();
    award.m_status = OpenStatus(award);
    award.m_bConfirmed = true;
    entry.m_settledBy.reset();
    entry.m_nSettledBy.reset();
    entry.m_nTrust = 0;
    if (index < m_nNightStart) {
        return; // no hand-out of its night is read any more
    }
    if (award.m_strItem.empty()) {
        // A hand-out names an unnamed award only soon after its close, and without a stamp that
        // limit can't be met, so such an award is not listed.
        if (entry.m_nCloseStamp) {
            KeepInOrder(m_openUnnamed, index);
        }
    } else {
        KeepInOrder(m_openByItem[ItemKey(award.m_strItem)], index);
    }
}

std::vector<SAward> CAwardBook::CorrectItem(std::int32_t nId, std::string item) {
    // Valid ids run from First() + 1 to the size: with 10 entries let go, id 10 is refused and id
    // 11, at index 10, is the first that can be corrected.
    if (nId < 1 || static_cast<std::size_t>(nId) > m_entries.size() ||
        static_cast<std::size_t>(nId) <= m_entries.First()) {
        return {};
    }
    const auto index = static_cast<std::size_t>(nId) - 1;
    if (index < m_nNightStart) {
        // A night read to its end: the item's own hand-out, if it fits the
        // new name, still settles it.
        SEntry& entry = m_entries[index];
        // Award, hand-out and trust are copied before Reopen, which resets them. The night's
        // hand-out list is gone by now, so this copy is the one source left to settle the award
        // from.
        const SAward before = entry.m_award;
        const std::optional<SHandOut> settledBy = entry.m_settledBy;
        const int trust = entry.m_nTrust;
        entry.m_strNamedItem = std::move(item);
        entry.m_bCorrected = true;
        Reopen(index);
        if (settledBy && SameItem(entry.m_award.m_strItem, settledBy->m_record.m_strItem)) {
            SAward& award = entry.m_award;
            // The looter must be set before SetTakenStatus, which reads it. The award counts as
            // confirmed again only if the hand-out had the trust of a line that chat cannot write.
            award.m_strLootedBy = settledBy->m_record.m_strLooter;
            SetTakenStatus(award);
            award.m_bConfirmed = trust == kGameOnlyTrust;
            entry.m_settledBy = settledBy;
            entry.m_nTrust = trust;
        }
        // A correction that leaves the award equal to what it was reports no change. If the old
        // hand-out does not fit the new name, the award comes back open and without a looter.
        return entry.m_award == before ? std::vector<SAward>{} : std::vector<SAward>{entry.m_award};
    }
    m_entries[index].m_strNamedItem = std::move(item);
    m_entries[index].m_bCorrected = true;
    // One hand-out settles one award only, so a new name can move hand-outs
    // between the night's awards: check them all again, in log order.
    std::vector<SAward> before;
    // Both lists are emptied first because Reopen files the awards anew, under the corrected name
    // where it changed.
    m_openByItem.clear();
    m_openUnnamed.clear();
    for (std::size_t k = m_nNightStart; k < m_entries.size(); ++k) {
        before.push_back(m_entries[k].m_award);
        Reopen(k);
    }
    // All hand-outs are freed before the first is offered, so that none is passed over because of
    // what it settled under the old name.
    for (SHandOut& handOut : m_handOuts) {
        handOut.m_bTaken = false;
    }
    std::vector<std::size_t> reoffered;
    for (std::size_t k = 0; k < m_handOuts.size(); ++k) {
        if (!m_handOuts[k].m_bTaken) {
            Offer(k, reoffered);
        }
    }
    std::vector<SAward> changed;
    for (std::size_t k = m_nNightStart; k < m_entries.size(); ++k) {
        // The snapshot starts at the night's first award: with a night start of 12, award 15 is
        // compared with before[3]. Comparing whole awards also finds one that lost its hand-out
        // and was not settled again, which the indexes in reoffered need not include.
        if (m_entries[k].m_award != before[k - m_nNightStart]) {
            changed.push_back(m_entries[k].m_award);
        }
    }
    return changed;
}
