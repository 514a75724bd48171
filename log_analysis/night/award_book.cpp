#include "award_book.h"

#include "recognition/call_lines.h"
#include "recognition/item_name.h"
#include "recognition/log_markers.h"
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

// How far a hand-out's line says that the award's item was taken: a line
// only the game writes; a line chat can write, to the winner; one to another.
constexpr int kGameOnlyTrust = 3;
int Trust(const SAward& award, const SLootRecord& handOut, EHandOutLine line) {
    if (line != EHandOutLine::EmoteForm) {
        return kGameOnlyTrust;
    }
    return IsWinner(award, handOut.m_strLooter) ? 2 : 1;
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

void CAwardBook::OnNumberedChat(std::string_view line, const SChatNumbers& numbers,
                                const SLinePlace& place) {
    m_chatLines.push_back({place, std::string(line), numbers});
}

CAwardBook::SOpenSet& CAwardBook::OpenSetOf(const SRollRecord& roll, const SLinePlace& firstRoll) {
    const auto set = std::find_if(m_openSets.begin(), m_openSets.end(), [&](const SOpenSet& s) {
        return !m_bSetPerRange || (s.m_nLow == roll.m_nLow && s.m_nHigh == roll.m_nHigh);
    });
    if (set != m_openSets.end()) {
        return *set;
    }
    return m_openSets.emplace_back(
        SOpenSet{roll.m_nLow, roll.m_nHigh, firstRoll, firstRoll, m_callsAfter});
}

void CAwardBook::OnRoll(const SRollRecord& roll, const SLineAt& at) {
    NoteStamp(at.m_nStamp);
    OpenSetOf(roll, at.m_place).m_lastRoll = at.m_place;
    m_lastRoll = at.m_place;
}

std::vector<SAward> CAwardBook::OnSetClosed(const SClosedRollSet& closed,
                                            std::optional<std::int64_t> closeStamp) {
    // Rolls that no OnRoll told of lie at the last roll's line.
    const SOpenSet set = closed.m_rolls.empty()
                             ? SOpenSet{0, 0, m_lastRoll, m_lastRoll, m_callsAfter}
                             : OpenSetOf(closed.m_rolls.front(), m_lastRoll);
    std::erase_if(m_openSets,
                  [&set](const SOpenSet& s) { return s.m_firstRoll == set.m_firstRoll; });
    const std::size_t firstNew = m_entries.size();
    if (!closed.m_rolls.empty()) {
        for (const SRollBlock& block : SplitByRange(closed.m_rolls, m_bFirstRollOnly)) {
            AddAward(closed, block, closeStamp, set);
        }
    }
    std::vector<SAward> changed;
    // Hand-outs read while the set was open may settle or name its awards.
    const SLinePlace firstRoll = set.m_firstRoll;
    const auto firstAfter = std::upper_bound(
        m_handOuts.begin(), m_handOuts.end(), firstRoll,
        [](const SLinePlace& place, const SHandOut& h) { return place < h.m_at.m_place; });
    std::vector<std::size_t> changedIndexes;
    for (auto k = static_cast<std::size_t>(firstAfter - m_handOuts.begin()); k < m_handOuts.size();
         ++k) {
        if (!m_handOuts[k].m_bTaken) {
            Offer(k, changedIndexes);
        }
    }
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
    std::optional<SLinePlace> keptAfter = m_callsAfter;
    for (const SOpenSet& open : m_openSets) {
        keptAfter = keptAfter && open.m_callsAfter
                        ? std::optional<SLinePlace>(std::min(*keptAfter, *open.m_callsAfter))
                        : std::nullopt;
    }
    if (keptAfter) {
        std::erase_if(m_chatLines,
                      [&keptAfter](const SChatLine& line) { return line.m_place <= *keptAfter; });
    }
    return changed;
}

void CAwardBook::AddAward(const SClosedRollSet& closed, const SRollBlock& block,
                          std::optional<std::int64_t> closeStamp, const SOpenSet& set) {
    if (block.m_rolls.empty()) {
        return;
    }
    SEntry entry;
    entry.m_firstRoll = set.m_firstRoll;
    entry.m_lastRoll = set.m_lastRoll;
    entry.m_nCloseStamp = closeStamp;
    SAward& award = entry.m_award;
    award.m_nId = static_cast<std::int32_t>(m_entries.size() + 1);
    award.m_strSet = closed.m_strHeader;
    award.m_nLow = block.m_nLow;
    award.m_nHigh = block.m_nHigh;
    SetWinners(block, award);
    if (std::optional<SRollCall> call = CallFor(block.m_nHigh, set)) {
        entry.m_strNamedItem = std::move(call->m_strItem);
        entry.m_namedBy = EAwardNamedBy::Call;
    }
    m_entries.push_back(std::move(entry));
    Reopen(m_entries.size() - 1);
}

std::optional<SRollCall> CAwardBook::CallFor(std::int32_t nHigh, const SOpenSet& set) const {
    const SLinePlace firstRoll = set.m_firstRoll;
    // The chat of a roll's own line comes before the roll.
    const auto afterFirstRoll =
        std::find_if(m_chatLines.begin(), m_chatLines.end(),
                     [&firstRoll](const SChatLine& line) { return line.m_place > firstRoll; });
    for (auto line = afterFirstRoll; line != m_chatLines.begin();) {
        --line;
        if (set.m_callsAfter && line->m_place <= *set.m_callsAfter) {
            break;
        }
        if (!line->m_numbers.MayHold(nHigh)) {
            continue;
        }
        if (std::optional<SRollCall> call = CallInLine(line->m_strLine, nHigh)) {
            return call;
        }
    }
    for (auto line = afterFirstRoll; line != m_chatLines.end() && line->m_place <= set.m_lastRoll;
         ++line) {
        if (!line->m_numbers.MayHold(nHigh)) {
            continue;
        }
        if (std::optional<SRollCall> call = CallInLine(line->m_strLine, nHigh)) {
            return call;
        }
    }
    return std::nullopt;
}

std::vector<SAward> CAwardBook::OnHandOut(const SLootRecord& handOut, EHandOutLine line,
                                          const SLineAt& at) {
    NoteStamp(at.m_nStamp);
    // Only an award of this night, or of the set open now, can take it.
    if (m_nNightStart == m_entries.size() && m_openSets.empty()) {
        return {};
    }
    m_handOuts.push_back({handOut, line, at, false});
    // The log's own lines call its character "You"; the awards name them.
    if (std::string& looter = m_handOuts.back().m_record.m_strLooter;
        !m_strCharacter.empty() && looter == log_markers::kOwnLooter) {
        looter = m_strCharacter;
    }
    std::vector<std::size_t> changed;
    Offer(m_handOuts.size() - 1, changed);
    return AwardsAt(changed);
}

std::vector<SAward> CAwardBook::AwardsAt(const std::vector<std::size_t>& indexes) const {
    std::vector<SAward> awards;
    for (const std::size_t k : indexes) {
        awards.push_back(m_entries[k].m_award);
    }
    return awards;
}

std::vector<std::size_t>* CAwardBook::OpenOfItem(const std::string& item) {
    const auto open = m_openByItem.find(ItemKey(item));
    return open == m_openByItem.end() ? nullptr : &open->second;
}

void CAwardBook::Offer(std::size_t nHandOut, std::vector<std::size_t>& changed) {
    const SHandOut& handOut = m_handOuts[nHandOut];
    if (handOut.m_line == EHandOutLine::WinsEcho) {
        Confirm(handOut, changed);
        return;
    }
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
        Settle(*taker, nHandOut, changed);
    }
}

