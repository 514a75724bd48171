// The award book's hand-outs: which award each settles or names, the lines
// chat cannot fake first.
#include "award_book.h"

#include "award_book_parts.h"
#include "recognition/item_name.h"
#include "recognition/log_markers.h"

#include <algorithm>

using namespace award_book_parts;

std::vector<SAward> CAwardBook::OnHandOut(const SLootRecord& handOut, EHandOutLine line,
                                          const SLineAt& at) {
    // The stamp is noted before the early return, so a hand-out that no award can take still
    // passes its time on.
    NoteStamp(at.m_nStamp);
    // Only an award of this night, or of the set open now, can take it.
    if (m_nNightStart == m_entries.size() && m_openSets.empty()) {
        return {};
    }
    m_lastPlace = at.m_place;
    // Every hand-out that gets this far is kept, taken or not: Settle refers to it by its index
    // here, and CallFor looks through the list to see whose called item was handed out.
    m_handOuts.push_back({handOut, line, at, false});
    // The log's own lines call its character "You"; the awards name them.
    const std::string_view character =
        m_characterOfLine ? m_characterOfLine(at.m_place) : std::string_view(m_strCharacter);
    // looter refers into the stored record, so the swap changes the book's own copy. It has to
    // come before Offer, which compares the looter with the winners' names. With no character
    // known, the looter stays as the log wrote it.
    if (std::string& looter = m_handOuts.back().m_record.m_strLooter;
        !character.empty() && looter == log_markers::kOwnLooter) {
        looter = character;
    }
    std::vector<std::size_t> changed;
    Offer(m_handOuts.size() - 1, changed);
    return AwardsAt(changed);
}

std::vector<std::size_t>* CAwardBook::OpenOfItem(const std::string& item) {
    const auto open = m_openByItem.find(ItemKey(item));
    return open == m_openByItem.end() ? nullptr : &open->second;
}

// Picks the lowest-indexed open award that fits, whether it is listed under the item or still
// unnamed, and turns to CalledOtherwise only when neither list has one. A WinsEcho line never
// settles an award, it only confirms one.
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
            // With two copies won by A and B, a hand-out to B first fits A's copy, the earlier
            // one; this search moves it on to B's. If no copy was won by the looter, the first fit
            // stands.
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
    // Relies on ascending indexes. With taker at 7 and unnamed awards 4 and 9, award 4 is tried
    // and wins if it fits, while 9 ends the loop.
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

// Walks the night's awards from the newest back, so the latest fitting one is renamed. A hand-out
// without a stamp cannot be measured against the closes and finds nothing.
std::optional<std::size_t> CAwardBook::CalledOtherwise(const SHandOut& handOut) {
    if (!handOut.m_at.m_nStamp) {
        return std::nullopt;
    }
    for (std::size_t k = m_entries.size(); k-- > m_nNightStart;) {
        SEntry& entry = m_entries[k];
        SAward& award = entry.m_award;
        if (!entry.m_nCloseStamp ||
            *handOut.m_at.m_nStamp - *entry.m_nCloseStamp > kHandOutNamesWithinSeconds) {
            // Twice the limit leaves some slack before the search gives up. For a hand-out at
            // second 1000, a set closed at 690 is only skipped (310 is over 300), while one closed
            // at 390 ends the search.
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
            // The empty item makes Settle treat the award as unnamed and give it the hand-out's
            // item. The award must leave its old item's list first, since that list is found by
            // the item cleared here.
            award.m_strItem.clear();
            return k;
        }
    }
    return std::nullopt;
}

// Raises an award already settled by a weaker line to full trust when the looter matches too. An
// echo that finds no such award changes nothing.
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
            // This erases from the list being looped over, so the loop must not go on afterwards.
            Forget(*named, k);
            changed.push_back(k);
            return;
        }
    }
}

// A settled award asks for the same item and a strictly higher trust, so of two equal lines the
// first stands. A named, unsettled award asks only for the item, whoever took it, even while rolls
// are still coming in. An unnamed one has only the winner and the time to go by.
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
    // The times first: most unnamed awards closed too long ago to ask of
    // their winners.
    return handOut.m_at.m_place > entry.m_lastRoll && entry.m_nCloseStamp &&
           handOut.m_at.m_nStamp &&
           *handOut.m_at.m_nStamp - *entry.m_nCloseStamp <= kHandOutNamesWithinSeconds &&
           TakenByWinner(award, handOut.m_record.m_strLooter);
}

void CAwardBook::Settle(std::size_t index, std::size_t nHandOut,
                        std::vector<std::size_t>& changed) {
    SEntry& entry = m_entries[index];
    SAward& award = entry.m_award;
    SHandOut& handOut = m_handOuts[nHandOut];
    // Read before m_nSettledBy is overwritten below, or the hand-out that loses its award could
    // not be offered again.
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
    // No line can outrank this trust, so the award leaves the open list. At trust 1 or 2 it stays
    // listed, where a stronger line or a win's echo can still find it.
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
        // Offer may call Settle again, so one hand-out can change several awards. The chain ends
        // because each takeover raises an award's trust, which stops at 3.
        Offer(*displaced, changed);
    }
}
