/*
 * Compares names character by character, folding only A to Z; names of different lengths are never
 * the same.
 */
#include "player_name.h"

#include <algorithm>

bool SamePlayer(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        return lower(x) == lower(y);
    });
}