void CAwardBook::Confirm(const SHandOut& echo, std::vector<std::size_t>& changed) {
    std::vector<std::size_t>* named = OpenOfItem(echo.m_record.m_strItem);
    if (named == nullptr) {
        return;
    }
    for (const std::size_t k : *named) {
        SEntry& entry = m_entries[k];
        if (entry.m_nSettledBy && entry.m_nTrust < kGameOnlyTrust &&
            SameName(entry.m_award.m_strLootedBy, echo.m_record.m_strLooter)) {
            entry.m_nTrust = kGameOnlyTrust;
            entry.m_award.m_bConfirmed = true;
            Forget(*named, k);
            changed.push_back(k);
            return;
        }
    }
}

bool CAwardBook::Fits(const SEntry& entry, const SHandOut& handOut) const {
    const SAward& award = entry.m_award;
    if (handOut.m_at.m_place <= entry.m_firstRoll) {
        return false;
    }
    if (!award.m_strLootedBy.empty()) {
        // Settled by a line chat can write: a line trusted more takes it over.
        return SameItem(award.m_strItem, handOut.m_record.m_strItem) &&
               Trust(award, handOut.m_record, handOut.m_line) > entry.m_nTrust;
    }
    if (!award.m_strItem.empty()) {
        return SameItem(award.m_strItem, handOut.m_record.m_strItem);
    }
    return handOut.m_at.m_place > entry.m_lastRoll &&
           IsWinner(award, handOut.m_record.m_strLooter) && entry.m_nCloseStamp &&
           handOut.m_at.m_nStamp &&
           *handOut.m_at.m_nStamp - *entry.m_nCloseStamp <= kHandOutNamesWithinSeconds;
}

