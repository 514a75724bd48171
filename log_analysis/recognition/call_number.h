// The numbers of a roll call that are a range's upper bound: "333",
// "0-333", "0 - 333", and not a share, a figure, a stat or a remark.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// A part of a message with, for each of its bytes, whether it is enclosed in
// brackets that hold a remark.
struct SCallPart {
    std::string_view m_text;
    std::span<const std::uint8_t> m_enclosed;
};

// A bound in a part: where its text (range included) begins and ends, and
// the range's upper bound.
struct SCallNumber {
    std::size_t m_nStart = 0;
    std::size_t m_nEnd = 0;
    std::int32_t m_nHigh = 0;
};

// For each byte of the message, whether it is inside brackets that open after
// other text ("Pouch (2)", "Bobbydobby 333 (britters alt)") or before a
// closing bracket whose opening the message lacks ("DI - Guts 100 )"); faces
// such as ":)" are no brackets.
std::vector<std::uint8_t> EnclosedBytes(std::string_view message);

// The bounds of a part in order: a number standing on its own (no letter or
// digit touching it) or ending a range "LOW-HIGH", not enclosed, not a share
// ("100%"), a ratio ("100/200"), a decimal or time, a signed figure ("+10",
// "-333") or a stat in capitals beside it ("AC 45", "10 STR").
std::vector<SCallNumber> CallNumbers(const SCallPart& part);
