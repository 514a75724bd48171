// What an award's call ruled and the raid said, in words for a reader, each
// line empty where the award has none of it (the text table's lines under an
// award, the Awards window's detail of a row):
//   "tier mains (of mains, alts); lowest wins; settled by a re-roll;
//    declared Yuukii: the raid declared another winner; looted for Morwen"
//   "not counted: Tashen 3000 (0-3333, wrong range), Nasti 12 (0-333, late)"
// Text is the log's bytes.
#pragma once

#include "night/award.h"

#include <string>
#include <string_view>

std::string AwardRulesText(const SAward& award);
std::string AwardNotCountedText(const SAward& award);

// "the raid declared another winner", "the looter is not the declared winner".
std::string_view AwardFlagWords(EAwardFlag flag);