void CAwardBook::Settle(std::size_t index, std::size_t nHandOut,
                        std::vector<std::size_t>& changed) {
    SEntry& entry = m_entries[index];
    SAward& award = entry.m_award;
    SHandOut& handOut = m_handOuts[nHandOut];
    const std::optional<std::size_t> displaced = entry.m_nSettledBy;
    if (award.m_strItem.empty()) {
        award.m_strItem = handOut.m_record.m_strItem;
        award.m_namedBy = EAwardNamedBy::HandOut;
        Forget(m_openUnnamed, index);
        KeepInOrder(m_openByItem[ItemKey(award.m_strItem)], index);
    }
    award.m_strLootedBy = handOut.m_record.m_strLooter;
    if (award.m_status != EAwardStatus::Tie) {
        award.m_status = IsWinner(award, award.m_strLootedBy) ? EAwardStatus::Looted
                                                              : EAwardStatus::LootedByOther;
    }
    entry.m_nTrust = Trust(award, handOut.m_record, handOut.m_line);
    award.m_bConfirmed = entry.m_nTrust == kGameOnlyTrust;
    if (entry.m_nTrust == kGameOnlyTrust) {
        if (std::vector<std::size_t>* named = OpenOfItem(award.m_strItem)) {
            Forget(*named, index);
        }
    }
    handOut.m_bTaken = true;
    entry.m_settledBy = handOut;
    entry.m_nSettledBy = nHandOut;
    changed.push_back(index);
    // The line it took over from may settle another award of the item.
    if (displaced) {
        m_handOuts[*displaced].m_bTaken = false;
        Offer(*displaced, changed);
    }
}

void CAwardBook::Reopen(std::size_t index) {
    SEntry& entry = m_entries[index];
    SAward& award = entry.m_award;
    award.m_strItem = entry.m_strNamedItem;
    award.m_namedBy = entry.m_namedBy;
    award.m_strLootedBy.clear();
    award.m_status = OpenStatus(award);
    award.m_bConfirmed = true;
    entry.m_settledBy.reset();
    entry.m_nSettledBy.reset();
    entry.m_nTrust = 0;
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
        const std::optional<SHandOut> settledBy = entry.m_settledBy;
        const int trust = entry.m_nTrust;
        entry.m_strNamedItem = std::move(item);
        Reopen(index);
        if (settledBy && SameItem(entry.m_award.m_strItem, settledBy->m_record.m_strItem)) {
            SAward& award = entry.m_award;
            award.m_strLootedBy = settledBy->m_record.m_strLooter;
            if (award.m_status != EAwardStatus::Tie) {
                award.m_status = IsWinner(award, award.m_strLootedBy) ? EAwardStatus::Looted
                                                                      : EAwardStatus::LootedByOther;
            }
            award.m_bConfirmed = trust == kGameOnlyTrust;
            entry.m_settledBy = settledBy;
            entry.m_nTrust = trust;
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
    std::vector<std::size_t> reoffered;
    for (std::size_t k = 0; k < m_handOuts.size(); ++k) {
        if (!m_handOuts[k].m_bTaken) {
            Offer(k, reoffered);
        }
    }
    std::vector<SAward> changed;
    for (std::size_t k = m_nNightStart; k < m_entries.size(); ++k) {
        if (m_entries[k].m_award != before[k - m_nNightStart]) {
            changed.push_back(m_entries[k].m_award);
        }
    }
    return changed;
}
