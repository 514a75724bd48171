// An award as the cells of the Awards table, the same for every writer that
// shows it as a table: Time, Item, Range, Winner, Roll, Runner-up, Looted By,
// Status. Cells are the log's bytes.
#pragma once

#include "night/award.h"

#include <array>
#include <string>
#include <string_view>

inline constexpr std::size_t kAwardColumnCount = 8;
using CAwardCells = std::array<std::string, kAwardColumnCount>;

// The column headings.
const std::array<std::string_view, kAwardColumnCount>& AwardHeadings();

// The time is the set's stamp without its brackets, the range "LOW-HIGH", tied
// winners "Morwen, Quillan", the runner-up "NAME ROLL" (empty for none), the
// status as AwardStatusName writes it.
CAwardCells AwardCells(const SAward& award);

// "Morwen, Quillan".
std::string JoinedWinners(const SAward& award);

// cell cut to nMostWidth characters, ending in "...", when it is longer.
std::string FittedCell(const std::string& cell, std::size_t nMostWidth);
