/*
 * Compares item names by first cutting each down to its bare form, then folding case. SameItem and
 * ItemKey both go through BareName and Lower, so they agree on what counts as the same item; a
 * change to one must be made to the other.
 */
#include "item_name.h"

#include <array>

namespace {

// The blank at the end keeps "axe" from losing its "a".
constexpr std::array<std::string_view, 3> kArticles = {"a ", "an ", "the "};

// Folds A to Z only; other bytes pass unchanged, whatever the locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only text is folded, so lowerPrefix must already be in lower case.
bool StartsWithFolded(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        if (Lower(text[i]) != lowerPrefix[i]) {
            return false;
        }
    }
    return true;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// The name without its count or article: digits (commas between them) and a
// blank, or an article.
std::string_view BareName(std::string_view name) {
    name = TrimBlanks(name);
    std::size_t digits = 0;
    while (digits < name.size() &&
           ((name[digits] >= '0' && name[digits] <= '9') || (digits > 0 && name[digits] == ','))) {
        ++digits;
    }
    // The count must be followed by a blank: "1,000 Arrows" gives "Arrows", but "2" and "2x
    // Arrows" stay whole. An article after a count is kept.
    if (digits > 0 && digits < name.size() && name[digits] == ' ') {
        return TrimBlanks(name.substr(digits));
    }
    for (const std::string_view article : kArticles) {
        if (name.size() > article.size() && StartsWithFolded(name, article)) {
            return TrimBlanks(name.substr(article.size()));
        }
    }
    return name;
}

} // namespace

bool SameItem(std::string_view a, std::string_view b) {
    a = BareName(a);
    b = BareName(b);
    // Equal sizes let the loop index both names; two empty names do not match.
    if (a.size() != b.size() || a.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string ItemKey(std::string_view name) {
    const std::string_view bare = BareName(name);
    std::string key(bare.size(), '\0');
    for (std::size_t i = 0; i < bare.size(); ++i) {
        key[i] = Lower(bare[i]);
    }
    return key;
}
