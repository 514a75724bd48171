/*
 * Joins a count and its noun; only 1 takes the singular.
 */
#include "counted_words.h"

std::string CountedWords(std::int64_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}
