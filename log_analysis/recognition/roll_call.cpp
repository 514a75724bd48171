#include "roll_call.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace {

constexpr std::string_view kPartEnds = ",;|";
// Words of award and bidding talk: a message with one is no call.
constexpr std::array<std::string_view, 9> kTalkWords = {
    "grats", "gratz", "grtz", "gz", "congrats", "congratz", "dkp", "bid", "bids"};
// The words that dress a call up, compared without case; where one holds
// another ("/ran", "ran"), the longer comes first.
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
// Stats as item descriptions write them; only in capitals, since item names
// are written in title case ("Gem of Mana").
constexpr std::array<std::string_view, 13> kStatWords = {
    "STR", "STA", "AGI", "DEX", "WIS", "INT", "CHA", "HP", "MANA", "AC", "ATK", "DMG", "DLY"};
// Who a sentence is about; no item's name holds them.
constexpr std::array<std::string_view, 15> kPronouns = {"i",   "me",   "my",   "we",    "us",
                                                        "our", "you",  "your", "he",    "him",
                                                        "she", "they", "them", "their", "it"};
// A range's upper bound above this is no roll the game makes.
constexpr std::size_t kMostDigits = 9;
// "(2)" counts copies; a longer number in brackets is a remark.
constexpr std::size_t kMostCountDigits = 2;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// ASCII letters and the Windows-1252 letters from 0x80 on.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Letters and digits belong to words; the rest is punctuation or blank.
bool IsWordByte(char c) {
    return IsDigit(c) || IsLetter(c);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsOpening(char c) {
    return c == '(' || c == '[';
}

bool IsClosing(char c) {
    return c == ')' || c == ']';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsFolded(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (Lower(text[i]) != lower[i]) {
            return false;
        }
    }
    return true;
}

template <std::size_t N>
bool IsFoldedOneOf(std::string_view word, const std::array<std::string_view, N>& words) {
    for (const std::string_view candidate : words) {
        if (EqualsFolded(word, candidate)) {
            return true;
        }
    }
    return false;
}

// Calls fn on each run of letters in text until it returns true.
template <typename Fn> bool AnyLetterRun(std::string_view text, Fn fn) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (!IsLetter(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && IsLetter(text[end])) {
            ++end;
        }
        if (fn(text.substr(at, end - at))) {
            return true;
        }
        at = end;
    }
    return false;
}

bool IsTalk(std::string_view message) {
    return AnyLetterRun(message,
                        [](std::string_view word) { return IsFoldedOneOf(word, kTalkWords); });
}

bool IsSpeech(std::string_view text) {
    return AnyLetterRun(text, [](std::string_view word) { return IsFoldedOneOf(word, kPronouns); });
}

// ":)", ";-(", "=)" are faces, not brackets.
bool IsFace(std::string_view text, std::size_t at) {
    std::size_t eyes = at;
    if (eyes > 0 && text[eyes - 1] == '-') {
        --eyes;
    }
    return eyes > 0 && (text[eyes - 1] == ':' || text[eyes - 1] == ';' || text[eyes - 1] == '=');
}

// For each byte of the message, whether it is inside brackets that open after
// other text ("Pouch (2)", "Bobbydobby 333 (britters alt)") or before a
// closing bracket whose opening the message lacks ("DI - Guts 100 )"). Counted
// as differences so that deep nesting stays linear.
std::vector<std::uint8_t> EnclosedBytes(std::string_view message) {
    std::vector<int> change(message.size() + 1, 0);
    auto enclose = [&change](std::size_t from, std::size_t to) {
        ++change[from];
        --change[to];
    };
    struct SOpening {
        std::size_t m_nAt = 0;
        bool m_bAfterText = false;
    };
    std::vector<SOpening> openings;
    bool bSeenWords = false;
    std::size_t unopenedFrom = 0;
    for (std::size_t i = 0; i < message.size(); ++i) {
        const char c = message[i];
        if ((IsOpening(c) || IsClosing(c)) && IsFace(message, i)) {
            continue;
        }
        if (IsOpening(c)) {
            openings.push_back({i, bSeenWords});
        } else if (IsClosing(c) && openings.empty()) {
            enclose(unopenedFrom, i);
            unopenedFrom = i + 1;
        } else if (IsClosing(c)) {
            if (openings.back().m_bAfterText) {
                enclose(openings.back().m_nAt, i);
            }
            openings.pop_back();
        } else if (IsWordByte(c)) {
            bSeenWords = true;
        }
    }
    for (const SOpening& opening : openings) {
        if (opening.m_bAfterText) {
            enclose(opening.m_nAt, message.size());
        }
    }
    std::vector<std::uint8_t> enclosed(message.size());
    int depth = 0;
    for (std::size_t i = 0; i < message.size(); ++i) {
        depth += change[i];
        enclosed[i] = depth > 0 ? 1 : 0;
    }
    return enclosed;
}

