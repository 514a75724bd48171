/*
 * Keeps the awards as reported and works out the corrected ones afresh each time, so a correction
 * never overwrites a reported award. Apply takes awards from the scan and Correct takes
 * corrections from the raid leader, in either order: an award finds its correction by key, and a
 * correction finds its award through m_idOfKey. Both go through Shown, which also reads m_removed
 * to lower the count of wins.
 */
#include "corrected_awards.h"

#include "raid_characters.h"

void CCorrectedAwards::StartScan() {
    m_reported.Clear();
    m_idOfKey.clear();
    m_removed.clear();
}

std::optional<SAward> CCorrectedAwards::Shown(const SAward& reported) const {
    const SAwardCorrection* pCorrection =
        m_corrections.Empty() ? nullptr : m_corrections.Find(AwardKeyOf(reported));
    std::optional<SAward> shown =
        pCorrection ? Corrected(reported, *pCorrection, m_characters) : reported;
    if (!shown || shown->m_winners.size() != 1) {
        return shown;
    }
    // The scan counted every award of the night up to this one.
    for (const std::int32_t nId : m_removed) {
        // The set runs in ascending order, so the first id that is not earlier ends the search: a
        // removal after this award was never in its count.
        if (nId >= reported.m_nId) {
            break;
        }
        // Find is not checked for null because m_removed holds only ids of reported awards, and
        // StartScan clears both together.
        const SAward& removed = *m_reported.Find(nId);
        if (removed.m_nNight == reported.m_nNight && removed.m_winners.size() == 1 &&
            WonByPlayerOf(removed, reported.m_winners.front(), m_characters)) {
            // One less for each earlier removed win: an award reported as the player's third of
            // the night, with one of the first two removed, shows 2.
            --shown->m_nWinsTonight;
        }
    }
    return shown;
}

SCorrectedChange CCorrectedAwards::Apply(const SAward& award) {
    SCorrectedChange change;
    if (award.m_nId < 1) {
        return change; // no id: no award to show
    }
    // Asked before m_reported takes the award, since afterwards every id would be found and no key
    // would be noted.
    if (m_reported.Find(award.m_nId) == nullptr) {
        m_idOfKey.emplace(AwardKeyOf(award), award.m_nId); // an award keeps its key
    }
    m_reported.Apply(award);
    if (std::optional<SAward> shown = Shown(award)) {
        change.m_shown.push_back(std::move(*shown));
    } else {
        m_removed.insert(award.m_nId);
        change.m_gone.push_back(award.m_nId);
    }
    return change;
}

const SAward* CCorrectedAwards::ReportedOf(const SAwardKey& key) const {
    const auto found = m_idOfKey.find(key);
    return found == m_idOfKey.end() ? nullptr : m_reported.Find(found->second);
}

SCorrectedChange CCorrectedAwards::Correct(const SAwardCorrection& correction) {
    m_corrections.Add(correction);
    SCorrectedChange change;
    const SAward* pAward = ReportedOf(correction.m_key);
    if (pAward == nullptr) {
        return change;
    }
    if (const std::optional<SAward> shown = Shown(*pAward)) {
        change.m_shown.push_back(*shown);
        return change;
    }
    // The id must be in m_removed before the loop below, as Shown takes off only the removals it
    // finds there. When it was there already, the later awards have been counted without it.
    if (!m_removed.insert(pAward->m_nId).second) {
        return change; // removed before
    }
    change.m_gone.push_back(pAward->m_nId);
    // The later awards of its night that counted it count one less.
    for (const SAward& later : m_reported.Awards()) {
        // With awards 4, 7 and 9 won by one player in one night, removing 7 shows 9 again with one
        // win less; 4 came before it and stays as it is.
        if (later.m_nId > pAward->m_nId && later.m_nNight == pAward->m_nNight &&
            later.m_winners.size() == 1 && !m_removed.contains(later.m_nId) &&
            pAward->m_winners.size() == 1 &&
            WonByPlayerOf(*pAward, later.m_winners.front(), m_characters)) {
            change.m_shown.push_back(*Shown(later));
        }
    }
    return change;
}

std::vector<SItemCorrection> CCorrectedAwards::ItemsToName() const {
    std::vector<SItemCorrection> items;
    for (const SAwardCorrection& correction : m_corrections.All()) {
        if (!correction.m_item || correction.m_bRemoved) {
            continue;
        }
        const SAward* pAward = ReportedOf(correction.m_key);
        // Compared with the reported name, so an award that already carries the corrected name is
        // not handed on again.
        if (pAward != nullptr && pAward->m_strItem != *correction.m_item) {
            items.push_back({pAward->m_nId, *correction.m_item});
        }
    }
    return items;
}

std::vector<SAward> CCorrectedAwards::ReportedOfNight(std::int32_t nNight) const {
    std::vector<SAward> awards;
    for (const SAward& award : m_reported.Awards()) {
        if (award.m_nId != 0 && award.m_nNight == nNight) {
            awards.push_back(award);
        }
    }
    return awards;
}
