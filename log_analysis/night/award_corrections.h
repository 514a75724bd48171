// What the raid leader did to the awards by hand: an item named otherwise, an
// award removed (a misfire, a late roll), the looter or the status set. A
// correction finds its award again on every read of the log by the award's
// key (its set's stamp, its range and its copy), which the ids, counted per
// scan, do not give.
#pragma once

#include "records.h"
#include "scan_request.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct SAwardKey {
    std::string m_strSet; // the set's stamp text
    std::int32_t m_nLow = 0;
    std::int32_t m_nHigh = 0;
    std::int32_t m_nCopy = 1;

    auto operator<=>(const SAwardKey&) const = default;
};

SAwardKey AwardKeyOf(const SAward& award);

// One award's corrections; what is not set stays as the scan made it.
struct SAwardCorrection {
    SAwardKey m_key;
    std::int32_t m_nNight = 1; // the night of the log the award was rolled in
    std::optional<std::string> m_item;
    std::optional<std::string> m_looter;
    std::optional<EAwardStatus> m_status;
    bool m_bRemoved = false;

    bool operator==(const SAwardCorrection&) const = default;
};

// The corrections of one log, one per award, in the order their awards were
// first corrected.
class CAwardCorrections {
public:
    CAwardCorrections() = default;
    explicit CAwardCorrections(const std::vector<SAwardCorrection>& corrections) {
        for (const SAwardCorrection& correction : corrections) {
            Add(correction);
        }
    }

    // What correction sets joins what its award had; a removal stays.
    void Add(const SAwardCorrection& correction);
    const SAwardCorrection* Find(const SAwardKey& key) const;
    const std::vector<SAwardCorrection>& All() const { return m_corrections; }
    bool Empty() const { return m_corrections.empty(); }

private:
    std::vector<SAwardCorrection> m_corrections;
    std::map<SAwardKey, std::size_t> m_byKey; // each correction's place
};

// The award as its correction leaves it; none once removed. A looter set by
// hand is the one who took it: the status follows from him (a winner, or
// another of a winner's characters) unless it is set too.
std::optional<SAward> Corrected(const SAward& award, const SAwardCorrection& correction,
                                const CRaidCharacters& characters);
