// Tiers: one item called with several ranges, each for a kind of player
// ("Cloak of Flames - mains /ran 1000, alts /ran 500", "Helmet of Shadow
// 311 pick, 322 upgrade, 333 alt", "Sword 1000 main 500 alt").
#pragma once

#include "roll_call.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The tier that text names: one or two words from the tier list (main(s),
// mainspec, ms, alt(s), box(es), offspec, os, pick(s), upgrade(s), need,
// greed, bank, app(s), applicant(s), member(s)), among at most the call
// words roll, ran, rand, random, for and "only", and no digits: "mains",
// "alts /ran", "main box", "alts only". The tier words as written, one blank
// between.
std::optional<std::string> TierIn(std::string_view text);

// An item's name that ends with a tier's words: "Cloak of Flames" and
// "mains" out of "Cloak of Flames mains" (never after "of" or "the").
struct SNameWithTier {
    std::string m_strName;
    std::string m_strTier;
};
std::optional<SNameWithTier> TierAtEnd(std::string_view name);

// A call as its part reads it, before the message's tiers are known.
struct SPartCall {
    SRollCall m_call;
    // The tier its text names, when the text is one: a tier of the item
    // called before it, whose m_call.m_strItem (empty when no item is)
    // stands only when no call names an item before it.
    std::optional<std::string> m_tier;
    // The tier its own label names, beside its item: "Cloak - mains".
    std::optional<std::string> m_label;
    // Its item's name and a tier at its end, for an item without a label.
    std::optional<SNameWithTier> m_nameWithTier;
};

// The message's calls with their tiers: a call whose text is a tier takes
// the item of the last call before it that names one (a re-roll without item
// names none), and its tier. Such an item then has tiers: the call that names
// it takes its own label as its tier (else the tier words its name ends
// with, left out of the name; else empty), and m_nTierOrder
// counts the item's tiers from 0 in the message's order. The item's tiers
// share one count and lowest-wins (the first count stated, and lowest wins
// when any says so), for they are one award. An item with one tier has
// none: its label is only a remark.
std::vector<SRollCall> WithTiers(std::vector<SPartCall> calls);
