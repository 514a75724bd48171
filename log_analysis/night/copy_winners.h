// Who wins a ranked block of one range by the call's rules: the highest roll
// wins, or the lowest where the call says so ("lowest wins"); a call of
// several copies ("x2", "(2)", "top 2") gives one copy to each of the first
// rollers in that order, never more copies than rollers. A player counts
// once, at his best roll, whichever of his characters (as the raid's list
// names them) made it.
#pragma once

#include "records.h"
#include "scan_request.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SCopyWinners {
    // One roller; every roller of the copy's roll where they tie for it.
    std::vector<std::string> m_winners;
    std::int32_t m_nRoll = 0;
    // The next roller in the winning order.
    std::optional<SRunnerUp> m_runnerUp;
};

// The winners of each copy, in copy order; block holds a roll at least.
std::vector<SCopyWinners> CopyWinners(const SRollBlock& block, std::int32_t nCopies,
                                      bool bLowestWins, const CRaidCharacters& characters = {});
