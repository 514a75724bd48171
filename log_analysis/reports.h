// The pieces of the roll report that other reports of the same rolls reuse, so
// that every report ranks and words a roll exactly as the roll pane does.
#pragma once

#include "log_analysis.h"

#include <cstddef>
#include <string>
#include <vector>

// The positions of rollSet's rolls in report order: highest result first, and
// among equal results the later roll first.
std::vector<std::size_t> RankedOrder(const CRollSet& rollSet);

// One ranked roll as the roll pane writes it: "%d) %s rolled %d (%d - %d)."
std::string FormatRollLine(int place, const SRollRecord& roll);
