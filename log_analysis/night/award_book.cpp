/*
 * Pairs rolls with item names and looters by their place in the log. Each chat line, roll, close
 * and hand-out takes the next number from m_nOrder, so the four On methods must be called in log
 * order. A close makes one award per ranked range, names it from the stored calls and offers it
 * the hand-outs read since the set's first roll. Later hand-outs go to Offer as they arrive, and
 * CorrectItem replays them all. The sink hears of an award when it is made and again when it
 * changes.
 */
#include "award_book.h"

#include "recognition/item_name.h"

#include <algorithm>
#include <utility>

namespace {

// How long after its set closed a hand-out to the winner still names the item.
constexpr std::int64_t kHandOutNamesWithinSeconds = 5 * 60;

// Only A to Z are folded; other bytes must match exactly, and names of different length are never
// equal.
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
    // The block must hold a roll and be ranked highest first. With A 98, B 98, A 77 and C 60, the
    // winners are A and B; A's 77 is passed over and C is runner-up with 60.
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

} // namespace

CAwardBook::CAwardBook(CAwardSink& sink, bool bFirstRollOnly)
    : m_sink(sink), m_bFirstRollOnly(bFirstRollOnly) {}

void CAwardBook::OnChat(const SChatLine& chat, std::optional<std::int64_t> /*stamp*/) {
    ++m_nOrder;
    // A tell is a word to one player, never a call to the raid.
    if (chat.m_channel == EChatChannel::Tell) {
        return;
    }
    std::vector<SRollCall> calls = RollCalls(chat.m_strMessage);
    if (!calls.empty()) {
        m_callLines.push_back({std::move(calls), m_nOrder});
    }
}

void CAwardBook::OnRoll() {
    ++m_nOrder;
    // The first number stays while the last moves with each roll; a value here also means that a
    // set is open.
    if (!m_nOpenFirstRollOrder) {
        m_nOpenFirstRollOrder = m_nOrder;
    }
    m_nOpenLastRollOrder = m_nOrder;
}

void CAwardBook::OnSetClosed(const std::string& header, const CRollSet& rolls,
                             std::optional<std::int64_t> closeStamp) {
    ++m_nOrder;
    if (!m_nOpenFirstRollOrder) {
        // Rolls that no OnRoll announced: the set's whole life is this line.
        m_nOpenFirstRollOrder = m_nOrder;
        m_nOpenLastRollOrder = m_nOrder;
    }
    const std::size_t firstNew = m_entries.size();
    if (!rolls.empty()) {
        for (const SRollBlock& block : SplitByRange(rolls, m_bFirstRollOnly)) {
            AddAward(header, block, closeStamp);
        }
    }
    // Hand-outs read while the set was open may settle or name its awards.
    for (SHandOut& handOut : m_handOuts) {
        if (!handOut.m_bTaken && handOut.m_nOrder > *m_nOpenFirstRollOrder) {
            const SEntry* taker = Offer(handOut);
            // An award of an earlier set is reported at once; the new ones wait for the loop
            // below, so each is reported once with its hand-outs applied.
            if (taker != nullptr && taker < m_entries.data() + firstNew) {
                m_sink.OnAward(taker->m_award);
            }
        }
    }
    for (std::size_t k = firstNew; k < m_entries.size(); ++k) {
        m_sink.OnAward(m_entries[k].m_award);
    }
    // The next set's calls are those said after this set's last roll.
    const std::uint64_t lastRoll = m_nOpenLastRollOrder;
    // With rolls at 5 and 9, a call at 7 is dropped and one at 10 is kept.
    std::erase_if(m_callLines,
                  [lastRoll](const SCallLine& line) { return line.m_nOrder < lastRoll; });
    m_nOpenFirstRollOrder.reset();
}

void CAwardBook::AddAward(const std::string& header, const SRollBlock& block,
                          std::optional<std::int64_t> closeStamp) {
    if (block.m_rolls.empty()) {
        return;
    }
    SEntry entry;
    entry.m_nFirstRollOrder = *m_nOpenFirstRollOrder;
    entry.m_nLastRollOrder = m_nOpenLastRollOrder;
    entry.m_nCloseStamp = closeStamp;
    SAward& award = entry.m_award;
    // Entries are never removed, so the id is the entry's position plus one, which CorrectItem
    // relies on.
    award.m_nId = static_cast<std::int32_t>(m_entries.size() + 1);
    award.m_strSet = header;
    award.m_nLow = block.m_nLow;
    award.m_nHigh = block.m_nHigh;
    SetWinners(block, award);
    if (const std::optional<SRollCall> call =
            CallFor(block.m_nHigh, entry.m_nFirstRollOrder, entry.m_nLastRollOrder)) {
        entry.m_strNamedItem = call->m_strItem;
        entry.m_namedBy = EAwardNamedBy::Call;
    }
    ResetHandOut(entry);
    m_entries.push_back(std::move(entry));
}

