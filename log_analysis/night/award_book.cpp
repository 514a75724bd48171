#include "award_book.h"

#include "copy_winners.h"
#include "player_name.h"
#include "raid_characters.h"
#include "recognition/call_lines.h"
#include "recognition/chat_line.h"
#include "recognition/item_name.h"
#include "recognition/log_markers.h"
#include "recognition/stamp_text.h"
#include "roll_ranges.h"

#include <algorithm>
#include <utility>

namespace {

// How long after its set closed a hand-out to the winner still names the item.
constexpr std::int64_t kHandOutNamesWithinSeconds = 5 * 60;

bool IsWinner(const SAward& award, std::string_view name) {
    return std::any_of(award.m_winners.begin(), award.m_winners.end(),
                       [name](const std::string& winner) { return SamePlayer(winner, name); });
}

// The status before any hand-out.
EAwardStatus OpenStatus(const SAward& award) {
    if (award.m_winners.size() > 1) {
        return EAwardStatus::Tie;
    }
    return award.m_strItem.empty() ? EAwardStatus::Unnamed : EAwardStatus::NotLooted;
}

// How far a hand-out's line says that the award's item was taken: a line
// only the game writes; a line chat can write, to the winner; one to another.
constexpr int kGameOnlyTrust = 3;
int Trust(EHandOutLine line, bool bToTheWinner) {
    if (line != EHandOutLine::EmoteForm) {
        return kGameOnlyTrust;
    }
    return bToTheWinner ? 2 : 1;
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
        ++m_nNight;
        m_handOuts.clear();
        m_openByItem.clear();
        m_openUnnamed.clear();
    }
    m_lastStamp = stamp;
}

std::vector<SAward> CAwardBook::OnAwardChat(std::string_view line, const SChatForAwards& chat,
                                            const SLinePlace& place) {
    m_lastPlace = place;
    if (chat.m_numbers.m_nCount > 0) {
        m_chatLines.push_back({place, std::string(line), chat.m_numbers});
    }
    if (!chat.m_bDeclares || m_declarable.empty() || place <= m_declarableAfter) {
        return {};
    }
    const auto declared = Declared(line);
    if (!declared || m_entries[declared->first].m_award.m_strDeclared == declared->second) {
        return {};
    }
    m_entries[declared->first].m_award.m_strDeclared = declared->second;
    return {m_entries[declared->first].m_award};
}

std::optional<std::pair<std::size_t, std::string>>
CAwardBook::Declared(std::string_view line) const {
    const std::optional<std::string_view> text = TextAfterStamp(line);
    const std::optional<SChatLine> chat = text ? CutChatLine(*text) : std::nullopt;
    if (!chat ||
        (chat->m_channel != EChatChannel::Raid && chat->m_channel != EChatChannel::Guild &&
         chat->m_channel != EChatChannel::Say && chat->m_channel != EChatChannel::OutOfCharacter)) {
        return std::nullopt;
    }
    const std::string& message = chat->m_strMessage;
    // The words of the message that are a winner, runner-up or taker of the
    // set's awards, or a roller of it.
    const auto named = [&message](std::string_view name) {
        for (std::size_t at = message.find_first_not_of(' '); at < message.size();) {
            std::size_t end = at;
            while (end < message.size() && message[end] != ' ' && message[end] != ',' &&
                   message[end] != '!' && message[end] != '.') {
                ++end;
            }
            if (SamePlayer(std::string_view(message).substr(at, end - at), name)) {
                return true;
            }
            at = message.find_first_not_of(" ,!.", end);
        }
        return false;
    };
    std::optional<std::pair<std::size_t, std::string>> declared;
    for (const std::size_t k : m_declarable) {
        const SAward& award = m_entries[k].m_award;
        std::vector<std::string> names = award.m_winners;
        if (award.m_runnerUp) {
            names.push_back(award.m_runnerUp->m_strName);
        }
        if (!award.m_strLootedBy.empty()) {
            names.push_back(award.m_strLootedBy);
        }
        for (const std::string& name : names) {
            if (!named(name)) {
                continue;
            }
            // Of several awards, the one whose item the line names.
            const bool bItemNamed =
                !award.m_strItem.empty() &&
                ItemKey(message).find(ItemKey(award.m_strItem)) != std::string::npos;
            if (!declared || bItemNamed) {
                declared = std::pair{k, name};
            }
            if (bItemNamed || m_declarable.size() == 1) {
                return declared;
            }
        }
    }
    return declared;
}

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
    const std::size_t openBefore = m_openSets.size();
    SOpenSet& set = OpenSetOf(roll, at.m_place);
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

