/*
 * Cuts the character out of a log's file name: the text between the prefix and the next
 * underscore, kept only if it is all ASCII letters. A name that does not fit gives an empty
 * string.
 */
#include "log_character.h"

#include <string_view>

namespace {

constexpr std::string_view kLogPrefix = "eqlog_";

// Only text is folded, and only its ASCII letters, so lowerPrefix must be in lower case already.
bool StartsWithFolded(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        const char c =
            text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lowerPrefix[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string CharacterOfLog(const std::filesystem::path& log) {
    // A character's name is letters alone, so the file name's bytes hold it
    // whatever the platform's encoding of paths.
    const std::string name = log.filename().string();
    if (!StartsWithFolded(name, kLogPrefix)) {
        return {};
    }
    // For eqlog_Abe_x.txt the search starts at 6 and end is 9, which leaves the three letters Abe.
    const std::size_t end = name.find('_', kLogPrefix.size());
    if (end == std::string::npos || end == kLogPrefix.size()) {
        return {};
    }
    const std::string character = name.substr(kLogPrefix.size(), end - kLogPrefix.size());
    for (const char c : character) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            return {};
        }
    }
    return character;
}
