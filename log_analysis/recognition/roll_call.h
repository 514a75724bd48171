// The items a chat message calls a roll for, each with the upper bound of the
// range to roll over: "Cloak of Flames 333", "roll 333 for Cloak of Flames",
// "/ran 0-333 Cloak of Flames", "Cloak of Flames 333, Mithril Greaves 321".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SRollCall {
    std::string m_strItem;
    std::int32_t m_nHigh = 0;
    // How many of the item the call is for: "Mystic Pouch (2) 222".
    std::int32_t m_nCount = 1;
    bool m_bLowestWins = false; // "lowest wins"
    bool m_bReroll = false;     // "reroll", "re-roll", "tie": a tie's roll-off
    // A tier of the item: "mains", "alts", "pick"; empty for none. Tiers are
    // ranked in the order the call names them, from 0.
    std::string m_strTier{};
    std::int32_t m_nTierOrder = 0;

    bool operator==(const SRollCall&) const = default;
};

// A message that says grats, gratz, grtz, gz, congrats, congratz, dkp, bid or
// bids (as a word of letters, any case: "!grats", "10dkp") is a guild's
// award or bidding talk and calls nothing. Otherwise the parts of the message
// split at ",", ";" and "|" are read one by one.
//
// In a part, a number is a range's bound when it stands on its own (no letter
// or digit touches it) or ends a range "LOW-HIGH", and none of these says it
// is something else:
// - it is inside parentheses or brackets that open after other text, or
//   before a closing one whose opening the message does not hold ("... 100 )");
//   faces such as ":)" are no brackets;
// - a "%" follows it, a "/" touches it, or "." or ":" joins it to more
//   digits (a share, "100/200", a decimal, a time);
// - a "+" or "-" touches it in front with no range's low before ("+10",
//   "-333"), or a stat written in capitals (STR, AC, HP, MANA, ...) stands
//   right before or after it ("AC 45", "10 STR").
//
// Each bound takes the item text beside it: the text after it when the part
// begins with a bound (or with only call words before it), else the text
// before it. An item is that text
// - up to a bracket group after its first words, where "(N)" is the count;
// - up to a " - " after its first words (a remark: "Cloak - mains /ran 1000");
// - without the call words roll, ran, /ran, rand, random, /random, do a, for,
//   need, greed, "if you want/need (a|an|it)" at its ends (one left in after
//   "of" or "the": "Rod of Greed"), punctuation and blanks;
// and a text holding a personal pronoun (I, we, you, it, ...) is a sentence
// of chatter, no item: "I think we were randoming 100." A bound without item
// text calls nothing. In message order.
std::vector<SRollCall> RollCalls(std::string_view message);
