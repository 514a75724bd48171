// The chat lines that matter to the awards, found as the lines go by: those
// that may call a roll, and those that may say who won. A call names the
// upper bound of the range to roll over, so only a message that holds a
// number standing on its own can be one; a raid says who won by
// congratulating him or giving him the item. Nearly every line of a raid
// night is chat or combat of neither kind: the marker search finds the blank
// and quote that open a message in the same pass as the markers, and only
// the messages are looked at for the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The first numbers standing on their own in a message (no letter, digit or
// byte from 0x80 on touching them, at most nine digits), kept with its line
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

// Whether a message may say who won: it says grats, gratz, grtz, gz,
// congrats or congratz (as a word, any case, "!grats" too), or that an item
// goes "to" a player or that he "wins" it.
bool DeclaresWinner(std::string_view message);

// What a message holds for the awards.
struct SChatForAwards {
    SChatNumbers m_numbers;
    bool m_bDeclares = false;

    bool Matters() const { return m_numbers.m_nCount > 0 || m_bDeclares; }
};
// bWinnersWord: whether a word on who won can matter now (a set has closed
// and the next has not begun), else it is not looked for.
SChatForAwards ChatForAwards(std::string_view message, bool bWinnersWord);

// The message of a line as chat writes it: after the line's first blank and
// quote, up to the quote that ends the line; empty when it has none.
std::string_view ChatMessage(std::string_view line);

// What a whole line (without its line end) holds for the awards: its
// message's, where a word on who won is looked for only on the channels a
// raid says so on (raid, guild, say, out of character).
SChatForAwards ChatLineForAwards(std::string_view line, bool bWinnersWord);

// A chat line that the marker search passed (FindMarkerNotingChat): the
// first opening of its message, the blank and quote; where the line ends, at
// its line feed or at end; and whether a digit follows the opening on the
// line.
struct SPassedChat {
    const char* m_pOpening = nullptr;
    const char* m_pLineEnd = nullptr;
    bool m_bDigit = false;
};
SPassedChat PassedChatAt(const char* opening, const char* end);

// The chat line passed, if its message matters to the awards (from being a
// line start at or before its line's): where it starts, its text without its
// line end and what it holds, as ChatLineForAwards reads it; else a null
// start.
struct SAwardChatLine {
    const char* m_pStart = nullptr;
    std::string_view m_text;
    SChatForAwards m_chat;
};
SAwardChatLine AwardChatOf(const char* from, const SPassedChat& chat, bool bWinnersWord);
