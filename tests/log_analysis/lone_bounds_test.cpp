// The quick look at chat that only says a bound agrees with the call grammar:
// whatever it says calls nothing, the grammar finds no call in.
#include "recognition/lone_bounds.h"
#include "recognition/roll_call.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

TEST(LoneBounds, OnlyMessagesWhoseBoundsStandAloneCallNothingPlainly) {
    struct SCase {
        std::string_view m_message;
        bool m_bCallsNothing;
    } const cases[] = {
        {"Cloak of Flames rolls now, 1000", true},
        {"Cloak of Flames rolls now; 10 ", true},
        {"ty!", true},
        {"1000", true},
        {"Cloak of Flames 333", false},          // a bound beside its item
        {"roll 333 for Cloak of Flames", false}, // likewise
        {"reroll, 321", false},                  // a re-roll calls without an item
        {"Tie Quillan Morwen, 321", false},
        {"RE-ROLL | 321", false},
        {"Cloak, 0-333", false}, // a range, not one number
        {"Cloak,\t333", false},  // only plain blanks around the number
        {"Cloak, 2x", false},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CallsNothingPlainly(c.m_message), c.m_bCallsNothing) << c.m_message;
        if (c.m_bCallsNothing) {
            EXPECT_TRUE(RollCalls(c.m_message).empty()) << c.m_message;
        }
    }
    EXPECT_FALSE(RollCalls("reroll, 321").empty()) << "the look must decline it";
}

// Messages pieced together from call words, items, numbers and part ends:
// every one the quick look says calls nothing, the grammar reads as none.
TEST(LoneBounds, AgreesWithTheGrammarOverGeneratedMessages) {
    constexpr std::array<std::string_view, 28> kPieces = {"Cloak of Flames",
                                                          "rolls now",
                                                          "1000",
                                                          "333",
                                                          " 10 ",
                                                          "0-333",
                                                          ",",
                                                          ", ",
                                                          ";",
                                                          "|",
                                                          " ",
                                                          "reroll",
                                                          "re-roll",
                                                          "tie",
                                                          "Tie Quillan",
                                                          "x2",
                                                          "2x",
                                                          "top 2",
                                                          "lowest wins",
                                                          "mains",
                                                          "alts",
                                                          "(2)",
                                                          "(Cloak",
                                                          ")",
                                                          "/ran",
                                                          "roll",
                                                          "grats",
                                                          "pick"};
    std::uint32_t state = 7;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    int nothing = 0;
    int declined = 0;
    for (int n = 0; n < 20000; ++n) {
        std::string message;
        const std::uint32_t pieces = 1 + next() % 6;
        for (std::uint32_t k = 0; k < pieces; ++k) {
            message += kPieces[next() % kPieces.size()];
            if (next() % 2 == 0) {
                message += ' ';
            }
        }
        if (CallsNothingPlainly(message)) {
            ++nothing;
            EXPECT_TRUE(RollCalls(message).empty()) << message;
        } else {
            ++declined;
        }
    }
    // The pieces reach both answers often, so the agreement says something.
    EXPECT_GT(nothing, 1000);
    EXPECT_GT(declined, 1000);
}

} // namespace