std::optional<SRollCall> CAwardBook::CallFor(std::int32_t nHigh, std::uint64_t nFirstRollOrder,
                                             std::uint64_t nLastRollOrder) const {
    std::optional<SRollCall> before;
    // Lines are stored in log order, so the last match before the first roll wins. With the first
    // roll at 5, calls at 2, 4 and 6 give the one at 4; a lone call at 6 counts if the last roll
    // came after it.
    for (const SCallLine& line : m_callLines) {
        if (line.m_nOrder > nLastRollOrder) {
            break;
        }
        const auto call = std::find_if(line.m_calls.begin(), line.m_calls.end(),
                                       [nHigh](const SRollCall& c) { return c.m_nHigh == nHigh; });
        if (call == line.m_calls.end()) {
            continue;
        }
        if (line.m_nOrder > nFirstRollOrder) {
            // The first call after the first roll counts only without one before.
            return before ? before : *call;
        }
        before = *call;
    }
    return before;
}

void CAwardBook::OnHandOut(const SLootRecord& handOut, std::optional<std::int64_t> stamp) {
    ++m_nOrder;
    if (m_entries.empty() && !m_nOpenFirstRollOrder) {
        return; // before the first roll: no award can take it
    }
    m_handOuts.push_back({handOut, stamp, m_nOrder, false});
    if (const SEntry* taker = Offer(m_handOuts.back())) {
        m_sink.OnAward(taker->m_award);
    }
}

const CAwardBook::SEntry* CAwardBook::Offer(SHandOut& handOut) {
    for (SEntry& entry : m_entries) {
        if (!Fits(entry, handOut)) {
            continue;
        }
        SAward& award = entry.m_award;
        if (award.m_strItem.empty()) {
            award.m_strItem = handOut.m_record.m_strItem;
            award.m_namedBy = EAwardNamedBy::HandOut;
        }
        award.m_strLootedBy = handOut.m_record.m_strLooter;
        // A tie keeps its status, but the looter stored above still stops Fits from giving it a
        // second hand-out.
        if (award.m_status != EAwardStatus::Tie) {
            award.m_status = IsWinner(award, award.m_strLootedBy) ? EAwardStatus::Looted
                                                                  : EAwardStatus::LootedByOther;
        }
        handOut.m_bTaken = true;
        return &entry;
    }
    return nullptr;
}

bool CAwardBook::Fits(const SEntry& entry, const SHandOut& handOut) const {
    const SAward& award = entry.m_award;
    if (handOut.m_nOrder <= entry.m_nFirstRollOrder || !award.m_strLootedBy.empty()) {
        return false;
    }
    // A named award takes its item from anyone and at any time after the first roll, which is how
    // LootedByOther arises.
    if (!award.m_strItem.empty()) {
        return SameItem(award.m_strItem, handOut.m_record.m_strItem);
    }
    // Without a name, the winner's hand-out must follow the last roll and both stamps must be
    // readable. A close at 1000 accepts a stamp of 1300 but not 1301; a stamp before the close
    // gives a negative difference and passes.
    return handOut.m_nOrder > entry.m_nLastRollOrder &&
           IsWinner(award, handOut.m_record.m_strLooter) && entry.m_nCloseStamp &&
           handOut.m_nStamp &&
           *handOut.m_nStamp - *entry.m_nCloseStamp <= kHandOutNamesWithinSeconds;
}

// Hand-outs never write m_strNamedItem or the entry's own m_namedBy, so the award can be rebuilt
// from them. The status comes last because OpenStatus reads the item.
void CAwardBook::ResetHandOut(SEntry& entry) {
    SAward& award = entry.m_award;
    award.m_strItem = entry.m_strNamedItem;
    award.m_namedBy = entry.m_namedBy;
    award.m_strLootedBy.clear();
    award.m_status = OpenStatus(award);
}

void CAwardBook::CorrectItem(std::int32_t nId, std::string item) {
    if (nId < 1 || static_cast<std::size_t>(nId) > m_entries.size()) {
        return;
    }
    // An empty item takes the name away, and a winner's hand-out may then name the award again.
    m_entries[nId - 1].m_strNamedItem = std::move(item);
    // One hand-out settles one award only, so a new name can move hand-outs
    // between awards: check them all again, in log order.
    std::vector<SAward> before;
    before.reserve(m_entries.size());
    for (SEntry& entry : m_entries) {
        before.push_back(entry.m_award);
        ResetHandOut(entry);
    }
    for (SHandOut& handOut : m_handOuts) {
        handOut.m_bTaken = false;
    }
    for (SHandOut& handOut : m_handOuts) {
        Offer(handOut);
    }
    for (std::size_t k = 0; k < m_entries.size(); ++k) {
        // The copies were taken before the reset, so an award that ends up as it was is not
        // reported.
        if (m_entries[k].m_award != before[k]) {
            m_sink.OnAward(m_entries[k].m_award);
        }
    }
}
