/*
 * Collects hand-made changes to awards and applies them to scanned records. Add merges the changes
 * for one key into a single entry, Find looks that entry up by the key AwardKeyOf builds, and
 * Corrected returns a changed copy, leaving the scanned award as it was.
 */
#include "award_corrections.h"

#include "player_name.h"
#include "raid_characters.h"

#include <algorithm>

SAwardKey AwardKeyOf(const SAward& award) {
    return {award.m_strSet, award.m_nLow, award.m_nHigh, award.m_nCopy};
}

// emplace leaves an existing key's place alone, so the second result tells a first correction from
// a later one. Later values replace earlier ones field by field: an item set first and a looter
// set next are both kept.
void CAwardCorrections::Add(const SAwardCorrection& correction) {
    const auto [place, bNew] = m_byKey.emplace(correction.m_key, m_corrections.size());
    if (bNew) {
        m_corrections.push_back(correction);
        return;
    }
    SAwardCorrection& kept = m_corrections[place->second];
    if (correction.m_item) {
        kept.m_item = correction.m_item;
    }
    if (correction.m_looter) {
        kept.m_looter = correction.m_looter;
    }
    if (correction.m_status) {
        kept.m_status = correction.m_status;
    }
    kept.m_bRemoved = kept.m_bRemoved || correction.m_bRemoved;
}

const SAwardCorrection* CAwardCorrections::Find(const SAwardKey& key) const {
    const auto place = m_byKey.find(key);
    return place == m_byKey.end() ? nullptr : &m_corrections[place->second];
}

std::optional<SAward> Corrected(const SAward& award, const SAwardCorrection& correction,
                                const CRaidCharacters& characters) {
    if (correction.m_bRemoved) {
        return std::nullopt;
    }
    SAward corrected = award;
    if (correction.m_item) {
        corrected.m_strItem = *correction.m_item;
    }
    if (correction.m_looter) {
        const std::string& looter = *correction.m_looter;
        corrected.m_strLootedBy = looter;
        corrected.m_strLootedFor.clear();
        corrected.m_bConfirmed = true; // the raid leader saw it
        if (looter.empty()) {
            corrected.m_status = EAwardStatus::NotLooted;
        } else if (corrected.m_status != EAwardStatus::Tie) { // a tie stands until rolled off
            const bool bWinners = WonByPlayerOf(award, looter, characters);
            corrected.m_status = bWinners ? EAwardStatus::Looted : EAwardStatus::LootedByOther;
            // WonByPlayerOf accepted the looter though no winner bears his name, so the award also
            // records whom he took it for.
            if (bWinners && std::none_of(award.m_winners.begin(), award.m_winners.end(),
                                         [&](const std::string& winner) {
                                             return SamePlayer(winner, looter);
                                         })) {
                corrected.m_strLootedFor = award.m_winners.front(); // his other character took it
            }
        }
    }
    // Applied last, so a status set by hand overrides the one worked out from the looter.
    if (correction.m_status) {
        corrected.m_status = *correction.m_status;
    }
    return corrected;
}
