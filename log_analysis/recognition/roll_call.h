// The items a chat message calls a roll for, each with the upper bound of the
// range to roll over and the call's rules: "Cloak of Flames 333", "roll 333
// for Cloak of Flames", "/ran 0-333 Cloak of Flames", "Cloak of Flames 333,
// Mithril Greaves 321", "Cloak of Flames x2 roll 333, top 2 win",
// "Cloak of Flames - mains /ran 1000, alts /ran 500".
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
// First a part's rules (call_rules.h) are taken out of it: copies ("x2",
// "2x", "top 2", "top 2 wins"), "lowest wins", a re-roll ("reroll",
// "re-roll", "tie" and the tied names after it). A part with no other words
// and no bound ("..., top 2 win") adds its rules to the call before it, or
// to the first call when none is before it ("top 2 win, Cloak 333").
//
// Then its bounds (call_number.h) each take the item text beside them: the
// text after the bound when the part begins with a bound (or with only call
// words before it, unless they are a tier and no item follows: "greed 222"),
// else the text before it; but when the text after each
// bound is a tier's label and the text before the first is not, the first
// takes the text before it and each bound the label after it ("Sword 1000
// main 500 alt", "Helmet of Shadow 311 pick"). The item text (call_item.h)
// leaves out call words and remarks; a text that is a sentence about someone
// ("I think we were randoming 100.") names no item.
//
// A bound whose text is only a tier (call_tiers.h: "alts /ran 500", "322
// upgrade") calls a tier of the item called before it. A rule applies to the
// call whose words hold it, or to every call of its part when it stands
// outside them. A bound without item text calls nothing, unless it is a
// re-roll ("tie Quillan Morwen, reroll 321"): a call with an empty item.
// In message order.
std::vector<SRollCall> RollCalls(std::string_view message);