std::vector<SAward> CAwardBook::OnSetClosed(const SClosedRollSet& closed,
                                            std::optional<std::int64_t> closeStamp,
                                            bool bClosedByTime) {
    // Rolls that no OnRoll told of lie at the last roll's line.
    const SOpenSet set = closed.m_rolls.empty()
                             ? SOpenSet{0, 0, m_lastRoll, m_lastRoll, m_callsAfter, std::nullopt}
                             : OpenSetOf(closed.m_rolls.front(), m_lastRoll);
    std::erase_if(m_openSets,
                  [&set](const SOpenSet& s) { return s.m_firstRoll == set.m_firstRoll; });
    const std::size_t firstNew = m_entries.size();
    // A roll typed into chat stands in the pane, never in an award.
    CRollSet counted;
    for (std::size_t k = 0, typed = 0; k < closed.m_rolls.size(); ++k) {
        if (typed < closed.m_typedIntoChat.size() && closed.m_typedIntoChat[typed] == k) {
            ++typed;
        } else {
            counted.push_back(closed.m_rolls[k]);
        }
    }
    std::vector<std::size_t> changedIndexes;
    const std::vector<SRollBlock> blocks = SplitByRange(counted, m_bFirstRollOnly);
    std::vector<std::optional<SRollCall>> calls;
    std::vector<std::vector<SOtherCall>> others(blocks.size());
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        calls.push_back(CallFor(blocks[b].m_nHigh, set, others[b]));
    }
    const bool bCalled =
        std::any_of(calls.begin(), calls.end(),
                    [](const std::optional<SRollCall>& c) { return c.has_value(); });
    std::vector<SNotCounted> wrongRange;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const SRollBlock& block = blocks[b];
        const auto notCounted = [&block](ENotCounted why) {
            std::vector<SNotCounted> rolls;
            for (const SRankedRoll& ranked : block.m_rolls) {
                rolls.push_back({ranked.m_roll.m_strName, ranked.m_roll.m_nResult, block.m_nLow,
                                 block.m_nHigh, why});
            }
            return rolls;
        };
        if (!calls[b]) {
            // Rolls over a range that no call of a called set names, or that
            // came late for the set of their range that closed on time.
            if (bCalled) {
                const std::vector<SNotCounted> rolls = notCounted(ENotCounted::WrongRange);
                wrongRange.insert(wrongRange.end(), rolls.begin(), rolls.end());
                continue;
            }
            if (const std::optional<std::size_t> late = LateFor(block, set)) {
                std::vector<SNotCounted>& list = m_entries[*late].m_award.m_notCounted;
                const std::vector<SNotCounted> rolls = notCounted(ENotCounted::Late);
                list.insert(list.end(), rolls.begin(), rolls.end());
                changedIndexes.push_back(*late);
                continue;
            }
        }
        const std::size_t before = m_entries.size();
        AddAward(closed, block, calls[b], others[b], closeStamp, set, changedIndexes);
        if (bClosedByTime && closeStamp && m_entries.size() > before) {
            std::erase_if(m_timeCloses, [&block](const STimeClose& close) {
                return close.m_nLow == block.m_nLow && close.m_nHigh == block.m_nHigh;
            });
            m_timeCloses.push_back({block.m_nLow, block.m_nHigh, before, *closeStamp});
        }
        for (std::size_t k = before; k < m_entries.size(); ++k) {
            SAward& award = m_entries[k].m_award;
            for (const std::size_t typed : closed.m_typedIntoChat) {
                const SRollRecord& roll = closed.m_rolls[typed];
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
            AddRepeats(counted, firstNew);
        }
    }
    m_declarable.clear();
    for (std::size_t k = firstNew; k < m_entries.size(); ++k) {
        m_declarable.push_back(k);
    }
    m_declarableAfter = m_lastPlace;
    std::vector<SAward> changed;
    // Hand-outs read while the set was open may settle or name its awards.
    const SLinePlace firstRoll = set.m_firstRoll;
    const auto firstAfter = std::upper_bound(
        m_handOuts.begin(), m_handOuts.end(), firstRoll,
        [](const SLinePlace& place, const SHandOut& h) { return place < h.m_at.m_place; });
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
        std::erase_if(m_chatLines, [&keptAfter](const SKeptChatLine& line) {
            return line.m_place <= *keptAfter;
        });
    }
    return changed;
}

