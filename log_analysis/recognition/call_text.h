// The bytes and words that reading a roll call is built on. A byte is a
// Windows-1252 character: the letters are ASCII's and those from 0x80 on.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace call_text {

bool IsDigit(char c);
bool IsLetter(char c);
// Letters and digits belong to words; the rest is punctuation or blank.
bool IsWordByte(char c);
bool IsBlank(char c);

// Whether text equals lower (written in lower case) whatever text's case.
bool EqualsFolded(std::string_view text, std::string_view lower);
bool IsFoldedOneOf(std::string_view word, std::span<const std::string_view> lowerWords);

// The end of lower (written in lower case) as a whole word at text[at...],
// any case, or 0 when it does not stand there.
std::size_t WordEndAt(std::string_view text, std::size_t at, std::string_view lower);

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
