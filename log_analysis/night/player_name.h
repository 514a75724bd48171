// Players' names as the log and the raid write them: the game capitalises a
// name, chat may not ("grats morwen").
#pragma once

#include <string_view>

// The same player: the names alike but for the case of their letters.
bool SamePlayer(std::string_view a, std::string_view b);
