// The items a chat message calls a roll for, and messages that call none.
#include "recognition/item_name.h"
#include "recognition/roll_call.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RollCall, EveryCallFormNamesTheItemAndTheRangesTop) {
    struct SCase {
        std::string m_strMessage;
        std::vector<SRollCall> m_calls;
    };
    const SCase cases[] = {
        {"Cloak of Flames 333", {{"Cloak of Flames", 333}}},
        {"333 Cloak of Flames", {{"Cloak of Flames", 333}}},
        {"roll 333 for Cloak of Flames", {{"Cloak of Flames", 333}}},
        {"Cloak of Flames - /random 333", {{"Cloak of Flames", 333}}},
        {"/ran 0-333 Cloak of Flames", {{"Cloak of Flames", 333}}},
        {"/random 1 - 333 for Cloak of Flames!", {{"Cloak of Flames", 333}}},
        {"ROLL 333 FOR [Cloak of Flames]", {{"Cloak of Flames", 333}}},
        {"Cloak of Flames 333, Mithril Greaves 321",
         {{"Cloak of Flames", 333}, {"Mithril Greaves", 321}}},
        {"roll 333 for Cloak of Flames; roll 321 for Mithril Greaves",
         {{"Cloak of Flames", 333}, {"Mithril Greaves", 321}}},
        {"Cloak of Flames 333 Mithril Greaves 321",
         {{"Cloak of Flames", 333}, {"Mithril Greaves", 321}}},
        {"333 Cloak of Flames 321 Mithril Greaves",
         {{"Cloak of Flames", 333}, {"Mithril Greaves", 321}}},
        {"Ry`Gorr's Fang 500", {{"Ry`Gorr's Fang", 500}}},
        {"\xC9p\xE9\x65 d'Or 120", {{"\xC9p\xE9\x65 d'Or", 120}}},
        // A part without an item calls nothing; the other part still does.
        {"333, Mithril Greaves 321", {{"Mithril Greaves", 321}}},
    };
    for (const SCase& testCase : cases) {
        EXPECT_EQ(RollCalls(testCase.m_strMessage), testCase.m_calls) << testCase.m_strMessage;
    }
}

TEST(RollCall, MessagesThatCallNoRoll) {
    const char* const messages[] = {
        "grats Elyssa",
        "333",      // no item
        "roll 333", // only the call's words
        "/random 0-333",
        "roll 333 for",
        "Flames333 Cloak", // digits inside a word
        "x333 Cloak",
        "Cloak 333rd",
        "Cloak 1234567890", // too long for a roll's range
        "",
        " , ; | ",
    };
    for (const char* message : messages) {
        EXPECT_EQ(RollCalls(message), std::vector<SRollCall>{}) << message;
    }
}

TEST(ItemName, SameWithoutCaseCountOrArticle) {
    struct SCase {
        const char* m_a;
        const char* m_b;
        bool m_bSame;
    };
    const SCase cases[] = {
        {"Cloak of Flames", "Cloak of Flames", true},
        {"Cloak of Flames", "a cloak of flames", true},
        {"Cloak of Flames", "2 Cloak of Flames", true},
        {"an Ember", "Ember", true},
        {"The Cloak of Flames", "cloak of flames", true},
        {"1,000 Platinum Coins", "platinum coins", true},
        {" Cloak of Flames ", "Cloak of Flames", true},
        {"Cloak of Flames", "Cloak of Flame", false},
        {"Cloak of Flames", "Cloak of Flames (used)", false},
        {"Ash", "a", false}, // an article alone is no name
        {"", "", false},
        {"A", "a", true}, // a one-letter item is its own name
    };
    for (const SCase& testCase : cases) {
        EXPECT_EQ(SameItem(testCase.m_a, testCase.m_b), testCase.m_bSame)
            << testCase.m_a << " / " << testCase.m_b;
        EXPECT_EQ(SameItem(testCase.m_b, testCase.m_a), testCase.m_bSame)
            << testCase.m_b << " / " << testCase.m_a;
    }
}

} // namespace
