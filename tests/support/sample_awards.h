// An award of our own making for the tests of what shows awards: Elyssa won
// 0-333 with 301 over Tashen, and took the Cloak of Flames.
#pragma once

#include "records.h"

#include <cstdint>
#include <string>

SAward LootedCloak(std::int32_t nId, std::string set);
