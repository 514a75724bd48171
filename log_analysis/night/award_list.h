// The awards as a front end or a test keeps them: each award's last record,
// by its id, as the scan and the corrections report them.
#pragma once

#include "records.h"

#include <cstdint>
#include <vector>

class CAwardList {
public:
    // An award made, or its newer record: it replaces the one of its id.
    void Apply(SAward award);
    void Apply(const std::vector<SAward>& awards) {
        for (const SAward& award : awards) {
            Apply(award);
        }
    }
    // In id order, from 1; a removed award's place holds one of id 0.
    const std::vector<SAward>& Awards() const { return m_awards; }
    // The award of id nId, or null.
    const SAward* Find(std::int32_t nId) const;
    // The award of id nId is no more (a correction removed it).
    void Remove(std::int32_t nId);
    void Clear() { m_awards.clear(); }

private:
    std::vector<SAward> m_awards; // award nId at nId - 1
};
