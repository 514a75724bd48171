// The chat lines that may call a roll or say who won are found in a block
// of lines, in the marker search's pass, exactly as a line-by-line look
// finds them, wherever they lie against the chunks the search tests; and a
// message's numbers are those that stand on their own.
#include "recognition/award_chat.h"
#include "recognition/line_cuts.h"
#include "recognition/log_markers.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        // Numbers past the first chunks of a message, and across their edges.
        {"a rather longer message, roll 1000 for Cloak of Flames 250", {1000, 250}},
        {"abcdefghijklmnop5 7", {7}},              // a letter ends the chunk before
        {"abcdefghijklmn 12345678 x", {12345678}}, // digits across the edge
        {"abcdefghijklmnopqrstuvwxyzabcdef9", {}},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Numbers(c.m_message), c.m_numbers) << c.m_message;
    }
    const SChatNumbers many = NumbersIn("1 2 3 4 5 6 7 8");
    EXPECT_TRUE(many.m_bMore);
    EXPECT_TRUE(many.MayHold(8)) << "past the numbers kept, any may be there";
    EXPECT_FALSE(NumbersIn("1 2 3").MayHold(4));
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Word by word: a congratulation as a run of letters, any case, or " to " or
// " wins " anywhere.
bool NaiveDeclaresWinner(std::string_view message) {
    if (message.find(" to ") != message.npos || message.find(" wins ") != message.npos) {
        return true;
    }
    for (std::size_t at = 0; at < message.size();) {
        if (!IsAsciiLetter(message[at])) {
            ++at;
            continue;
        }
        std::string word;
        for (; at < message.size() && IsAsciiLetter(message[at]); ++at) {
            word += static_cast<char>(message[at] | 0x20);
        }
        for (const char* congratulation :
             {"grats", "gratz", "grtz", "gz", "congrats", "congratz"}) {
            if (word == congratulation) {
                return true;
            }
        }
    }
    return false;
}

TEST(AwardChat, AWinnersWordIsFoundWhereverItLiesInTheMessage) {
    // Each at every place against the chunks the search reads, and at the
    // message's very end.
    const char* const words[] = {
        "grats Morwen", "GZ",      "!Gratz", "congratz!", "Cloak to Morwen", "Morwen wins it",
        "grtz",         "agrats",  "gratsy", "gzz",       "tomorrow",        " to",
        " wins",        "towins ", "cog",    "g",         "Congrats",        "CONGRATZ",
        "Grats",        "gRtz",    "gr",     "co",        "cOnGrAtZ",        " wi"};
    for (const char* word : words) {
        for (std::size_t before = 0; before < 40; ++before) {
            for (const std::string_view after : {"", " ok", ".", "xx"}) {
                const std::string message =
                    std::string(before, 'x') + (before > 0 ? " " : "") + word + std::string(after);
                EXPECT_EQ(DeclaresWinner(message), NaiveDeclaresWinner(message))
                    << '"' << message << '"';
            }
        }
    }
}

bool HoldsSearchText(std::string_view line) {
    return std::any_of(log_markers::kSearchTexts.begin(), log_markers::kSearchTexts.end(),
                       [line](std::string_view text) { return line.find(text) != line.npos; });
}

// Line by line: every line of text without a marker whose message matters
// to the awards (a line with a marker is read whole, its chat and all).
std::vector<std::string> NaiveAwardChatLines(const std::string& text, bool bWinnersWord) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(at, next - at);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.pop_back();
        }
        if (!HoldsSearchText(line) && ChatForAwards(ChatMessage(line), bWinnersWord).Matters()) {
            lines.push_back(line);
        }
        at = next;
    }
    return lines;
}

// As the line source asks: the chat passed on the way to each marked line,
// whose line is then read.
std::vector<std::string> PassedAwardChatLines(const std::string& text, bool bWinnersWord) {
    std::vector<std::string> found;
    std::vector<SPassedChat> passed;
    const char* end = text.data() + text.size();
    for (const char* p = text.data(); p < end;) {
        const char* marked = MarkedLineStartPassingChat(p, end, passed);
        for (const SPassedChat& chat : passed) {
            EXPECT_LT(chat.m_pOpening, marked);
            if (const SAwardChatLine line = AwardChatOf(p, chat, bWinnersWord); line.m_pStart) {
                EXPECT_EQ(line.m_pStart, line.m_text.data());
                found.emplace_back(line.m_text);
            }
        }
        const char* lineFeed = std::find(marked, end, '\n');
        p = lineFeed == end ? end : lineFeed + 1;
    }
    return found;
}

