// The panes' text: a roll set as the roll pane shows it, a loot message as
// the loot pane does, each as lines without line ends (each front end adds
// its own: the window CR LF).
#pragma once

#include "night/reports.h"

#include <string>
#include <vector>

// Per block an empty line, its heading, its ranked rolls. The heading is the
// set's stamp, with "range LOW - HIGH" for a block of one range, and
// " (open)" after it while the set is open, " (open, N s left)" while it
// counts down to its close on a timer.
//
// Where that countdown goes: after the heading, as brindle-scan prints it
// and a save writes it, or as "(open, N s left)" on a line of its own below
// the heading, for the window's roll pane, whose first width cuts a heading
// with a range and a countdown off.
enum class ECountdownLine { kAfterHeading, kOwnLine };
std::vector<std::string> RollSetLines(const SRollSetReport& report,
                                      ECountdownLine countdown = ECountdownLine::kAfterHeading);

// The heading of one block of the report, as RollSetLines writes it.
std::string RollBlockHeading(const SRollSetReport& report, const SRollBlock& block);
// One ranked roll, "%d) %s rolled %d (%d - %d).", then " (repeat)" and
// " (tie)" where they hold.
std::string RankedRollLine(const SRankedRoll& ranked);

// "ITEM - LOOTER", with " (need roll ROLL)", " (greed roll ROLL)" or
// " (given)" after it for an item that the loot window handed out.
std::string LootLine(const SLootRecord& record);
