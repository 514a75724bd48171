// The search for a call's number finds exactly what a byte-by-byte look
// finds, wherever the number lies against the sixteen-byte chunks it tests,
// and never a number of a time stamp but its day.
#include "recognition/number_search.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool Borders(const std::string& text, std::size_t at) {
    return !IsDigit(text[at]) && text[at] != ':' && text[at] != ']';
}

// Every start where digits stand, by the same rule, byte by byte.
std::vector<std::size_t> Naive(const std::string& text, std::string_view digits) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at + digits.size() <= text.size(); ++at) {
        const std::size_t after = at + digits.size();
        if (text.compare(at, digits.size(), digits) == 0 && (at == 0 || Borders(text, at - 1)) &&
            (after == text.size() || Borders(text, after))) {
            starts.push_back(at);
        }
    }
    return starts;
}

TEST(NumberSearch, FindsWhatAByteByByteLookFinds) {
    const std::string filler = "[Fri Mar 20 21:33:03 2026] Morwen says, 'x 3333 33 y' ";
    for (const std::string digits : {"3", "33", "333", "1000"}) {
        for (std::size_t at = 0; at < 70; ++at) {
            std::string text = filler.substr(0, at % filler.size()) + " " + digits + " " + filler;
            const std::vector<std::size_t> starts = Naive(text, digits);
            const char* begin = text.data();
            const char* end = begin + text.size();
            const char* first = FindFirstNumber(begin, end, digits);
            const char* last = FindLastNumber(begin, end, digits);
            if (starts.empty()) {
                EXPECT_EQ(first, nullptr);
                EXPECT_EQ(last, nullptr);
                continue;
            }
            ASSERT_NE(first, nullptr) << digits << " at " << at;
            ASSERT_NE(last, nullptr) << digits << " at " << at;
            EXPECT_EQ(static_cast<std::size_t>(first - begin), starts.front()) << digits << at;
            EXPECT_EQ(static_cast<std::size_t>(last - begin), starts.back()) << digits << at;
        }
    }
}

TEST(NumberSearch, AStampsNumbersAreNoCall) {
    const std::string stamp = "[Fri Mar 20 21:33:03 2026]";
    for (const std::string digits : {"21", "33", "03", "2026"}) {
        EXPECT_EQ(FindFirstNumber(stamp.data(), stamp.data() + stamp.size(), digits), nullptr)
            << digits;
    }
    // The day stands between blanks, as a player's number may.
    EXPECT_NE(FindFirstNumber(stamp.data(), stamp.data() + stamp.size(), "20"), nullptr);
}

} // namespace