// The length of the call word that text begins with, or 0.
std::size_t LeadingCallWord(std::string_view text) {
    for (const std::string_view word : kCallWords) {
        if (text.size() >= word.size() && EqualsFolded(text.substr(0, word.size()), word) &&
            (text.size() == word.size() || !IsWordByte(text[word.size()]))) {
            return word.size();
        }
    }
    return 0;
}

// The last word of text, blanks after it left out.
std::string_view LastWord(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    const std::size_t blank = text.find_last_of(" \t");
    return blank == std::string_view::npos ? text : text.substr(blank + 1);
}

// The length of the call word that text ends with, or 0; none after a word
// that joins a name's parts.
std::size_t TrailingCallWord(std::string_view text) {
    for (const std::string_view word : kCallWords) {
        if (text.size() < word.size()) {
            continue;
        }
        const std::size_t start = text.size() - word.size();
        if (EqualsFolded(text.substr(start), word) &&
            (start == 0 || !IsWordByte(text[start - 1]))) {
            return IsFoldedOneOf(LastWord(text.substr(0, start)), kNameJoins) ? 0 : word.size();
        }
    }
    return 0;
}

// text without call words, punctuation and blanks at its ends; a "/" in
// front begins a call word, so it stays until the word is known.
std::string_view Bare(std::string_view text) {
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

bool HasLetters(std::string_view text) {
    return AnyLetterRun(text, [](std::string_view) { return true; });
}

struct SItemText {
    std::string_view m_text;
    std::int32_t m_nCount = 1;
};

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
    return {text.substr(0, opening), CountIn(group)};
}

std::optional<SItemText> ItemIn(std::string_view text) {
    SItemText item = WithoutBrackets(text);
    item.m_text = Bare(item.m_text);
    // What follows a " - " after the item's words is a remark: "- mains".
    if (const std::size_t dash = item.m_text.find(" - "); dash != std::string_view::npos) {
        item.m_text = Bare(item.m_text.substr(0, dash));
    }
    if (item.m_text.empty() || IsSpeech(item.m_text)) {
        return std::nullopt;
    }
    return item;
}

// A part of the message with its bytes' enclosure.
struct SPart {
    std::string_view m_text;
    std::span<const std::uint8_t> m_enclosed;
};

// A number in a part: where its text (range included) begins and ends, and
// the range's upper bound.
struct SCallNumber {
    std::size_t m_nStart = 0;
    std::size_t m_nEnd = 0;
    std::int32_t m_nHigh = 0;
};

// The digits at part[at, ...) when no word byte touches them on the left;
// their end, or nothing.
std::optional<std::size_t> DigitsAt(std::string_view part, std::size_t at) {
    if (at >= part.size() || !IsDigit(part[at]) || (at > 0 && IsWordByte(part[at - 1]))) {
        return std::nullopt;
    }
    std::size_t end = at;
    while (end < part.size() && IsDigit(part[end])) {
        ++end;
    }
    return end;
}

std::size_t SkipBlanks(std::string_view part, std::size_t at) {
    while (at < part.size() && IsBlank(part[at])) {
        ++at;
    }
    return at;
}

bool IsStat(std::string_view word) {
    for (const std::string_view stat : kStatWords) {
        if (word == stat) {
            return true;
        }
    }
    return false;
}

bool IsStatSeparator(char c) {
    return IsBlank(c) || c == ':';
}

// Whether a stat word stands right before start or right after end.
bool BesideStat(std::string_view part, std::size_t start, std::size_t end) {
    std::size_t wordEnd = start;
    while (wordEnd > 0 && IsStatSeparator(part[wordEnd - 1])) {
        --wordEnd;
    }
    std::size_t wordStart = wordEnd;
    while (wordStart > 0 && IsLetter(part[wordStart - 1])) {
        --wordStart;
    }
    std::size_t afterStart = end;
    while (afterStart < part.size() && IsStatSeparator(part[afterStart])) {
        ++afterStart;
    }
    std::size_t afterEnd = afterStart;
    while (afterEnd < part.size() && IsLetter(part[afterEnd])) {
        ++afterEnd;
    }
    return IsStat(part.substr(wordStart, wordEnd - wordStart)) ||
           IsStat(part.substr(afterStart, afterEnd - afterStart));
}

