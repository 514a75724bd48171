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

struct SCallCase {
    std::string m_strMessage;
    std::vector<SRollCall> m_calls;
};

void ExpectCalls(const std::vector<SCallCase>& cases) {
    for (const SCallCase& testCase : cases) {
        EXPECT_EQ(RollCalls(testCase.m_strMessage), testCase.m_calls) << testCase.m_strMessage;
    }
}

// Lines as raids type them: chatter and guild award lines call nothing, call
// words are never the item, a count is never a range.
TEST(RollCall, RaidLinesCallOnlyTheItemsTheyCall) {
    ExpectCalls({
        {"DI - Guts 100 )", {}},
        {"( Mana: 100% )", {}},
        {"I think we were randoming 100.", {}},
        {"You didn't even bid 100.", {}},
        {"!Grats Braid of Golden Hair Bobbydobby 333 (britters alt)", {}},
        {"!grats Great Spear of Dawn Dedale 100/", {}},
        {"Ran 444 Slime Blood of Cazic Thule greed 555 Shield of Rainbow Hues greed",
         {{"Slime Blood of Cazic Thule", 444}, {"Shield of Rainbow Hues", 555}}},
        {"Do a 777 if you want a Shield of the Immaculate", {{"Shield of the Immaculate", 777}}},
        {"Kavruul`s Mystic Pouch (2) 222", {{"Kavruul`s Mystic Pouch", 222, 2}}},
        {"Cloak of Flames - mains /ran 1000", {{"Cloak of Flames", 1000}}},
    });
}

// Each rule that says a number is no range's bound, beside a line it keeps.
TEST(RollCall, ANumberThatIsNoBoundCallsNothing) {
    ExpectCalls({
        // Brackets after other text hold a remark; in front they hold the call.
        {"Cloak of Flames (333)", {}},
        {"Cloak of Flames [333]", {}},
        {"Braid of Golden Hair Bobbydobby (alt 333", {}},
        {"(Cloak of Flames 333)", {{"Cloak of Flames", 333}}},
        {"Cloak of Flames 333 (mains)", {{"Cloak of Flames", 333}}},
        {"Cloak of Flames 333 :)", {{"Cloak of Flames", 333}}},
        // Shares, ratios, decimals and times.
        {"Cloak of Flames 100%", {}},
        {"Cloak of Flames 100 %", {}},
        {"Cloak of Flames 100/200", {}},
        {"Cloak of Flames 1/333", {}},
        {"Cloak of Flames 1.5", {}},
        {"Cloak of Flames 10:30", {}},
        {"Cloak of Flames 333.", {{"Cloak of Flames", 333}}},
        // Stats: a touching sign, or a stat in capitals beside the number.
        {"Cloak of Flames +10", {}},
        {"Cloak of Flames -333", {}},
        {"Cloak of Flames - 333", {{"Cloak of Flames", 333}}},
        {"Cloak of Flames AC 45", {}},
        {"Cloak of Flames HP: 100", {}},
        {"Cloak of Flames 10 STR", {}},
        {"Cloak of Flames 333 +10 STR", {{"Cloak of Flames", 333}}},
        {"Gem of Mana 500", {{"Gem of Mana", 500}}},
    });
}

TEST(RollCall, AwardAndBiddingTalkCallsNothing) {
    ExpectCalls({
        {"gz Elyssa, Cloak of Flames 333", {}},
        {"GRATS Elyssa Cloak of Flames 333", {}},
        {"Congrats! Cloak of Flames 333", {}},
        {"grtz Cloak of Flames 333", {}},
        {"Cloak of Flames 333 dkp", {}},
        {"Cloak of Flames 333 bids", {}},
        {"bid 333 Cloak of Flames", {}},
        {"Cloak of Flames 333, 10dkp min", {}},
        // The same letters inside a longer word are an item's.
        {"Gzorn's Cloak 333", {{"Gzorn's Cloak", 333}}},
        {"Bidsworth Mantle 333", {{"Bidsworth Mantle", 333}}},
    });
}

TEST(RollCall, CallWordsAndRemarksAreNoPartOfTheItem) {
    ExpectCalls({
        {"rand 333 Cloak of Flames", {{"Cloak of Flames", 333}}},
        {"RANDOM 333 cloak of flames", {{"cloak of flames", 333}}},
        {"Cloak of Flames need 333", {{"Cloak of Flames", 333}}},
        {"roll 333 for Cloak of Flames if you want it", {{"Cloak of Flames", 333}}},
        {"Do a 333 if you need an Ember", {{"Ember", 333}}},
        {"333 Cloak of Flames - alts only", {{"Cloak of Flames", 333}}},
        // A call word after "of" or "the" is the name's.
        {"Rod of Greed 333", {{"Rod of Greed", 333}}},
        {"333 Shield of the Need", {{"Shield of the Need", 333}}},
        // A count is one short number alone in brackets after the name.
        {"222 Kavruul`s Mystic Pouch (2)", {{"Kavruul`s Mystic Pouch", 222, 2}}},
        {"Kavruul`s Mystic Pouch [3] 222", {{"Kavruul`s Mystic Pouch", 222, 3}}},
        {"Kavruul`s Mystic Pouch (100) 222", {{"Kavruul`s Mystic Pouch", 222}}},
        {"Kavruul`s Mystic Pouch (0) 222", {{"Kavruul`s Mystic Pouch", 222}}},
        {"Cloak of Flames (used) 333", {{"Cloak of Flames", 333}}},
        {"Cloak of Flames 333 (mains) Mithril Greaves 321",
         {{"Cloak of Flames", 333}, {"Mithril Greaves", 321}}},
    });
}

// A sentence about the raid says who: its words are no item's.
TEST(RollCall, ASentenceWithAPronounIsChatter) {
    ExpectCalls({
        {"we were randoming 100", {}},
        {"was it 100?", {}},
        {"I'll take 333", {}},
        {"Tell them 333 for Cloak of Flames", {}},
        {"Cloak of Flames 333 if you want it", {{"Cloak of Flames", 333}}},
        {"Cloak of Flames 333. Thank you", {{"Cloak of Flames", 333}}},
    });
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
