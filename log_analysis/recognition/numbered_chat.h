// The chat lines that may call a roll, found as the lines go by. A call names
// the upper bound of the range to roll over, so only a message that holds a
// number standing on its own can be one; nearly every line of a raid night is
// chat or combat without such a message, so the search looks at whole blocks
// of lines for the blank and quote that open a message, and only at the
// messages for their numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Whether message holds nNumber standing on its own (no letter, digit or
// byte from 0x80 on touching it, at most nine digits).
bool HoldsNumber(std::string_view message, std::int32_t nNumber);

// The first numbers standing on their own in a message, kept with its line
// so that a set's close asks each line once per range it was rolled over.
struct SChatNumbers {
    static constexpr std::size_t kKept = 6;
    std::int32_t m_numbers[kKept] = {};
    std::uint8_t m_nCount = 0;
    bool m_bMore = false; // it holds more than kKept

    // False when the message surely does not hold nNumber.
    bool MayHold(std::int32_t nNumber) const;
};
SChatNumbers NumbersIn(std::string_view message);

// The message of a line as chat writes it: after the line's first blank and
// quote, up to the quote that ends the line; empty when it has none.
std::string_view ChatMessage(std::string_view line);

// The next line of [from, end), from being a line start, whose chat message
// holds a number: where it starts and its text without its line end; a null
// start when none.
struct SNumberedChatLine {
    const char* m_pStart = nullptr;
    std::string_view m_text;
    SChatNumbers m_numbers;
};
SNumberedChatLine NextNumberedChatLine(const char* from, const char* end);
