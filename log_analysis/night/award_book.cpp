#include "award_book.h"

#include "recognition/item_name.h"
#include "roll_ranges.h"

#include <algorithm>
#include <utility>

namespace {

// How long after its set closed a hand-out to the winner still names the item.
constexpr std::int64_t kHandOutNamesWithinSeconds = 5 * 60;

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        return lower(x) == lower(y);
    });
}

bool IsWinner(const SAward& award, std::string_view name) {
    return std::any_of(award.m_winners.begin(), award.m_winners.end(),
                       [name](const std::string& winner) { return SameName(winner, name); });
}

// The status before any hand-out.
EAwardStatus OpenStatus(const SAward& award) {
    if (award.m_winners.size() > 1) {
        return EAwardStatus::Tie;
    }
    return award.m_strItem.empty() ? EAwardStatus::Unnamed : EAwardStatus::NotLooted;
}

// The winners and runner-up of a ranked block: every roller of the top result
// (a name once), then the first roll below it by someone else.
void SetWinners(const SRollBlock& block, SAward& award) {
    const std::int32_t top = block.m_rolls.front().m_roll.m_nResult;
    award.m_nRoll = top;
    for (const SRankedRoll& ranked : block.m_rolls) {
        const SRollRecord& roll = ranked.m_roll;
        if (roll.m_nResult == top) {
            if (!IsWinner(award, roll.m_strName)) {
                award.m_winners.push_back(roll.m_strName);
            }
        } else if (!IsWinner(award, roll.m_strName)) {
            award.m_runnerUp = SRunnerUp{roll.m_strName, roll.m_nResult};
            return;
        }
    }
}

void Forget(std::vector<std::size_t>& open, std::size_t index) {
    if (const auto at = std::find(open.begin(), open.end(), index); at != open.end()) {
        open.erase(at);
    }
}

void KeepInOrder(std::vector<std::size_t>& open, std::size_t index) {
    open.insert(std::lower_bound(open.begin(), open.end(), index), index);
}

} // namespace

void SAwardBookDeleter::operator()(CAwardBook* pBook) const noexcept {
    delete pBook;
}

void CAwardBook::NoteStamp(std::optional<std::int64_t> stamp) {
    if (!stamp) {
        return;
    }
    if (m_lastStamp && *stamp - *m_lastStamp >= kNightGapSeconds) {
        // The awards of the nights before stay as they are.
        m_nNightStart = m_entries.size();
        m_handOuts.clear();
        m_openByItem.clear();
        m_openUnnamed.clear();
    }
    m_lastStamp = stamp;
}

void CAwardBook::OnRoll(const SLineAt& at) {
    NoteStamp(at.m_nStamp);
    if (!m_openFirstRoll) {
        m_openFirstRoll = at.m_place;
    }
    m_lastRoll = at.m_place;
}

std::vector<SAward> CAwardBook::OnSetClosed(const SClosedRollSet& closed,
                                            std::optional<std::int64_t> closeStamp,
                                            const CCallLines& calls) {
    if (!m_openFirstRoll) {
        m_openFirstRoll = m_lastRoll; // rolls that no OnRoll told of
    }
    const std::size_t firstNew = m_entries.size();
    if (!closed.m_rolls.empty()) {
        for (const SRollBlock& block : SplitByRange(closed.m_rolls, m_bFirstRollOnly)) {
            AddAward(closed, block, closeStamp, calls);
        }
    }
    std::vector<SAward> changed;
    // Hand-outs read while the set was open may settle or name its awards.
    const SLinePlace firstRoll = *m_openFirstRoll;
    auto handOut = std::upper_bound(
        m_handOuts.begin(), m_handOuts.end(), firstRoll,
        [](const SLinePlace& place, const SHandOut& h) { return place < h.m_at.m_place; });
    for (; handOut != m_handOuts.end(); ++handOut) {
        if (!handOut->m_bTaken) {
            const std::optional<std::size_t> taker = Offer(*handOut);
            if (taker && *taker < firstNew) {
                changed.push_back(m_entries[*taker].m_award);
            }
        }
    }
    for (std::size_t k = firstNew; k < m_entries.size(); ++k) {
        changed.push_back(m_entries[k].m_award);
    }
    // The next set's calls are those said after this set's last roll.
    m_callsAfter = m_lastRoll;
    m_openFirstRoll.reset();
    return changed;
}

void CAwardBook::AddAward(const SClosedRollSet& closed, const SRollBlock& block,
                          std::optional<std::int64_t> closeStamp, const CCallLines& calls) {
    if (block.m_rolls.empty()) {
        return;
    }
    SEntry entry;
    entry.m_firstRoll = *m_openFirstRoll;
    entry.m_lastRoll = m_lastRoll;
    entry.m_nCloseStamp = closeStamp;
    SAward& award = entry.m_award;
    award.m_nId = static_cast<std::int32_t>(m_entries.size() + 1);
    award.m_strSet = closed.m_strHeader;
    award.m_nLow = block.m_nLow;
    award.m_nHigh = block.m_nHigh;
    SetWinners(block, award);
    if (std::optional<SRollCall> call = CallFor(block.m_nHigh, calls)) {
        entry.m_strNamedItem = std::move(call->m_strItem);
        entry.m_namedBy = EAwardNamedBy::Call;
    }
    m_entries.push_back(std::move(entry));
    Reopen(m_entries.size() - 1);
}

std::optional<SRollCall> CAwardBook::CallFor(std::int32_t nHigh, const CCallLines& calls) const {
    // The last call before the first roll; else the first one said while
    // the set was being rolled.
    if (std::optional<SRollCall> before = calls.LastCall(nHigh, m_callsAfter, *m_openFirstRoll)) {
        return before;
    }
    return calls.FirstCall(nHigh, *m_openFirstRoll, m_lastRoll);
}

