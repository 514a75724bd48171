#include "call_number.h"

#include "call_text.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace call_text;

namespace {

// Stats as item descriptions write them; only in capitals, since item names
// are written in title case ("Gem of Mana").
constexpr std::array<std::string_view, 13> kStatWords = {
    "STR", "STA", "AGI", "DEX", "WIS", "INT", "CHA", "HP", "MANA", "AC", "ATK", "DMG", "DLY"};
// A range's upper bound above this is no roll the game makes.
constexpr std::size_t kMostDigits = 9;

bool IsOpening(char c) {
    return c == '(' || c == '[';
}

bool IsClosing(char c) {
    return c == ')' || c == ']';
}

// ":)", ";-(", "=)" are faces, not brackets.
bool IsFace(std::string_view text, std::size_t at) {
    std::size_t eyes = at;
    if (eyes > 0 && text[eyes - 1] == '-') {
        --eyes;
    }
    return eyes > 0 && (text[eyes - 1] == ':' || text[eyes - 1] == ';' || text[eyes - 1] == '=');
}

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
std::optional<SCallNumber> NumberAt(const SCallPart& part, std::size_t at) {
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

} // namespace

std::vector<std::uint8_t> EnclosedBytes(std::string_view message) {
    // Most calls hold no bracket at all.
    if (std::none_of(message.begin(), message.end(),
                     [](char c) { return IsOpening(c) || IsClosing(c); })) {
        return std::vector<std::uint8_t>(message.size());
    }
    // Counted as differences so that deep nesting stays linear.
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

std::vector<SCallNumber> CallNumbers(const SCallPart& part) {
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
