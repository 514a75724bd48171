// A roll set split by the range its rolls were made over. Loot councils roll
// several items at once, one range per item, and most count only a player's
// first roll for each; this is the model that the range reports render.
#pragma once

#include "log_analysis.h"

#include <cstdint>
#include <vector>

struct SRangedRoll {
    std::int32_t m_nPlace = 0; // counted from 1 within the range
    SRollRecord m_roll;
    bool m_bRepeat = false; // the same name rolled earlier over this range
};

struct SRangeBlock {
    std::int32_t m_nLow = 0;
    std::int32_t m_nHigh = 0;
    std::vector<SRangedRoll> m_rolls; // ranked as the roll pane ranks a set
};

// One block per distinct low and high, in the order in which each range first
// appears in the set. Names are compared byte for byte. With bFirstRollOnly
// the repeats are left out before ranking.
std::vector<SRangeBlock> SplitByRange(const CRollSet& rollSet, bool bFirstRollOnly);
