// The names that the reports for other tools give an award's fields.
#pragma once

#include "records.h"

#include <optional>
#include <string_view>
#include <vector>

// "call", "hand_out" or "".
std::string_view AwardNamedByName(EAwardNamedBy namedBy);
std::optional<EAwardNamedBy> AwardNamedByNamed(std::string_view name);
// "looted", "looted_by_other", "not_looted", "tie" or "unnamed".
std::string_view AwardStatusName(EAwardStatus status);
// The status of that name; none for a name of no status (and so for the
// other names' readers below).
std::optional<EAwardStatus> AwardStatusNamed(std::string_view name);

// "late", "wrong_range", "repeat", "lower_tier".
std::string_view NotCountedName(ENotCounted why);
std::optional<ENotCounted> NotCountedNamed(std::string_view name);

// What a raid leader settles by hand: the raid named another winner than the
// roll's, or another player took the item than the one the raid named.
enum class EAwardFlag { DeclaredNotRollWinner, LooterNotDeclared };
std::vector<EAwardFlag> AwardFlags(const SAward& award);
// "declared_not_roll_winner", "looter_not_declared".
std::string_view AwardFlagName(EAwardFlag flag);
