// A count with its noun, for the sentences the hosts print: "1 roll",
// "212 rolls".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

std::string CountedWords(std::int64_t count, std::string_view one, std::string_view many);
