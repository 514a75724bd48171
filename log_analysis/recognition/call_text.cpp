/*
 * Compares words and finds their edges for the code that reads roll calls, working on views of the
 * caller's text without copying it.
 */
#include "call_text.h"

namespace call_text {

bool IsFoldedOneOf(std::string_view word, std::span<const std::string_view> lowerWords) {
    for (const std::string_view candidate : lowerWords) {
        if (EqualsFolded(word, candidate)) {
            return true;
        }
    }
    return false;
}

// May return text.size(), so a caller must check the bound before reading there.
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
