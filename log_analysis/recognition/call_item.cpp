#include "call_item.h"

#include "call_text.h"

#include <array>
#include <cstddef>

using namespace call_text;

namespace {

// The words that dress a call up, in lower case; where one holds another
// ("/ran", "ran"), the longer comes first.
constexpr std::array<std::string_view, 18> kCallWords = {"if you want an",
                                                         "if you want a",
                                                         "if you want it",
                                                         "if you want",
                                                         "if you need an",
                                                         "if you need a",
                                                         "if you need it",
                                                         "if you need",
                                                         "/random",
                                                         "/ran",
                                                         "random",
                                                         "rand",
                                                         "ran",
                                                         "roll",
                                                         "do a",
                                                         "for",
                                                         "need",
                                                         "greed"};
// A call word after these is part of the item's name: "Rod of Greed".
constexpr std::array<std::string_view, 2> kNameJoins = {"of", "the"};
// Who a sentence is about; no item's name holds them.
constexpr std::array<std::string_view, 15> kPronouns = {"i",   "me",   "my",   "we",    "us",
                                                        "our", "you",  "your", "he",    "him",
                                                        "she", "they", "them", "their", "it"};
// "(2)" counts copies; a longer number in brackets is a remark.
constexpr std::size_t kMostCountDigits = 2;

bool IsSpeech(std::string_view text) {
    return AnyLetterRun(text, [](std::string_view word) { return IsFoldedOneOf(word, kPronouns); });
}

// The length of the call word that text begins with, or 0.
std::size_t LeadingCallWord(std::string_view text) {
    for (const std::string_view word : kCallWords) {
        if (WordEndAt(text, 0, word) != 0) {
            return word.size();
        }
    }
    return 0;
}

// The length of the call word that text ends with, or 0; none after a word
// that joins a name's parts.
std::size_t TrailingCallWord(std::string_view text) {
    for (const std::string_view word : kCallWords) {
        if (text.size() < word.size()) {
            continue;
        }
        const std::size_t start = text.size() - word.size();
        if (WordEndAt(text, start, word) != 0) {
            return EndsWithNameJoin(text.substr(0, start)) ? 0 : word.size();
        }
    }
    return 0;
}

bool HasLetters(std::string_view text) {
    return AnyLetterRun(text, [](std::string_view) { return true; });
}

// The count a bracket group holds, when it holds only one short number.
std::int32_t CountIn(std::string_view group) {
    const std::string_view digits = Bare(group);
    if (digits.empty() || digits.size() > kMostCountDigits) {
        return 1;
    }
    std::int32_t count = 0;
    for (const char c : digits) {
        if (!IsDigit(c)) {
            return 1;
        }
        count = count * 10 + (c - '0');
    }
    return count > 0 ? count : 1;
}

// The item's text up to its first bracket group after words; a group in front
// is a remark before the name, or the name itself when nothing follows it.
SItemText WithoutBrackets(std::string_view text) {
    std::size_t opening = text.find_first_of("([");
    if (opening != std::string_view::npos && Bare(text.substr(0, opening)).empty()) {
        const std::size_t closing = text.find_first_of(")]", opening);
        if (closing == std::string_view::npos) {
            return {text.substr(opening + 1)};
        }
        const std::string_view rest = text.substr(closing + 1);
        if (!HasLetters(rest)) {
            return {text.substr(opening + 1, closing - opening - 1)};
        }
        text = rest;
        opening = text.find_first_of("([");
    }
    if (opening == std::string_view::npos) {
        return {text};
    }
    const std::size_t closing = text.find_first_of(")]", opening);
    const std::string_view group =
        text.substr(opening + 1, closing == std::string_view::npos ? std::string_view::npos
                                                                   : closing - opening - 1);
    const std::int32_t count = CountIn(group);
    return {text.substr(0, opening), count, count > 1 ? std::string_view{} : group};
}

} // namespace

std::string_view Bare(std::string_view text) {
    // A "/" in front begins a call word, so it stays until the word is known.
    for (;;) {
        while (!text.empty() && !IsWordByte(text.front()) && text.front() != '/') {
            text.remove_prefix(1);
        }
        while (!text.empty() && !IsWordByte(text.back())) {
            text.remove_suffix(1);
        }
        if (const std::size_t leading = LeadingCallWord(text)) {
            text.remove_prefix(leading);
        } else if (const std::size_t trailing = TrailingCallWord(text)) {
            text.remove_suffix(trailing);
        } else if (!text.empty() && text.front() == '/') {
            // A lone "/" or an unknown command is no item text of its own.
            text.remove_prefix(1);
        } else {
            return text;
        }
    }
}

bool EndsWithNameJoin(std::string_view text) {
    return IsFoldedOneOf(LastWord(text), kNameJoins);
}

std::optional<SItemText> ItemIn(std::string_view text) {
    SItemText item = WithoutBrackets(text);
    item.m_text = Bare(item.m_text);
    if (const std::size_t dash = item.m_text.find(" - "); dash != std::string_view::npos) {
        item.m_remark = item.m_text.substr(dash + 3);
        item.m_text = Bare(item.m_text.substr(0, dash));
    }
    if (item.m_text.empty() || IsSpeech(item.m_text)) {
        return std::nullopt;
    }
    return item;
}
