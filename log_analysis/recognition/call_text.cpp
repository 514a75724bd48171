#include "call_text.h"

namespace call_text {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool IsWordByte(char c) {
    return IsDigit(c) || IsLetter(c);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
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

bool IsFoldedOneOf(std::string_view word, std::span<const std::string_view> lowerWords) {
    for (const std::string_view candidate : lowerWords) {
        if (EqualsFolded(word, candidate)) {
            return true;
        }
    }
    return false;
}

std::size_t WordEndAt(std::string_view text, std::size_t at, std::string_view lower) {
    const std::size_t end = at + lower.size();
    if (end > text.size() || (at > 0 && IsWordByte(text[at - 1])) ||
        (end < text.size() && IsWordByte(text[end])) ||
        !EqualsFolded(text.substr(at, lower.size()), lower)) {
        return 0;
    }
    return end;
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    return at;
}

std::string_view LastWord(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    const std::size_t blank = text.find_last_of(" \t");
    return blank == std::string_view::npos ? text : text.substr(blank + 1);
}

} // namespace call_text
