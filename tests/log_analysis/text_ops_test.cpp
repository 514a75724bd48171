#include "recognition/text_ops.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SPosCase {
    std::string_view line;
    std::string_view marker;
    std::ptrdiff_t expected;
};

TEST(TextOps, PosFindsTheFirstOccurrenceFromTheStart) {
    const SPosCase cases[] = {
        {"a by b by c", " by ", 1},
        {"abc", "abc", 0},
        {"abc", "c", 2},
        {"abc", "C", -1}, // case-sensitive
        {"ab", "abc", -1},
        {"", ".", -1},
        {std::string_view("x\0y.", 4), ".", 3}, // NUL is an ordinary character
    };
    for (const SPosCase& c : cases) {
        EXPECT_EQ(Pos(c.line, c.marker), c.expected) << c.line << " / " << c.marker;
    }
}

struct SCutCase {
    std::ptrdiff_t start;
    std::ptrdiff_t count;
    std::string_view expected;
};

TEST(TextOps, CutClampsStartAndCountToTheLine) {
    const std::string_view line = "0123456789";
    const SCutCase cases[] = {
        {2, 3, "234"}, {0, 10, "0123456789"}, {-1, 3, "012"}, // a negative start is raised to 0
        {-5, -1, ""},                                         // a negative count gives nothing
        {3, -4, ""},   {8, 5, "89"}, // the end is lowered to the line's length
        {10, 1, ""},                 // a start at the end
        {14, 2, ""},                 // a start beyond the end
        {0, 0, ""},
    };
    for (const SCutCase& c : cases) {
        EXPECT_EQ(Cut(line, c.start, c.count), c.expected) << c.start << ", " << c.count;
    }
}

struct SNumberCase {
    std::string_view text;
    std::int32_t expected;
};

TEST(TextOps, NumberSkipsWhiteSpaceTakesASignAndSaturates) {
    const SNumberCase cases[] = {
        {"64", 64},
        {" 64", 64},
        {"\t\r\n\v\f 7", 7},
        {"+7", 7},
        {"-12", -12},
        {"64.", 64}, // anything after the digits is ignored
        {"12abc", 12},
        {"abc", 0}, // no digits
        {"", 0},
        {"+", 0},
        {"- 5", 0}, // no white space after the sign
        {"+-5", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"99999999999999999999999", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", -2147483647 - 1},
        {"-99999999999999999999999", -2147483647 - 1},
        {"000123", 123},
    };
    for (const SNumberCase& c : cases) {
        EXPECT_EQ(Number(c.text), c.expected) << '"' << c.text << '"';
    }
}

} // namespace
