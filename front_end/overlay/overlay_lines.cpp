/*
 * Builds the overlay's lines afresh on each call and keeps no state: the open sets first, or one
 * fixed line when they give none, then at most one line for the award.
 */
#include "overlay/overlay_lines.h"

#include "writers/award_raid_chat.h"
#include "writers/pane_lines.h"

#include <algorithm>

std::vector<std::string> OverlayLines(const std::vector<SRollSetReport>& openSets,
                                      const std::optional<SAward>& lastAward) {
    std::vector<std::string> lines;
    for (const SRollSetReport& report : openSets) {
        for (const SRollBlock& block : report.m_blocks) {
            lines.push_back(RollBlockHeading(report, block));
            // Five rolls in a block show three, two show both; the first ones are taken as they
            // stand, without sorting.
            const std::size_t nShown = std::min(block.m_rolls.size(), kOverlayRollsPerBlock);
            for (std::size_t i = 0; i < nShown; ++i) {
                lines.push_back(RankedRollLine(block.m_rolls[i]));
            }
        }
    }
    if (lines.empty()) {
        lines.emplace_back(kOverlayNoOpenSet);
    }
    if (lastAward) {
        const std::vector<std::string> award = AwardRaidChatLines({*lastAward});
        // An award that gives no chat line adds nothing.
        if (!award.empty()) {
            lines.push_back(kOverlayLastAward + award.front());
        }
    }
    return lines;
}
