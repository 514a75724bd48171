// Finding the lines worth reading in a run of whole lines (CLineBuffer cuts
// the runs out of what is read): the search passes over the lines without a
// marker a block at a time, for the reader of lines of a scan and a follow
// alike.
#pragma once

#include "award_chat.h"
#include "marker_search.h"

#include <vector>

// Where the next line of [from, end) that holds a marker of forms' lines
// starts, from being a line start; end when no line of the range holds one.
const char* MarkedLineStart(const char* from, const char* end, ELineForms forms);

// Where the next line of [from, end) starts that holds a marker of current
// servers' forms or chat that may matter to the awards; end when none does.
const char* MarkedOrAwardChatLineStart(const char* from, const char* end);

// MarkedLineStart for current servers' forms, in one pass with the chat lines that
// the awards read: those of the lines passed over go to passed, in order,
// which is emptied first. Without bWinnersWord (no word on who won can
// matter now), only the lines whose message holds a digit.
const char* MarkedLineStartPassingChat(const char* from, const char* end,
                                       std::vector<SPassedChat>& passed, bool bWinnersWord = true);