std::vector<SAward> CAwardBook::OnHandOut(const SLootRecord& handOut, const SLineAt& at) {
    NoteStamp(at.m_nStamp);
    // Only an award of this night, or of the set open now, can take it.
    if (m_nNightStart == m_entries.size() && !m_openFirstRoll) {
        return {};
    }
    m_handOuts.push_back({handOut, at, false});
    if (const std::optional<std::size_t> taker = Offer(m_handOuts.back())) {
        return {m_entries[*taker].m_award};
    }
    return {};
}

std::vector<std::size_t>* CAwardBook::OpenOfItem(const std::string& item) {
    const auto open = m_openByItem.find(ItemKey(item));
    return open == m_openByItem.end() ? nullptr : &open->second;
}

std::optional<std::size_t> CAwardBook::Offer(SHandOut& handOut) {
    std::optional<std::size_t> taker;
    if (const std::vector<std::size_t>* named = OpenOfItem(handOut.m_record.m_strItem)) {
        const auto fit = std::find_if(named->begin(), named->end(),
                                      [&](std::size_t k) { return Fits(m_entries[k], handOut); });
        if (fit != named->end()) {
            taker = *fit;
        }
    }
    for (const std::size_t k : m_openUnnamed) {
        if (taker && k > *taker) {
            break;
        }
        if (Fits(m_entries[k], handOut)) {
            taker = k;
            break;
        }
    }
    if (taker) {
        Settle(*taker, handOut);
    }
    return taker;
}

bool CAwardBook::Fits(const SEntry& entry, const SHandOut& handOut) const {
    const SAward& award = entry.m_award;
    if (handOut.m_at.m_place <= entry.m_firstRoll || !award.m_strLootedBy.empty()) {
        return false;
    }
    if (!award.m_strItem.empty()) {
        return SameItem(award.m_strItem, handOut.m_record.m_strItem);
    }
    return handOut.m_at.m_place > entry.m_lastRoll &&
           IsWinner(award, handOut.m_record.m_strLooter) && entry.m_nCloseStamp &&
           handOut.m_at.m_nStamp &&
           *handOut.m_at.m_nStamp - *entry.m_nCloseStamp <= kHandOutNamesWithinSeconds;
}

void CAwardBook::Settle(std::size_t index, SHandOut& handOut) {
    SEntry& entry = m_entries[index];
    SAward& award = entry.m_award;
    if (award.m_strItem.empty()) {
        award.m_strItem = handOut.m_record.m_strItem;
        award.m_namedBy = EAwardNamedBy::HandOut;
        Forget(m_openUnnamed, index);
    } else if (std::vector<std::size_t>* named = OpenOfItem(award.m_strItem)) {
        Forget(*named, index);
    }
    award.m_strLootedBy = handOut.m_record.m_strLooter;
    if (award.m_status != EAwardStatus::Tie) {
        award.m_status = IsWinner(award, award.m_strLootedBy) ? EAwardStatus::Looted
                                                              : EAwardStatus::LootedByOther;
    }
    handOut.m_bTaken = true;
    entry.m_settledBy = handOut;
}

void CAwardBook::Reopen(std::size_t index) {
    SEntry& entry = m_entries[index];
    SAward& award = entry.m_award;
    award.m_strItem = entry.m_strNamedItem;
    award.m_namedBy = entry.m_namedBy;
    award.m_strLootedBy.clear();
    award.m_status = OpenStatus(award);
    entry.m_settledBy.reset();
    if (index < m_nNightStart) {
        return; // no hand-out of its night is read any more
    }
    if (award.m_strItem.empty()) {
        if (entry.m_nCloseStamp) {
            KeepInOrder(m_openUnnamed, index);
        }
    } else {
        KeepInOrder(m_openByItem[ItemKey(award.m_strItem)], index);
    }
}

std::vector<SAward> CAwardBook::CorrectItem(std::int32_t nId, std::string item) {
    if (nId < 1 || static_cast<std::size_t>(nId) > m_entries.size()) {
        return {};
    }
    const auto index = static_cast<std::size_t>(nId) - 1;
    if (index < m_nNightStart) {
        // A night read to its end: the item's own hand-out, if it fits the
        // new name, still settles it.
        SEntry& entry = m_entries[index];
        const SAward before = entry.m_award;
        std::optional<SHandOut> settledBy = std::move(entry.m_settledBy);
        entry.m_strNamedItem = std::move(item);
        Reopen(index);
        if (settledBy && !settledBy->m_record.m_strItem.empty() && Fits(entry, *settledBy)) {
            Settle(index, *settledBy);
        }
        return entry.m_award == before ? std::vector<SAward>{} : std::vector<SAward>{entry.m_award};
    }
    m_entries[index].m_strNamedItem = std::move(item);
    // One hand-out settles one award only, so a new name can move hand-outs
    // between the night's awards: check them all again, in log order.
    std::vector<SAward> before;
    m_openByItem.clear();
    m_openUnnamed.clear();
    for (std::size_t k = m_nNightStart; k < m_entries.size(); ++k) {
        before.push_back(m_entries[k].m_award);
        Reopen(k);
    }
    for (SHandOut& handOut : m_handOuts) {
        handOut.m_bTaken = false;
    }
    for (SHandOut& handOut : m_handOuts) {
        Offer(handOut);
    }
    std::vector<SAward> changed;
    for (std::size_t k = m_nNightStart; k < m_entries.size(); ++k) {
        if (m_entries[k].m_award != before[k - m_nNightStart]) {
            changed.push_back(m_entries[k].m_award);
        }
    }
    return changed;
}
