/*
 * Turns an award into the row of texts that a table lays out, and shortens a text that is too
 * wide. Headings and cells are matched by position alone, so a column that is added or moved must
 * change in kHeadings and in AwardCells alike.
 */
#include "award_cells.h"

namespace {

constexpr std::array<std::string_view, kAwardColumnCount> kHeadings = {
    "Time", "Item", "Range", "Winner", "Roll", "Runner-up", "Looted By", "Status"};

constexpr std::string_view kCutMark = "...";

std::string_view WithoutBrackets(std::string_view stamp) {
    // An empty stamp must not reach front() and back(), which need at least one character.
    if (stamp.size() >= 2 && stamp.front() == '[' && stamp.back() == ']') {
        return stamp.substr(1, stamp.size() - 2);
    }
    return stamp;
}

} // namespace

const std::array<std::string_view, kAwardColumnCount>& AwardHeadings() {
    return kHeadings;
}

std::string JoinedWinners(const SAward& award) {
    std::string joined;
    for (const std::string& winner : award.m_winners) {
        if (!joined.empty()) {
            joined += ", ";
        }
        joined += winner;
    }
    return joined;
}

CAwardCells AwardCells(const SAward& award) {
    std::string runnerUp;
    if (award.m_runnerUp) {
        runnerUp = award.m_runnerUp->m_strName + " " + std::to_string(award.m_runnerUp->m_nRoll);
    }
    return {std::string(WithoutBrackets(award.m_strSet)),
            award.m_strItem,
            std::to_string(award.m_nLow) + "-" + std::to_string(award.m_nHigh),
            JoinedWinners(award),
            std::to_string(award.m_nRoll),
            std::move(runnerUp),
            award.m_strLootedBy,
            std::string(AwardStatusName(award.m_status))};
}

std::string FittedCell(const std::string& cell, std::size_t nMostWidth) {
    if (cell.size() <= nMostWidth) {
        return cell;
    }
    // nMostWidth must be at least 3, the mark's length, or the subtraction wraps around. At 10,
    // "Cloak of Flames" keeps 7 characters and becomes "Cloak o...".
    return cell.substr(0, nMostWidth - kCutMark.size()) + std::string(kCutMark);
}
