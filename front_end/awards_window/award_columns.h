// The Awards window's columns and each award's cells in them, as a raid
// leader reads them: the table's cells (writers/award_cells.h) but for the
// item, which has its copy and the other players' calls beside it, and the
// status, in words with its marks; the raid's declared winner has a column of
// its own. The copies and the CSV keep the table's tokens. Cells are the
// log's bytes. Without windows.h: the window only shows them.
#pragma once

#include "night/award.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

enum EAwardColumn : std::size_t {
    kAwardTime,
    kAwardItem,
    kAwardRange,
    kAwardWinner,
    kAwardRoll,
    kAwardRunnerUp,
    kAwardLootedBy,
    kAwardDeclared,
    kAwardStatus,
    kAwardWinsTonight,
    kAwardsWindowColumnCount
};
using CAwardsWindowCells = std::array<std::string, kAwardsWindowColumnCount>;

const std::array<std::string_view, kAwardsWindowColumnCount>& AwardsWindowHeadings();

// Time: the time of day, "21:10:05", on the night of nightDate (as
// AwardDate gives it); "Sat Mar 21 01:00:00" for an award of the night past
// midnight; the whole stamp without a night's date.
// Item: "Cloak of Flames (tier mains) (1 of 2) (also called: Rusty Dagger by
// Aldryn)".
// Status: the words of the status, then its marks in brackets ("re-roll",
// "unconfirmed"), then what wants a second look after " - " (the raid's word
// against the roll or the looter, a roll typed into chat left out):
// "Looted by another (unconfirmed) - the looter is not the declared winner".
// Wins Tonight: the winner's awards of the night so far; empty on a tie.
CAwardsWindowCells AwardsWindowCells(const SAward& award, std::string_view nightDate = {});

// The date of the award's set, "Fri Mar 20 2026"; empty for a stamp of
// another form.
std::string AwardDate(const SAward& award);

// A row's tooltip: the call's rules and the rolls that do not count, a line
// each with CR LF between (writers/award_rules_text.h); empty for none.
std::string AwardsWindowDetail(const SAward& award);

// "Looted", "Looted by another", "Not looted yet", "Tie: roll again",
// "No item named".
std::string_view AwardStatusWords(EAwardStatus status);

// How a row stands out, the first that holds: a tie to roll again, an item
// that went to another, an award whose raid's word disagrees.
enum class EAwardRowMark { None, Tie, LootedByOther, Flagged };
EAwardRowMark AwardRowMark(const SAward& award);
