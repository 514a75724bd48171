/*
 * Appends the blocks to the roll pane in the order given, one call for the heading and one per
 * roll, with no ranking or filtering here.
 */
#include "range_report.h"

#include "reports.h"

#include <string>

namespace {

std::string Heading(std::string_view header, const SRangeBlock& block) {
    std::string heading(header);
    // An empty header must leave no leading space: it gives "range 1 - 100", while "Ring" gives
    // "Ring range 1 - 100".
    if (!heading.empty()) {
        heading += ' ';
    }
    return heading + "range " + std::to_string(block.m_nLow) + " - " +
           std::to_string(block.m_nHigh);
}

} // namespace

void ReportRangeBlocks(CScanHost& owner, std::string_view header,
                       const std::vector<SRangeBlock>& blocks) {
    for (const SRangeBlock& block : blocks) {
        owner.AppendToPane(kRollPaneId, "\r\n" + Heading(header, block));
        for (const SRangedRoll& ranked : block.m_rolls) {
            std::string line = FormatRollLine(ranked.m_nPlace, ranked.m_roll);
            if (ranked.m_bRepeat) {
                line += " (repeat)";
            }
            owner.AppendToPane(kRollPaneId, std::move(line));
        }
    }
}