// Whether "." or ":" at part[at] joins digits on both sides of it.
bool JoinsDigits(std::string_view part, std::size_t at) {
    return at > 0 && at + 1 < part.size() && (part[at] == '.' || part[at] == ':') &&
           IsDigit(part[at - 1]) && IsDigit(part[at + 1]);
}

// Whether the number's text part[start, end) is a share, a figure or a stat
// rather than a range's bound.
bool IsOtherFigure(std::string_view part, std::size_t start, std::size_t end) {
    if (start > 0 && (part[start - 1] == '+' || part[start - 1] == '-' || part[start - 1] == '/' ||
                      JoinsDigits(part, start - 1))) {
        return true;
    }
    if (end < part.size() && (part[end] == '/' || JoinsDigits(part, end))) {
        return true;
    }
    const std::size_t next = SkipBlanks(part, end);
    return (next < part.size() && part[next] == '%') || BesideStat(part, start, end);
}

// The number that starts at part[at], if a range's bound stands there: "333",
// "0-333", "0 - 333".
std::optional<SCallNumber> NumberAt(const SPart& part, std::size_t at) {
    const std::string_view text = part.m_text;
    const std::optional<std::size_t> digitsEnd = DigitsAt(text, at);
    if (!digitsEnd || part.m_enclosed[at] != 0) {
        return std::nullopt;
    }
    std::size_t highStart = at;
    std::size_t end = *digitsEnd;
    const std::size_t dash = SkipBlanks(text, end);
    if (dash < text.size() && text[dash] == '-') {
        const std::size_t highAt = SkipBlanks(text, dash + 1);
        if (const std::optional<std::size_t> highEnd = DigitsAt(text, highAt)) {
            highStart = highAt;
            end = *highEnd;
        }
    }
    if ((end < text.size() && IsWordByte(text[end])) || end - highStart > kMostDigits ||
        part.m_enclosed[highStart] != 0 || IsOtherFigure(text, at, end)) {
        return std::nullopt;
    }
    std::int32_t high = 0;
    for (std::size_t i = highStart; i < end; ++i) {
        high = high * 10 + (text[i] - '0');
    }
    return SCallNumber{at, end, high};
}

std::vector<SCallNumber> Numbers(const SPart& part) {
    std::vector<SCallNumber> numbers;
    std::size_t at = 0;
    while (at < part.m_text.size()) {
        if (const std::optional<SCallNumber> number = NumberAt(part, at)) {
            numbers.push_back(*number);
            at = number->m_nEnd;
        } else {
            ++at;
        }
    }
    return numbers;
}

void AddPartCalls(const SPart& part, std::vector<SRollCall>& calls) {
    const std::vector<SCallNumber> numbers = Numbers(part);
    if (numbers.empty()) {
        return;
    }
    const std::string_view text = part.m_text;
    const bool bNumberFirst = Bare(text.substr(0, numbers.front().m_nStart)).empty();
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        const std::size_t textStart =
            bNumberFirst ? numbers[k].m_nEnd : (k == 0 ? 0 : numbers[k - 1].m_nEnd);
        const std::size_t textEnd =
            bNumberFirst ? (k + 1 < numbers.size() ? numbers[k + 1].m_nStart : text.size())
                         : numbers[k].m_nStart;
        if (const std::optional<SItemText> item =
                ItemIn(text.substr(textStart, textEnd - textStart))) {
            calls.push_back({std::string(item->m_text), numbers[k].m_nHigh, item->m_nCount});
        }
    }
}

} // namespace

std::vector<SRollCall> RollCalls(std::string_view message) {
    std::vector<SRollCall> calls;
    if (IsTalk(message)) {
        return calls;
    }
    const std::vector<std::uint8_t> enclosed = EnclosedBytes(message);
    std::size_t start = 0;
    while (start <= message.size()) {
        const std::size_t found = message.find_first_of(kPartEnds, start);
        const std::size_t end = found == std::string_view::npos ? message.size() : found;
        AddPartCalls({message.substr(start, end - start),
                      std::span<const std::uint8_t>(enclosed).subspan(start, end - start)},
                     calls);
        start = end + 1;
    }
    return calls;
}
