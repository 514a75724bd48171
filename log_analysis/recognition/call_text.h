// The bytes and words that reading a roll call is built on. A byte is a
// Windows-1252 character: the letters are ASCII's and those from 0x80 on.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace call_text {

// The bytes that split a message into the parts read one by one.
inline constexpr std::string_view kPartEnds = ",;|";

// Inline: the grammar asks these of nearly every byte of a call.
inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

inline bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Letters and digits belong to words; the rest is punctuation or blank.
inline bool IsWordByte(char c) {
    return IsDigit(c) || IsLetter(c);
}

inline bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Whether c is one of bytes: by hand, as string_view::find asks memchr,
// which costs far more for a few bytes asked of nearly every byte of a call.
inline bool IsOneOf(char c, std::string_view bytes) {
    for (const char b : bytes) {
        if (b == c) {
            return true;
        }
    }
    return false;
}

inline char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether text equals lower (written in lower case) whatever text's case.
inline bool EqualsFolded(std::string_view text, std::string_view lower) {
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

bool IsFoldedOneOf(std::string_view word, std::span<const std::string_view> lowerWords);

// The end of lower (written in lower case) as a whole word at text[at...],
// any case, or 0 when it does not stand there.
inline std::size_t WordEndAt(std::string_view text, std::size_t at, std::string_view lower) {
    const std::size_t end = at + lower.size();
    if (end > text.size() || (at > 0 && IsWordByte(text[at - 1])) ||
        (end < text.size() && IsWordByte(text[end])) ||
        !EqualsFolded(text.substr(at, lower.size()), lower)) {
        return 0;
    }
    return end;
}

std::size_t SkipBlanks(std::string_view text, std::size_t at);

// The last word of text, blanks after it left out.
std::string_view LastWord(std::string_view text);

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

} // namespace call_text
