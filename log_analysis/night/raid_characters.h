// The raid's players and their other characters, as a raid leader writes the
// list: one player a line, "Main: Alt1, Alt2".
#pragma once

#include "records.h"
#include "scan_request.h"

#include <string>
#include <string_view>

// Reads the list: blank lines and lines from "#" on are passed over; a name
// is one word of letters. On a line that is not "NAME: NAME, NAME" (or a
// name given twice) returns false with error naming the line: "line 3: ...".
bool ParseRaidCharacters(std::string_view text, CRaidCharacters& characters, std::string& error);

// The player whose character name is (his own name too), compared without
// case; empty for a name the list does not hold.
std::string MainOf(const CRaidCharacters& characters, std::string_view name);

// Whose rolls the name's are: his main where the list names the character,
// else the name as the log gives it.
std::string PlayerOf(const CRaidCharacters& characters, const std::string& name);

// Whether name won award: one of its winners, or another character of one
// of them.
bool WonByPlayerOf(const SAward& award, std::string_view name, const CRaidCharacters& characters);
