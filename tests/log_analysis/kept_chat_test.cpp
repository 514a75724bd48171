// The award book's kept chat: each line's text and numbers as kept, in order,
// however many lines came and went before it, and a line let go only at or
// before the place asked.
#include "night/kept_chat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string LineText(std::size_t k) {
    return "[Fri Mar 20 21:10:00 2026] Morwen tells the raid,  'Cloak " + std::to_string(k) + "'";
}

SChatNumbers NumbersOf(std::size_t k) {
    SChatNumbers numbers;
    numbers.m_numbers[0] = static_cast<std::int32_t>(k);
    numbers.m_nCount = 1;
    return numbers;
}

// The lines still kept: their places' offsets, each checked against the text
// and numbers it was kept with.
std::vector<std::uint64_t> KeptOffsets(const CKeptChat& chat) {
    std::vector<std::uint64_t> offsets;
    for (const CKeptChat::SLine& line : chat.Lines()) {
        const auto k = static_cast<std::size_t>(line.m_place.m_nOffset);
        EXPECT_EQ(chat.Text(line), LineText(k));
        EXPECT_EQ(line.m_numbers.m_numbers[0], static_cast<std::int32_t>(k));
        offsets.push_back(line.m_place.m_nOffset);
    }
    return offsets;
}

TEST(KeptChat, LinesLetGoAtOrBeforeAPlaceAndTheRestKeepTheirTexts) {
    CKeptChat chat;
    for (std::size_t k = 0; k < 5; ++k) {
        chat.Keep({0, k}, LineText(k), NumbersOf(k));
    }
    chat.LetGoUpTo({0, 1});
    EXPECT_EQ(KeptOffsets(chat), (std::vector<std::uint64_t>{2, 3, 4}));
    chat.LetGoUpTo({0, 0});
    EXPECT_EQ(KeptOffsets(chat), (std::vector<std::uint64_t>{2, 3, 4}));
    // A later file's lines lie after every line of the one before.
    chat.Keep({1, 0}, LineText(0), NumbersOf(0));
    chat.LetGoUpTo({0, 4});
    EXPECT_EQ(KeptOffsets(chat), (std::vector<std::uint64_t>{0}));
    chat.LetGoUpTo({1, 0});
    EXPECT_TRUE(chat.Lines().empty());
}

TEST(KeptChat, ALongNightOfLinesComingAndGoingKeepsEachText) {
    // Far more text goes by than the buffer is compacted at, with a few
    // lines kept across each letting go.
    CKeptChat chat;
    std::size_t next = 0;
    for (int round = 0; round < 400; ++round) {
        for (int k = 0; k < 20; ++k, ++next) {
            chat.Keep({0, next}, LineText(next), NumbersOf(next));
        }
        chat.LetGoUpTo({0, next - 4});
        ASSERT_EQ(KeptOffsets(chat), (std::vector<std::uint64_t>{next - 3, next - 2, next - 1}))
            << "round " << round;
    }
}

} // namespace
