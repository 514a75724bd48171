/*
 * Builds the heading row and the award rows through one template, so both get the same separators
 * and the same cleaning of tabs.
 */
#include "award_tab_copy.h"

#include "writers/award_cells.h"

#include <algorithm>

namespace {

template <typename CCells> std::string TabRow(const CCells& cells) {
    std::string row;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (column > 0) {
            row += '\t';
        }
        const std::size_t start = row.size();
        row += cells[column];
        // Starts at this cell's first character, so the separators already in the row stay tabs.
        std::replace(row.begin() + static_cast<std::ptrdiff_t>(start), row.end(), '\t', ' ');
    }
    return row;
}

} // namespace

std::vector<std::string> AwardTabRows(const std::vector<SAward>& awards) {
    std::vector<std::string> rows;
    rows.reserve(awards.size() + 1);
    rows.push_back(TabRow(AwardHeadings()));
    for (const SAward& award : awards) {
        rows.push_back(TabRow(AwardCells(award)));
    }
    return rows;
}
