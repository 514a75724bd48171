// The awards for a spreadsheet's paste: a heading row and one row per award,
// cells separated by tabs.
#pragma once

#include "night/award.h"

#include <string>
#include <vector>

// The rows, without line ends; a tab inside a cell becomes a blank, so that it
// cannot shift the columns.
std::vector<std::string> AwardTabRows(const std::vector<SAward>& awards);
