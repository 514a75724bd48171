// The names that the reports for other tools give an award's fields.
#pragma once

#include "records.h"

#include <string_view>

// "call", "hand_out" or "".
std::string_view AwardNamedByName(EAwardNamedBy namedBy);
// "looted", "looted_by_other", "not_looted", "tie" or "unnamed".
std::string_view AwardStatusName(EAwardStatus status);
