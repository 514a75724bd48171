// A quick look at the commonest chat that holds a range's bound without
// calling it: "Cloak of Flames rolls now, 1000", where the bound stands alone
// in its part. Reading the whole call grammar for it finds nothing.
#pragma once

#include <string_view>

// Whether each part of message that holds a digit (parts split as RollCalls
// splits them) is one number between blanks, and nothing in it may state a
// re-roll: then RollCalls(message) calls nothing, as a bound without item
// text calls only a re-roll. False says nothing of the message.
bool CallsNothingPlainly(std::string_view message);
