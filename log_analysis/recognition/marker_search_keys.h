// The bytes the block search looks for first, in whole chunks at a time, and
// where each of log_markers' search texts holds one: the search looks closer
// only at those bytes. Checked here at compile time against the texts, so a
// text the search could never find does not build.
#pragma once

#include "log_markers.h"
#include "marker_search.h"

#include <algorithm>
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
// begins every /who line's class and 'i' and 'b' are everywhere in chat. The
// classic lines' keys come first: a search for those lines alone tries no
// other, as each key costs every chunk of the log a little.
inline constexpr std::array<SSearchKey, 6> kSearchKeys = {
    {{'*', '\0'}, {'-', '\0'}, {'o', 'o'}, {'(', 's'}, {'i', 'v'}, {'b', 'b'}}};
inline constexpr std::size_t kClassicSearchKeys = 3;

// The keys the search for forms looks for.
template <ELineForms Forms> inline constexpr auto kSearchKeysOf = []() consteval {
    std::array<SSearchKey, Forms == ELineForms::Classic ? kClassicSearchKeys : kSearchKeys.size()>
        keys{};
    std::copy_n(kSearchKeys.begin(), keys.size(), keys.begin());
    return keys;
}
();

// Where text first holds one of keys, or npos.
template <std::size_t KeyCount>
constexpr std::size_t FirstKeyIn(std::string_view text,
                                 const std::array<SSearchKey, KeyCount>& keys) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (const SSearchKey& key : keys) {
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

// The texts the search for forms looks for, each with its first key of that
// search.
template <ELineForms Forms> inline constexpr auto kKeyedSearchTextsOf = []() consteval {
    std::array<SKeyedText, Forms == ELineForms::Classic ? log_markers::kClassicSearchTexts
                                                        : log_markers::kSearchTexts.size()>
        texts{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string_view text = log_markers::kSearchTexts[i];
        texts[i] = {text, FirstKeyIn(text, kSearchKeysOf<Forms>)};
    }
    return texts;
}
();

template <ELineForms Forms> consteval bool EveryTextHoldsAKey() {
    for (const SKeyedText& text : kKeyedSearchTextsOf<Forms>) {
        if (text.m_nKeyOffset == std::string_view::npos) {
            return false;
        }
    }
    return true;
}
static_assert(EveryTextHoldsAKey<ELineForms::Classic>() &&
                  EveryTextHoldsAKey<ELineForms::Current>(),
              "a search text holds no key byte of its search: the block search would never find "
              "its lines; add a key that it holds");

// The search tries the texts at each key in the order of the keys and returns
// the first text found. That text begins first unless some text can begin
// before another, overlapping it, and yet hold its key no earlier.
template <ELineForms Forms> consteval bool FoundInOrderOfStart() {
    if (!EveryTextHoldsAKey<Forms>()) {
        return true; // the check above fails
    }
    for (const SKeyedText& before : kKeyedSearchTextsOf<Forms>) {
        for (const SKeyedText& after : kKeyedSearchTextsOf<Forms>) {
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
static_assert(FoundInOrderOfStart<ELineForms::Classic>() &&
                  FoundInOrderOfStart<ELineForms::Current>(),
              "a search text can begin before another that the search finds first: pick keys "
              "that come first in both");
