/*
 * Lays awards out as text columns padded with blanks. AlignedLines measures all rows before it
 * writes any line, since a column's width depends on its longest cell. AwardTableLines passes it
 * one row per award, then goes through the finished lines and puts each award's details beneath
 * its own. The details are added after the alignment, so a long one cannot widen a column.
 */
#include "award_table.h"

#include "award_rules_text.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

constexpr std::string_view kColumnGap = "  ";
// The heading and the rule.
constexpr std::size_t kLinesAboveTheRows = 2;
// An award's rules and rolls not counted, under its line.
constexpr std::string_view kDetailIndent = "    ";

// Each width must be at least its cell's size: the padding is an unsigned difference and would
// wrap around otherwise. Sizes are counted in bytes.
std::string AlignedLine(const CAwardCells& cells,
                        const std::array<std::size_t, kAwardColumnCount>& widths) {
    std::string line;
    for (std::size_t column = 0; column < kAwardColumnCount; ++column) {
        if (column > 0) {
            line += kColumnGap;
        }
        line += cells[column];
        line.append(widths[column] - cells[column].size(), ' ');
    }
    // Cuts the padding of the last columns. For a line of blanks alone the search gives npos, and
    // npos + 1 is 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

} // namespace

std::vector<std::string> AlignedLines(const std::vector<CAwardCells>& rows,
                                      std::size_t nMostCellWidth) {
    CAwardCells headings;
    std::array<std::size_t, kAwardColumnCount> widths{};
    for (std::size_t column = 0; column < kAwardColumnCount; ++column) {
        headings[column] = AwardHeadings()[column];
        // A column starts as wide as its heading, which is not cut, even where nMostCellWidth is
        // smaller.
        widths[column] = headings[column].size();
    }
    std::vector<CAwardCells> fitted;
    fitted.reserve(rows.size());
    for (const CAwardCells& row : rows) {
        CAwardCells& cells = fitted.emplace_back();
        for (std::size_t column = 0; column < kAwardColumnCount; ++column) {
            cells[column] = FittedCell(row[column], nMostCellWidth);
            // Measured after the cut, so an overlong cell widens its column to nMostCellWidth at
            // most.
            widths[column] = std::max(widths[column], cells[column].size());
        }
    }
    std::vector<std::string> lines;
    lines.reserve(rows.size() + 2);
    lines.push_back(AlignedLine(headings, widths));
    // The rule is a row of dashes as wide as the columns, so it goes through the same alignment as
    // the others.
    CAwardCells rules;
    for (std::size_t column = 0; column < kAwardColumnCount; ++column) {
        rules[column].assign(widths[column], '-');
    }
    lines.push_back(AlignedLine(rules, widths));
    for (const CAwardCells& cells : fitted) {
        lines.push_back(AlignedLine(cells, widths));
    }
    return lines;
}

std::vector<std::string> AwardTableLines(const std::vector<SAward>& awards) {
    std::vector<CAwardCells> rows;
    rows.reserve(awards.size());
    for (const SAward& award : awards) {
        rows.push_back(AwardCells(award));
    }
    // The largest possible width means that no cell is cut here.
    std::vector<std::string> aligned = AlignedLines(rows, std::numeric_limits<std::size_t>::max());
    rows.clear();
    std::vector<std::string> lines;
    lines.reserve(aligned.size());
    std::move(aligned.begin(), aligned.begin() + kLinesAboveTheRows, std::back_inserter(lines));
    for (std::size_t k = 0; k < awards.size(); ++k) {
        lines.push_back(std::move(aligned[kLinesAboveTheRows + k]));
        for (const std::string& detail :
             {AwardRulesText(awards[k]), AwardNotCountedText(awards[k])}) {
            if (!detail.empty()) {
                lines.push_back(std::string(kDetailIndent) + detail);
            }
        }
    }
    return lines;
}
