// The item text beside a roll call's bound: "Cloak of Flames" out of
// "roll 333 for Cloak of Flames", "Kavruul`s Mystic Pouch (2)" or
// "Cloak of Flames - mains /ran".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct SItemText {
    std::string_view m_text{};
    // "(2)" after the name: copies of the item.
    std::int32_t m_nCount = 1;
    // What the call says of the item beside its name: "mains" out of
    // "Cloak - mains" or "Cloak (mains)"; empty for nothing.
    std::string_view m_remark{};
};

// text without the call words roll, ran, /ran, rand, random, /random, do a,
// for, need, greed, "if you want/need (a|an|it)" at its ends (one left in
// after "of" or "the": "Rod of Greed"), punctuation and blanks.
std::string_view Bare(std::string_view text);

// Whether text ends with a word that joins a name's parts ("of", "the"), so
// that the word after it is the name's.
bool EndsWithNameJoin(std::string_view text);

// The item that text names: up to a bracket group after its first words
// (where "(N)" is the count), up to a " - " after its first words (a
// remark), Bare. A text holding a personal pronoun (I, we, you, it, ...) is
// a sentence of chatter and names none; nor does a text without words.
std::optional<SItemText> ItemIn(std::string_view text);
