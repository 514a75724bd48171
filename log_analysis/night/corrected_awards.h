// The awards as the raid leader corrected them (award_corrections.h): the
// awards a scan reports, each with its correction, a removed one gone, and
// the winners' awards of the night counted without the removed ones. The
// console prints them, the Awards window shows them; both hand the item
// names to the scan's award book, which checks the hand-outs again.
#pragma once

#include "award_corrections.h"
#include "award_list.h"
#include "records.h"
#include "scan_request.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

// What is shown now that differs: awards to show (new or changed), in id
// order, and the ids of awards to show no more.
struct SCorrectedChange {
    std::vector<SAward> m_shown;
    std::vector<std::int32_t> m_gone;
};

class CCorrectedAwards {
public:
    CCorrectedAwards() = default;
    CCorrectedAwards(CAwardCorrections corrections, CRaidCharacters characters)
        : m_corrections(std::move(corrections)), m_characters(std::move(characters)) {}

    // A new scan of the log: its awards come again; the corrections stay.
    void StartScan();
    // The raid's characters that a hand-set looter and the wins tonight count
    // with, as the scan's request has them.
    void UseCharacters(CRaidCharacters characters) { m_characters = std::move(characters); }
    // An award the scan made, or its newer record.
    SCorrectedChange Apply(const SAward& award);
    // The raid leader's correction of an award (its key), joined to the kept
    // ones; an award the scan has not reported yet takes it when it comes.
    SCorrectedChange Correct(const SAwardCorrection& correction);

    // The names the corrections give items of reported awards that the scan
    // named otherwise, for the award book (CAwardBook::CorrectItem).
    std::vector<SItemCorrection> ItemsToName() const;
    const CAwardCorrections& Corrections() const { return m_corrections; }
    // The awards of night nNight as the scan reported them, removed ones
    // too, in id order.
    std::vector<SAward> ReportedOfNight(std::int32_t nNight) const;

private:
    // Its correction applied and its wins counted again; none when removed.
    std::optional<SAward> Shown(const SAward& reported) const;
    const SAward* ReportedOf(const SAwardKey& key) const;

    CAwardCorrections m_corrections;
    CRaidCharacters m_characters;
    CAwardList m_reported;
    std::map<SAwardKey, std::int32_t> m_idOfKey; // of the reported awards
    std::set<std::int32_t> m_removed;            // of the reported awards
};
