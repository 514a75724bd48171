// The bytes the block search looks for first, in whole chunks at a time, and
// where each of log_markers' search texts holds one: the search looks closer
// only at those bytes. Checked here at compile time against the texts, so a
// text the search could never find does not build.
#pragma once

#include "log_markers.h"

#include <array>
#include <cstddef>
#include <string_view>

// A byte, or a pair where the byte alone is common in chat: 'o' is, "oo" is not.
struct SSearchKey {
    char m_first;
    char m_second; // '\0': any byte may follow
};

// The die texts begin with '*', the separator is made of '-', the loot search
// text holds "oo", and the need roll's, the given item's and the grab's texts
// hold "(s" ("item(s)"), "iv" ("given") and "bb" ("grabbed"): pairs, as '('
// begins every /who line's class and 'i' and 'b' are everywhere in chat.
inline constexpr std::array<SSearchKey, 6> kSearchKeys = {
    {{'*', '\0'}, {'-', '\0'}, {'o', 'o'}, {'(', 's'}, {'i', 'v'}, {'b', 'b'}}};

// Where text first holds a key, or npos.
consteval std::size_t FirstKeyIn(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (const SSearchKey& key : kSearchKeys) {
            if (text[i] == key.m_first &&
                (key.m_second == '\0' || (i + 1 < text.size() && text[i + 1] == key.m_second))) {
                return i;
            }
        }
    }
    return std::string_view::npos;
}

// A search text and the offset of its first key, where the search tries it.
struct SKeyedText {
    std::string_view m_text;
    std::size_t m_nKeyOffset;
};

inline constexpr auto kKeyedSearchTexts = []() consteval {
    std::array<SKeyedText, log_markers::kSearchTexts.size()> texts{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = {log_markers::kSearchTexts[i], FirstKeyIn(log_markers::kSearchTexts[i])};
    }
    return texts;
}
();

consteval bool EveryTextHoldsAKey() {
    for (const SKeyedText& text : kKeyedSearchTexts) {
        if (text.m_nKeyOffset == std::string_view::npos) {
            return false;
        }
    }
    return true;
}
static_assert(EveryTextHoldsAKey(), "a search text holds no key byte: the block search would "
                                    "never find its lines; add a key that it holds");

// The search tries the texts at each key in the order of the keys and returns
// the first text found. That text begins first unless some text can begin
// before another, overlapping it, and yet hold its key no earlier.
consteval bool FoundInOrderOfStart() {
    if (!EveryTextHoldsAKey()) {
        return true; // the check above fails
    }
    for (const SKeyedText& before : kKeyedSearchTexts) {
        for (const SKeyedText& after : kKeyedSearchTexts) {
            // before begins distance bytes ahead of after, its key no earlier.
            for (std::size_t distance = 1; distance + after.m_nKeyOffset <= before.m_nKeyOffset;
                 ++distance) {
                const std::string_view overlap = before.m_text.substr(distance);
                if (overlap.substr(0, after.m_text.size()) ==
                    after.m_text.substr(0, overlap.size())) {
                    return false;
                }
            }
        }
    }
    return true;
}
static_assert(FoundInOrderOfStart(), "a search text can begin before another that the search "
                                     "finds first: pick keys that come first in both");