std::optional<std::size_t> CAwardBook::LateFor(const SRollBlock& block, const SOpenSet& set) const {
    if (m_nTimeSpanSeconds <= 0 || !set.m_nFirstRollStamp) {
        return std::nullopt;
    }
    for (const STimeClose& close : m_timeCloses) {
        if (close.m_nLow == block.m_nLow && close.m_nHigh == block.m_nHigh &&
            close.m_nAward >= m_nNightStart && *set.m_nFirstRollStamp >= close.m_nStamp &&
            *set.m_nFirstRollStamp - close.m_nStamp <= m_nTimeSpanSeconds) {
            return close.m_nAward;
        }
    }
    return std::nullopt;
}

void CAwardBook::AddRepeats(const CRollSet& rolls, std::size_t firstAward) {
    for (std::size_t k = 0; k < rolls.size(); ++k) {
        const SRollRecord& roll = rolls[k];
        const bool bRepeat =
            std::any_of(rolls.begin(), rolls.begin() + static_cast<std::ptrdiff_t>(k),
                        [&roll](const SRollRecord& earlier) {
                            return earlier.m_strName == roll.m_strName &&
                                   earlier.m_nLow == roll.m_nLow && earlier.m_nHigh == roll.m_nHigh;
                        });
        if (!bRepeat) {
            continue;
        }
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

void CAwardBook::AddAward(const SClosedRollSet& closed, const SRollBlock& block,
                          const std::optional<SRollCall>& call, std::vector<SOtherCall> others,
                          std::optional<std::int64_t> closeStamp, const SOpenSet& set,
                          std::vector<std::size_t>& changed) {
    if (block.m_rolls.empty()) {
        return;
    }
    if (const std::optional<std::size_t> tie = TieRolledOff(block, call)) {
        RollOff(*tie, block, call);
        changed.push_back(*tie);
        return;
    }
    const std::vector<SCopyWinners> copies =
        CopyWinners(block, call ? call->m_nCount : 1, call && call->m_bLowestWins);
    for (std::size_t k = 0; k < copies.size(); ++k) {
        SEntry entry;
        entry.m_firstRoll = set.m_firstRoll;
        entry.m_lastRoll = set.m_lastRoll;
        entry.m_nCloseStamp = closeStamp;
        SAward& award = entry.m_award;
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
        award.m_otherCalls = others;
        if (call) {
            entry.m_strNamedItem = call->m_strItem;
            entry.m_namedBy = EAwardNamedBy::Call;
        }
        m_entries.push_back(std::move(entry));
        Reopen(m_entries.size() - 1);
        m_entries.back().m_award.m_nWinsTonight = WinsTonight(m_entries.size() - 1);
    }
}

std::int32_t CAwardBook::WinsTonight(std::size_t index) const {
    const SAward& award = m_entries[index].m_award;
    if (award.m_winners.size() != 1) {
        return 0;
    }
    std::int32_t wins = 0;
    for (std::size_t k = m_nNightStart; k <= index; ++k) {
        const SAward& earlier = m_entries[k].m_award;
        if (earlier.m_winners.size() == 1 &&
            (SamePlayer(earlier.m_winners.front(), award.m_winners.front()) ||
             TakenByWinner(earlier, award.m_winners.front()))) {
            ++wins;
        }
    }
    return wins;
}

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
        if (bTiedRollAgain ||
            (call && (call->m_bReroll ||
                      (!tie.m_strItem.empty() && SameItem(call->m_strItem, tie.m_strItem))))) {
            return k;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

void CAwardBook::RollOff(std::size_t index, const SRollBlock& block,
                         const std::optional<SRollCall>& call) {
    SAward& award = m_entries[index].m_award;
    const SCopyWinners rolledOff = CopyWinners(block, 1, call && call->m_bLowestWins).front();
    award.m_winners = rolledOff.m_winners;
    award.m_nRoll = rolledOff.m_nRoll;
    award.m_runnerUp = rolledOff.m_runnerUp;
    award.m_bSettledByReroll = true;
    award.m_nWinsTonight = WinsTonight(index);
    if (award.m_strLootedBy.empty()) {
        award.m_status = OpenStatus(award);
    } else {
        SetTakenStatus(award);
    }
}

bool CAwardBook::TakenByWinner(const SAward& award, std::string_view looter) const {
    if (IsWinner(award, looter)) {
        return true;
    }
    const std::string main = MainOf(m_characters, looter);
    return !main.empty() && std::any_of(award.m_winners.begin(), award.m_winners.end(),
                                        [&](const std::string& winner) {
                                            return SamePlayer(MainOf(m_characters, winner), main);
                                        });
}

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

bool CAwardBook::IsOwner(std::string_view speaker) const {
    return speaker == log_markers::kChatOwnSpeaker ||
           (!m_strCharacter.empty() && SamePlayer(speaker, m_strCharacter));
}

std::optional<SRollCall> CAwardBook::CallFor(std::int32_t nHigh, const SOpenSet& set,
                                             std::vector<SOtherCall>& others) const {
    struct SCandidate {
        SCallBy m_by;
        bool m_bBeforeFirstRoll = false;
    };
    // Every call for the range after the set before, to its last roll, in
    // log order; the chat of a roll's own line comes before the roll.
    std::vector<SCandidate> candidates;
    for (const SKeptChatLine& line : m_chatLines) {
        if ((set.m_callsAfter && line.m_place <= *set.m_callsAfter) ||
            !line.m_numbers.MayHold(nHigh)) {
            continue;
        }
        if (line.m_place > set.m_lastRoll) {
            break;
        }
        if (std::optional<SCallBy> call = CallInLine(line.m_strLine, nHigh)) {
            candidates.push_back({std::move(*call), line.m_place <= set.m_firstRoll});
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    const auto handedOut = [this, &set](const SRollCall& call) {
        return std::any_of(m_handOuts.begin(), m_handOuts.end(), [&](const SHandOut& h) {
            return h.m_at.m_place > set.m_firstRoll &&
                   SameItem(h.m_record.m_strItem, call.m_strItem);
        });
    };
    auto caller = std::find_if(candidates.begin(), candidates.end(), [this](const SCandidate& c) {
        return IsOwner(c.m_by.m_strSpeaker);
    });
    if (caller == candidates.end()) {
        caller = std::find_if(candidates.begin(), candidates.end(),
                              [&](const SCandidate& c) { return handedOut(c.m_by.m_call); });
    }
    if (caller == candidates.end()) {
        caller = candidates.begin();
    }
    const std::string speaker = caller->m_by.m_strSpeaker;
    // The caller's own later words before the roll correct the earlier.
    const SCandidate* named = nullptr;
    for (const SCandidate& c : candidates) {
        if (c.m_by.m_strSpeaker == speaker &&
            (named == nullptr || (c.m_bBeforeFirstRoll && named->m_bBeforeFirstRoll))) {
            named = &c;
        }
    }
    for (const SCandidate& c : candidates) {
        const SOtherCall other{c.m_by.m_call.m_strItem, c.m_by.m_strSpeaker};
        if (c.m_by.m_strSpeaker != speaker &&
            !SameItem(other.m_strItem, named->m_by.m_call.m_strItem) &&
            std::find(others.begin(), others.end(), other) == others.end()) {
            others.push_back(other);
        }
    }
    return named->m_by.m_call;
}

std::vector<SAward> CAwardBook::OnHandOut(const SLootRecord& handOut, EHandOutLine line,
                                          const SLineAt& at) {
    NoteStamp(at.m_nStamp);
    // Only an award of this night, or of the set open now, can take it.
    if (m_nNightStart == m_entries.size() && m_openSets.empty()) {
        return {};
    }
    m_lastPlace = at.m_place;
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
        const auto fits = [&](std::size_t k) { return Fits(m_entries[k], handOut); };
        const auto fit = std::find_if(named->begin(), named->end(), fits);
        if (fit != named->end()) {
            taker = *fit;
            // Of the copies of one call, the winner's own takes his hand-out.
            const SAward& first = m_entries[*fit].m_award;
            const auto own = std::find_if(fit, named->end(), [&](std::size_t k) {
                const SAward& copy = m_entries[k].m_award;
                return copy.m_nCopies > 1 && copy.m_strSet == first.m_strSet &&
                       copy.m_nHigh == first.m_nHigh && copy.m_nLow == first.m_nLow &&
                       TakenByWinner(copy, handOut.m_record.m_strLooter) && fits(k);
            });
            if (own != named->end()) {
                taker = *own;
            }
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
    if (!taker) {
        taker = CalledOtherwise(handOut);
    }
    if (taker) {
        Settle(*taker, nHandOut, changed);
    }
}

std::optional<std::size_t> CAwardBook::CalledOtherwise(const SHandOut& handOut) {
    if (!handOut.m_at.m_nStamp) {
        return std::nullopt;
    }
    for (std::size_t k = m_entries.size(); k-- > m_nNightStart;) {
        SEntry& entry = m_entries[k];
        SAward& award = entry.m_award;
        if (!entry.m_nCloseStamp ||
            *handOut.m_at.m_nStamp - *entry.m_nCloseStamp > kHandOutNamesWithinSeconds) {
            if (entry.m_nCloseStamp &&
                *entry.m_nCloseStamp < *handOut.m_at.m_nStamp - 2 * kHandOutNamesWithinSeconds) {
                break; // older sets closed longer ago still
            }
            continue;
        }
        if (award.m_namedBy == EAwardNamedBy::Call && !entry.m_bCorrected &&
            award.m_strLootedBy.empty() && handOut.m_at.m_place > entry.m_lastRoll &&
            TakenByWinner(award, handOut.m_record.m_strLooter)) {
            // The call named what the winner did not take: his hand-out of
            // another item soon after names the award instead.
            if (std::vector<std::size_t>* named = OpenOfItem(award.m_strItem)) {
                Forget(*named, k);
            }
            award.m_strItem.clear();
            return k;
        }
    }
    return std::nullopt;
}

void CAwardBook::Confirm(const SHandOut& echo, std::vector<std::size_t>& changed) {
    std::vector<std::size_t>* named = OpenOfItem(echo.m_record.m_strItem);
    if (named == nullptr) {
        return;
    }
    for (const std::size_t k : *named) {
        SEntry& entry = m_entries[k];
        if (entry.m_nSettledBy && entry.m_nTrust < kGameOnlyTrust &&
            SamePlayer(entry.m_award.m_strLootedBy, echo.m_record.m_strLooter)) {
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
               Trust(handOut.m_line, TakenByWinner(award, handOut.m_record.m_strLooter)) >
                   entry.m_nTrust;
    }
    if (!award.m_strItem.empty()) {
        return SameItem(award.m_strItem, handOut.m_record.m_strItem);
    }
    return handOut.m_at.m_place > entry.m_lastRoll &&
           TakenByWinner(award, handOut.m_record.m_strLooter) && entry.m_nCloseStamp &&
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
    SetTakenStatus(award);
    entry.m_nTrust = Trust(handOut.m_line, TakenByWinner(award, handOut.m_record.m_strLooter));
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
        entry.m_bCorrected = true;
        Reopen(index);
        if (settledBy && SameItem(entry.m_award.m_strItem, settledBy->m_record.m_strItem)) {
            SAward& award = entry.m_award;
            award.m_strLootedBy = settledBy->m_record.m_strLooter;
            SetTakenStatus(award);
            award.m_bConfirmed = trust == kGameOnlyTrust;
            entry.m_settledBy = settledBy;
            entry.m_nTrust = trust;
        }
        return entry.m_award == before ? std::vector<SAward>{} : std::vector<SAward>{entry.m_award};
    }
    m_entries[index].m_strNamedItem = std::move(item);
    m_entries[index].m_bCorrected = true;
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