TEST(AwardChat, TheSearchPassesTheLinesThatALineByLineLookGives) {
    const std::vector<std::string> kinds = {
        "[Fri Mar 20 21:10:00 2026] Morwen tells the raid,  'Cloak of Flames 333'\r\n",
        "[Fri Mar 20 21:10:01 2026] Morwen says, 'no number'\r\n",
        "[Fri Mar 20 21:10:02 2026] A gnoll hits YOU for 12 points of damage.\r\n",
        "[Fri Mar 20 21:10:03 2026] You say, 'it's 100 or 'nothing'\n",
        "[Fri Mar 20 21:10:04 2026] Tashen shouts, 'unclosed 55\r\n",
        "[Fri Mar 20 21:10:05 2026] Elyssa says, 'grats Morwen'\r\n",
        "[Fri Mar 20 21:10:06 2026] Elyssa says, 'Cloak goes to Morwen'\r\n",
        // Lines to read: a marker after the message's opening, or before it.
        "[Fri Mar 20 21:10:07 2026] Bob says, 'Kizant looted it, 100'\r\n",
        "[Fri Mar 20 21:10:08 2026] --Kizant has looted a Cloak of Flames.--\r\n",
        "[Fri Mar 20 21:10:09 2026] **A Magic Die is rolled by Bob. 'grats 7'\r\n",
    };
    for (const bool bWinnersWord : {false, true}) {
        for (std::size_t shift = 0; shift < 40; ++shift) {
            std::string text(shift, 'x');
            text += "\n";
            for (std::size_t k = 0; k < 14; ++k) {
                text += kinds[(k * 7 + shift) % kinds.size()];
            }
            EXPECT_EQ(PassedAwardChatLines(text, bWinnersWord),
                      NaiveAwardChatLines(text, bWinnersWord))
                << "shifted by " << shift << (bWinnersWord ? ", winner's word" : "");
        }
    }
}

TEST(AwardChat, AWinnersWordIsLookedForOnlyOnTheChannelsARaidSaysItOn) {
    struct SCase {
        const char* m_line;
        bool m_bLookedFor;
    } const cases[] = {
        {"[Fri Mar 20 21:10:00 2026] Morwen tells the raid,  'grats Tashen'", true},
        {"[Fri Mar 20 21:10:00 2026] Morwen tells the raid, 'grats Tashen'", true},
        {"[Fri Mar 20 21:10:00 2026] You tell your raid, 'grats Tashen'", true},
        {"[Fri Mar 20 21:10:00 2026] Morwen tells the guild, 'grats Tashen'", true},
        {"[Fri Mar 20 21:10:00 2026] You say to your guild, 'grats Tashen'", true},
        {"[Fri Mar 20 21:10:00 2026] Morwen says, 'grats Tashen'", true},
        {"[Fri Mar 20 21:10:00 2026] You say, 'grats Tashen'", true},
        {"[Fri Mar 20 21:10:00 2026] Morwen says out of character, 'grats Tashen'", true},
        {"[Fri Mar 20 21:10:00 2026] You say out of character, 'grats Tashen'", true},
        {"[Fri Mar 20 21:10:00 2026] Morwen tells the group, 'grats Tashen'", false},
        {"[Fri Mar 20 21:10:00 2026] Morwen shouts, 'grats Tashen'", false},
        {"[Fri Mar 20 21:10:00 2026] Morwen tells you, 'grats Tashen'", false},
        {"[Fri Mar 20 21:10:00 2026] Morwen tells General:1, 'grats Tashen'", false},
        {"[Fri Mar 20 21:10:00 2026] You told Morwen, 'grats Tashen'", false},
        {"s, 'grats Tashen'", false}, // too short for any form
    };
    for (const SCase& c : cases) {
        const std::string line = c.m_line;
        EXPECT_EQ(ChatLineForAwards(line, true).m_bDeclares, c.m_bLookedFor) << line;
        EXPECT_FALSE(ChatLineForAwards(line, false).m_bDeclares) << line;
        // The marker search's pass reads the line alike.
        const std::string text = line + "\r\n";
        std::vector<SPassedChat> passed;
        MarkedLineStartPassingChat(text.data(), text.data() + text.size(), passed);
        ASSERT_EQ(passed.size(), 1U) << line;
        EXPECT_EQ(AwardChatOf(text.data(), passed.front(), true).m_pStart != nullptr,
                  c.m_bLookedFor)
            << line;
    }
}

} // namespace
