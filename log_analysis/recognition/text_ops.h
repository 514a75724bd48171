// The three text operations that line recognition is built on. Positions and
// counts are signed, so that a missing marker (-1) can flow through the field
// arithmetic and be clamped by Cut.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Position of the first occurrence of marker in line, or -1.
std::ptrdiff_t Pos(std::string_view line, std::string_view marker);

// The characters [start, start + count) of line, with start and count raised to
// 0 when negative and both ends lowered to the line's length.
std::string_view Cut(std::string_view line, std::ptrdiff_t start, std::ptrdiff_t count);

// Leading white space, an optional sign, then decimal digits; 0 without digits,
// saturated to the 32-bit range; anything after the digits is ignored.
std::int32_t Number(std::string_view text);
