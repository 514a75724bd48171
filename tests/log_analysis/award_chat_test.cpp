// The chat lines that may call a roll are found in a block of lines exactly
// as a line-by-line look finds them, wherever they lie against the chunks
// the search tests, and a message's numbers are those that stand on their
// own.
#include "recognition/award_chat.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::int32_t> Numbers(std::string_view message) {
    const SChatNumbers numbers = NumbersIn(message);
    return {numbers.m_numbers, numbers.m_numbers + numbers.m_nCount};
}

TEST(AwardChat, AMessagesNumbersAreThoseThatStandOnTheirOwn) {
    struct SCase {
        const char* m_message;
        std::vector<std::int32_t> m_numbers;
    } const cases[] = {
        {"Cloak of Flames 333", {333}},
        {"/ran 0-333 Cloak, 321 Greaves", {0, 333, 321}},
        {"x2 and 2x and 3rd", {}}, // touching letters
        {"Zo\xEB"
         "5 5\xEB",
         {}}, // touching letters of 0x80 on
        {"1234567890 is too long, 123456789 is not", {123456789}},
        {"(2) 222%", {2, 222}},
        {"no numbers here", {}},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Numbers(c.m_message), c.m_numbers) << c.m_message;
    }
    const SChatNumbers many = NumbersIn("1 2 3 4 5 6 7 8");
    EXPECT_TRUE(many.m_bMore);
    EXPECT_TRUE(many.MayHold(8)) << "past the numbers kept, any may be there";
    EXPECT_FALSE(NumbersIn("1 2 3").MayHold(4));
}

// Every line of text whose message holds a number, line by line.
std::vector<std::string> NaiveNumberedLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(at, next - at);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.pop_back();
        }
        if (ChatForAwards(ChatMessage(line), true).Matters()) {
            lines.push_back(line);
        }
        at = next;
    }
    return lines;
}

TEST(AwardChat, ABlockGivesTheLinesThatALineByLineLookGives) {
    const std::vector<std::string> kinds = {
        "[Fri Mar 20 21:10:00 2026] Morwen tells the raid,  'Cloak of Flames 333'\r\n",
        "[Fri Mar 20 21:10:01 2026] Morwen says, 'no number'\r\n",
        "[Fri Mar 20 21:10:02 2026] A gnoll hits YOU for 12 points of damage.\r\n",
        "[Fri Mar 20 21:10:03 2026] You say, 'it's 100 or 'nothing'\n",
        "[Fri Mar 20 21:10:04 2026] Tashen shouts, 'unclosed 55\r\n",
    };
    for (std::size_t shift = 0; shift < 40; ++shift) {
        std::string text(shift, 'x');
        text += "\n";
        for (std::size_t k = 0; k < 12; ++k) {
            text += kinds[(k * 7 + shift) % kinds.size()];
        }
        std::vector<std::string> found;
        const char* end = text.data() + text.size();
        for (SAwardChatLine line = NextAwardChatLine(text.data(), end, true);
             line.m_pStart != nullptr;
             line = NextAwardChatLine(line.m_text.data() + line.m_text.size(), end, true)) {
            EXPECT_EQ(line.m_pStart, line.m_text.data());
            found.emplace_back(line.m_text);
        }
        EXPECT_EQ(found, NaiveNumberedLines(text)) << "shifted by " << shift;
    }
}

} // namespace
