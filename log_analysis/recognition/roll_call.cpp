#include "roll_call.h"

#include <array>
#include <optional>

namespace {

constexpr std::string_view kPartEnds = ",;|";
// The words that dress a call up; compared without case.
constexpr std::array<std::string_view, 5> kCallWords = {"roll", "random", "/random", "/ran", "for"};
// A range's upper bound above this is no roll the game makes.
constexpr std::size_t kMostDigits = 9;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Letters and digits, and the Windows-1252 letters from 0x80 on, belong to
// words; the rest is punctuation or blank.
bool IsWordByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || byte >= 0x80;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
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

bool IsCallWord(std::string_view word) {
    for (const std::string_view callWord : kCallWords) {
        if (EqualsFolded(word, callWord)) {
            return true;
        }
    }
    return false;
}

// A "/" begins a call word, so it stays with the word it starts.
bool IsTrimmable(char c) {
    return !IsWordByte(c) && c != '/';
}

// text without call words, punctuation and blanks at its ends.
std::string_view ItemText(std::string_view text) {
    for (;;) {
        while (!text.empty() && IsTrimmable(text.front())) {
            text.remove_prefix(1);
        }
        while (!text.empty() && IsTrimmable(text.back())) {
            text.remove_suffix(1);
        }
        const std::size_t firstEnd = text.find_first_of(" \t");
        const std::size_t lastStart = text.find_last_of(" \t");
        if (IsCallWord(text.substr(0, firstEnd))) {
            text = firstEnd == std::string_view::npos ? std::string_view{} : text.substr(firstEnd);
        } else if (lastStart != std::string_view::npos && IsCallWord(text.substr(lastStart + 1))) {
            text = text.substr(0, lastStart);
        } else if (!text.empty() && text.front() == '/') {
            // A lone "/" or an unknown command is no item text of its own.
            text.remove_prefix(1);
        } else {
            return text;
        }
    }
}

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

// The number that starts at part[at], if one stands there on its own: "333",
// "0-333", "0 - 333".
std::optional<SCallNumber> NumberAt(std::string_view part, std::size_t at) {
    const std::optional<std::size_t> digitsEnd = DigitsAt(part, at);
    if (!digitsEnd) {
        return std::nullopt;
    }
    std::size_t highStart = at;
    std::size_t end = *digitsEnd;
    const std::size_t dash = SkipBlanks(part, end);
    if (dash < part.size() && part[dash] == '-') {
        const std::size_t highAt = SkipBlanks(part, dash + 1);
        if (const std::optional<std::size_t> highEnd = DigitsAt(part, highAt)) {
            highStart = highAt;
            end = *highEnd;
        }
    }
    if ((end < part.size() && IsWordByte(part[end])) || end - highStart > kMostDigits) {
        return std::nullopt;
    }
    std::int32_t high = 0;
    for (std::size_t i = highStart; i < end; ++i) {
        high = high * 10 + (part[i] - '0');
    }
    return SCallNumber{at, end, high};
}

std::vector<SCallNumber> Numbers(std::string_view part) {
    std::vector<SCallNumber> numbers;
    std::size_t at = 0;
    while (at < part.size()) {
        if (const std::optional<SCallNumber> number = NumberAt(part, at)) {
            numbers.push_back(*number);
            at = number->m_nEnd;
        } else {
            ++at;
        }
    }
    return numbers;
}

void AddPartCalls(std::string_view part, std::vector<SRollCall>& calls) {
    const std::vector<SCallNumber> numbers = Numbers(part);
    if (numbers.empty()) {
        return;
    }
    const bool bNumberFirst = ItemText(part.substr(0, numbers.front().m_nStart)).empty();
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        const std::size_t textStart =
            bNumberFirst ? numbers[k].m_nEnd : (k == 0 ? 0 : numbers[k - 1].m_nEnd);
        const std::size_t textEnd =
            bNumberFirst ? (k + 1 < numbers.size() ? numbers[k + 1].m_nStart : part.size())
                         : numbers[k].m_nStart;
        const std::string_view item = ItemText(part.substr(textStart, textEnd - textStart));
        if (!item.empty()) {
            calls.push_back({std::string(item), numbers[k].m_nHigh});
        }
    }
}

} // namespace

std::vector<SRollCall> RollCalls(std::string_view message) {
    std::vector<SRollCall> calls;
    while (!message.empty()) {
        const std::size_t end = message.find_first_of(kPartEnds);
        AddPartCalls(message.substr(0, end), calls);
        message = end == std::string_view::npos ? std::string_view{} : message.substr(end + 1);
    }
    return calls;
}
