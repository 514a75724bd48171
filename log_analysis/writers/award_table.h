// The awards as an aligned text table for a terminal: a heading line, a rule,
// one line per award; columns two blanks apart, no blanks at a line's end.
// Under an award whose call ruled or whose rolls did not all count, indented,
// a line of its rules and one of its rolls not counted (award_rules_text.h),
// each only where it has one.
#pragma once

#include "night/award.h"
#include "writers/award_cells.h"

#include <cstddef>
#include <string>
#include <vector>

// The table's lines, without line ends.
std::vector<std::string> AwardTableLines(const std::vector<SAward>& awards);

// rows aligned under headings as AwardTableLines aligns them; a cell longer
// than nMostCellWidth is cut to it, ending in "...".
std::vector<std::string> AlignedLines(const std::vector<CAwardCells>& rows,
                                      std::size_t nMostCellWidth);
