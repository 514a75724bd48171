// The order of the Awards window's rows when sorted by a column: numbers as
// numbers (the roll, the range, the runner-up's roll), the time as the sets
// closed, the status in the order of its kinds (not of its words), the rest
// as text without case; equal rows in the order their sets closed.
#pragma once

#include "awards_window/award_columns.h"
#include "night/award.h"

#include <cstddef>

// The Time column, whose order is the order the sets closed: the list's order
// until a column is clicked.
inline constexpr std::size_t kAwardTimeColumn = kAwardTime;

// Whether a comes before b, sorted up by the column nColumn (EAwardColumn).
bool AwardBefore(const SAward& a, const SAward& b, std::size_t nColumn);
