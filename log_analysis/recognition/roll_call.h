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

    bool operator==(const SRollCall&) const = default;
};

// Parts of the message split at ",", ";" and "|" are read one by one. In a
// part, a number stands on its own (no letter or digit touches it) or ends a
// range "LOW-HIGH"; each number takes the item text beside it: the text after
// it when the part begins with a number (or with only the words below before
// it), else the text before it. An item is that text without the words roll,
// random, /random, /ran and for at its ends and without the punctuation and
// blanks around it; a number without item text calls nothing. In message
// order.
std::vector<SRollCall> RollCalls(std::string_view message);
