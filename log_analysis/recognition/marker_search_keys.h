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
// A search that notes chat for the awards (FindMarkerNotingChat) also looks
// for the blank and quote that open a message: a pair, as the blank alone is
// in every line.
inline constexpr SSearchKey kChatOpeningKey = {log_markers::kChatOpening[0],
                                               log_markers::kChatOpening[1]};
static_assert(log_markers::kChatOpening.size() == 2);

// The keys the search for forms looks for, with bChat the chat opening's
// last.
template <ELineForms Forms, bool bChat = false>
inline constexpr auto kSearchKeysOf = []() consteval {
    static_assert(!bChat || Forms == ELineForms::Current, "chat is noted with current forms");
    constexpr std::size_t kForms =
        Forms == ELineForms::Classic ? kClassicSearchKeys : kSearchKeys.size();
    std::array<SSearchKey, kForms + (bChat ? 1 : 0)> keys{};
    std::copy_n(kSearchKeys.begin(), kForms, keys.begin());
    if constexpr (bChat) {
        keys.back() = kChatOpeningKey;
    }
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
template <ELineForms Forms, bool bChat = false>
inline constexpr auto kKeyedSearchTextsOf = []() consteval {
    std::array<SKeyedText, Forms == ELineForms::Classic ? log_markers::kClassicSearchTexts
                                                        : log_markers::kSearchTexts.size()>
        texts{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string_view text = log_markers::kSearchTexts[i];
        texts[i] = {text, FirstKeyIn(text, kSearchKeysOf<Forms, bChat>)};
    }
    return texts;
}
();

template <ELineForms Forms, bool bChat = false> consteval bool EveryTextHoldsAKey() {
    for (const SKeyedText& text : kKeyedSearchTextsOf<Forms, bChat>) {
        if (text.m_nKeyOffset == std::string_view::npos) {
            return false;
        }
    }
    return true;
}
static_assert(EveryTextHoldsAKey<ELineForms::Classic>() &&
                  EveryTextHoldsAKey<ELineForms::Current>() &&
                  EveryTextHoldsAKey<ELineForms::Current, true>(),
              "a search text holds no key byte of its search: the block search would never find "
              "its lines; add a key that it holds");

// The search tries the texts at each key in the order of the keys and returns
// the first text found. That text begins first unless some text can begin
// before another, overlapping it, and yet hold its key no earlier.
template <ELineForms Forms, bool bChat = false> consteval bool FoundInOrderOfStart() {
    if (!EveryTextHoldsAKey<Forms, bChat>()) {
        return true; // the check above fails
    }
    for (const SKeyedText& before : kKeyedSearchTextsOf<Forms, bChat>) {
        for (const SKeyedText& after : kKeyedSearchTextsOf<Forms, bChat>) {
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
                  FoundInOrderOfStart<ELineForms::Current>() &&
                  FoundInOrderOfStart<ELineForms::Current, true>(),
              "a search text can begin before another that the search finds first: pick keys "
              "that come first in both");

// A chat opening noted never lies inside a text found after it, nor begins
// one: no search text holds the quote.
consteval bool NoTextHoldsTheQuote() {
    for (const std::string_view text : log_markers::kSearchTexts) {
        if (text.find(log_markers::kChatOpening[1]) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}
static_assert(NoTextHoldsTheQuote(), "a search text holds the chat message's quote: the chat "
                                     "openings that a search notes may lie inside the marker it "
                                     "finds; tell them apart there");
