// The items a chat message calls a roll for, and messages that call none.
#include "recognition/item_name.h"
#include "recognition/roll_call.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Failures name the call's fields.
static void PrintTo(const SRollCall& call, std::ostream* out) {
    *out << '{' << '"' << call.m_strItem << "\" " << call.m_nHigh << " x" << call.m_nCount
         << (call.m_bLowestWins ? " lowest" : "") << (call.m_bReroll ? " reroll" : "") << " tier \""
         << call.m_strTier << "\" " << call.m_nTierOrder << '}';
}

namespace {

// The vectors are compared in order, so calls must come back in the order the message names them.
// Of a range such as 0-333 only the upper bound is expected.
TEST(RollCall, EveryCallFormNamesTheItemAndTheRangesTop) {
    struct SCase {
        std::string m_strMessage;
        std::vector<SRollCall> m_calls;
    };
    // Without a separator the number may follow its item or precede it, and both readings must
    // pair 333 with the cloak and 321 with the greaves. The accented name is given as single bytes
    // above 0x7F; its plain e is written \x65 because a hex escape takes in every hex digit after
    // it, so a bare e would become part of \xE9.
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
    // The ten-digit number still fits a signed 32-bit integer, so an overflow check alone would
    // not turn it away.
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

SRollCall Copies(std::string strItem, std::int32_t nHigh, std::int32_t nCount) {
    return {.m_strItem = std::move(strItem), .m_nHigh = nHigh, .m_nCount = nCount};
}

SRollCall Reroll(std::string strItem, std::int32_t nHigh) {
    return {.m_strItem = std::move(strItem), .m_nHigh = nHigh, .m_bReroll = true};
}

SRollCall Tier(std::string strItem, std::int32_t nHigh, std::string strTier,
               std::int32_t nTierOrder) {
    return {.m_strItem = std::move(strItem),
            .m_nHigh = nHigh,
            .m_strTier = std::move(strTier),
            .m_nTierOrder = nTierOrder};
}

// Copies: each form gives the count, and its words are neither item nor bound.
TEST(RollCall, EveryCopiesFormCountsTheCopies) {
    ExpectCalls({
        {"Kavruul`s Mystic Pouch (2) 222", {Copies("Kavruul`s Mystic Pouch", 222, 2)}},
        {"Cloak of Flames x2 333", {Copies("Cloak of Flames", 333, 2)}},
        {"Cloak of Flames X3 333", {Copies("Cloak of Flames", 333, 3)}},
        {"2x Cloak of Flames 333", {Copies("Cloak of Flames", 333, 2)}},
        {"Cloak of Flames x11 roll 333", {Copies("Cloak of Flames", 333, 11)}},
        {"Cloak of Flames (x2) 333", {Copies("Cloak of Flames", 333, 2)}},
        {"Cloak of Flames x 2 333", {Copies("Cloak of Flames", 333, 2)}},
        {"2 x Cloak of Flames 333", {Copies("Cloak of Flames", 333, 2)}},
        {"Top 2 Cloak of Flames 333", {Copies("Cloak of Flames", 333, 2)}},
        {"roll 333 for Cloak of Flames top 2 win", {Copies("Cloak of Flames", 333, 2)}},
        {"Cloak of Flames 333 TOP 3 WINS", {Copies("Cloak of Flames", 333, 3)}},
        // A part of rules alone is the call's before it.
        {"Cloak of Flames x2 roll 333, top 2 win", {Copies("Cloak of Flames", 333, 2)}},
        {"Cloak of Flames 333, top 2 wins", {Copies("Cloak of Flames", 333, 2)}},
        {"top 2 win, Cloak of Flames 333", {Copies("Cloak of Flames", 333, 2)}},
        // A count belongs to the call whose words hold it.
        {"Cloak of Flames x2 333 Mithril Greaves 321",
         {Copies("Cloak of Flames", 333, 2), {"Mithril Greaves", 321}}},
        {"Cloak of Flames 333, Mithril Greaves x3 321",
         {{"Cloak of Flames", 333}, Copies("Mithril Greaves", 321, 3)}},
        // Not a count: out of range, or inside a word.
        {"Cloak of Flames x0 333", {{"Cloak of Flames x0", 333}}},
        {"Cloak of Flames x100 333", {{"Cloak of Flames x100", 333}}},
        {"Xaxx's Cloak 333", {{"Xaxx's Cloak", 333}}},
        {"Stop 2 Cloak 333", {{"Stop", 2}, {"Cloak", 333}}},
    });
}

// "top 2" is no bound: a message with only copies calls nothing.
TEST(RollCall, CopiesWordsAloneCallNothing) {
    ExpectCalls({
        {"top 2 win", {}},
        {"Cloak of Flames top 2", {}},
        {"Cloak of Flames x2", {}},
        {"top 2, lowest wins, reroll", {}},
    });
}

TEST(RollCall, EveryLowestWinsFormTurnsTheRanking) {
    const SRollCall lowest{.m_strItem = "Cloak of Flames", .m_nHigh = 333, .m_bLowestWins = true};
    ExpectCalls({
        {"Cloak of Flames 333 lowest wins", {lowest}},
        {"Cloak of Flames 333 Low Roll Wins", {lowest}},
        {"LOWEST ROLL WINS roll 333 for Cloak of Flames", {lowest}},
        {"Cloak of Flames 333, lowest wins", {lowest}},
        {"Cloak of Flames 333 - lowest roll win", {lowest}},
        {"Cloak of Flames 333, lowest wins, Mithril Greaves 321",
         {lowest, {"Mithril Greaves", 321}}},
        // Highest wins unless the call says otherwise.
        {"Cloak of Flames 333, lowest bidder gets spanked", {{"Cloak of Flames", 333}}},
        {"Lowest Wins Cloak 333", {{.m_strItem = "Cloak", .m_nHigh = 333, .m_bLowestWins = true}}},
    });
}

TEST(RollCall, EveryRerollFormMarksARollOff) {
    ExpectCalls({
        {"tie Quillan Morwen, reroll 321", {Reroll("", 321)}},
        {"tie Quillan Morwen reroll 321", {Reroll("", 321)}},
        {"Tie between Quillan and Morwen 321", {Reroll("", 321)}},
        {"re-roll 321", {Reroll("", 321)}},
        {"REROLL 321 for Cloak of Flames", {Reroll("Cloak of Flames", 321)}},
        {"tie Quillan Morwen reroll 321 Cloak of Flames", {Reroll("Cloak of Flames", 321)}},
        {"Cloak of Flames tie, reroll 333", {Reroll("", 333)}},
        {"Cloak of Flames tie 333", {Reroll("Cloak of Flames", 333)}},
        {"Cloak of Flames 333, reroll", {Reroll("Cloak of Flames", 333)}},
        // A word holding the letters, or a name's "Tie", is none.
        {"Cloak of the Tie 333", {{"Cloak of the Tie", 333}}},
        {"Tiedown Sash 333", {{"Tiedown Sash", 333}}},
        {"Rerolled Cloak 333", {{"Rerolled Cloak", 333}}},
        // Without a re-roll's words, a bound without an item calls nothing.
        {"Quillan Morwen, 321", {}},
    });
}

// One item called with several ranges: each range is a tier, in the call's order.
TEST(RollCall, EveryTierFormCallsTheOneItem) {
    ExpectCalls({
        {"Cloak of Flames - mains /ran 1000, alts /ran 500",
         {Tier("Cloak of Flames", 1000, "mains", 0), Tier("Cloak of Flames", 500, "alts", 1)}},
        {"Helmet of Shadow 311 pick, 322 upgrade, 333 alt",
         {Tier("Helmet of Shadow", 311, "pick", 0), Tier("Helmet of Shadow", 322, "upgrade", 1),
          Tier("Helmet of Shadow", 333, "alt", 2)}},
        {"Sword 1000 main 500 alt", {Tier("Sword", 1000, "main", 0), Tier("Sword", 500, "alt", 1)}},
        {"Cloak 100 need 50 greed", {Tier("Cloak", 100, "need", 0), Tier("Cloak", 50, "greed", 1)}},
        {"Cloak need 100 greed 50", {Tier("Cloak", 100, "need", 0), Tier("Cloak", 50, "greed", 1)}},
        {"Cloak of Flames need 333, greed 222",
         {Tier("Cloak of Flames", 333, "need", 0), Tier("Cloak of Flames", 222, "greed", 1)}},
        {"Cloak of Flames 1000 Mains; 500 Alts; 250 Boxes",
         {Tier("Cloak of Flames", 1000, "Mains", 0), Tier("Cloak of Flames", 500, "Alts", 1),
          Tier("Cloak of Flames", 250, "Boxes", 2)}},
        {"Cloak of Flames (mains) 1000, (alts) 500",
         {Tier("Cloak of Flames", 1000, "mains", 0), Tier("Cloak of Flames", 500, "alts", 1)}},
        {"Cloak of Flames - mains only /ran 1000, main box /ran 500",
         {Tier("Cloak of Flames", 1000, "mains", 0), Tier("Cloak of Flames", 500, "main box", 1)}},
        {"Cloak of Flames mains 1000 alts 500",
         {Tier("Cloak of Flames", 1000, "mains", 0), Tier("Cloak of Flames", 500, "alts", 1)}},
        {"Ember Ring 100 MS 50 OS",
         {Tier("Ember Ring", 100, "MS", 0), Tier("Ember Ring", 50, "OS", 1)}},
        {"Cloak of Flames /ran 1000 main, /ran 500 alt",
         {Tier("Cloak of Flames", 1000, "main", 0), Tier("Cloak of Flames", 500, "alt", 1)}},
        // The item's first range without a label is its first tier, unnamed.
        {"Helmet of Shadow 311, 322 upgrade",
         {Tier("Helmet of Shadow", 311, "", 0), Tier("Helmet of Shadow", 322, "upgrade", 1)}},
        // A label before its bound, as the item's text is.
        {"Sword 1000 main 500", {Tier("Sword", 1000, "", 0), Tier("Sword", 500, "main", 1)}},
        // A tier's word in the name after "of" or "the" is the name's.
        {"Ring of the Main 1000, alts 500",
         {Tier("Ring of the Main", 1000, "", 0), Tier("Ring of the Main", 500, "alts", 1)}},
        // A new item ends the tiers of the one before.
        {"Sword 1000 main 500 alt, Mithril Greaves 321",
         {Tier("Sword", 1000, "main", 0), Tier("Sword", 500, "alt", 1), {"Mithril Greaves", 321}}},
        {"Mithril Greaves 321, Cloak of Flames - mains /ran 1000, alts /ran 500",
         {{"Mithril Greaves", 321},
          Tier("Cloak of Flames", 1000, "mains", 0),
          Tier("Cloak of Flames", 500, "alts", 1)}},
    });
}

// An item's tiers are one award: they share its copies and lowest wins.
TEST(RollCall, AnItemsTiersShareItsRules) {
    SRollCall mains = Tier("Cloak of Flames", 1000, "mains", 0);
    SRollCall alts = Tier("Cloak of Flames", 500, "alts", 1);
    mains.m_nCount = alts.m_nCount = 2;
    SRollCall lowMains = Tier("Cloak of Flames", 1000, "mains", 0);
    SRollCall lowAlts = Tier("Cloak of Flames", 500, "alts", 1);
    lowMains.m_bLowestWins = lowAlts.m_bLowestWins = true;
    ExpectCalls({
        {"Cloak of Flames x2 - mains /ran 1000, alts /ran 500", {mains, alts}},
        {"Cloak of Flames - mains /ran 1000, alts /ran 500, top 2 win", {mains, alts}},
        {"Cloak of Flames - mains /ran 1000, alts /ran 500, lowest wins", {lowMains, lowAlts}},
    });
}

// A label with one range is a remark, and words beside tier words are an item.
TEST(RollCall, ALabelIsATierOnlyBesideAnotherTier) {
    ExpectCalls({
        {"Cloak of Flames - alts /ran 500", {{"Cloak of Flames", 500}}},
        {"Helmet of Shadow 311 pick", {{"Helmet of Shadow", 311}}},
        {"Cloak of Flames 333 need", {{"Cloak of Flames", 333}}},
        {"alts /ran 500", {{"alts", 500}}},
        {"Cloak of Flames 1000, Main Gauche 500",
         {{"Cloak of Flames", 1000}, {"Main Gauche", 500}}},
        {"Cloak of Flames 1000, Box of Abu-Kar 500",
         {{"Cloak of Flames", 1000}, {"Box of Abu-Kar", 500}}},
    });
}

TEST(ItemName, SameWithoutCaseCountOrArticle) {
    struct SCase {
        const char* m_a;
        const char* m_b;
        bool m_bSame;
    };
    // Counts may hold a thousands comma, and articles match in either case. Two empty names do not
    // match, yet "A" and "a" do, so an article with nothing after it cannot simply be stripped
    // down to an empty name.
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
        // Both argument orders are checked, because a count or article may stand on either side
        // and must not change the answer.
        EXPECT_EQ(SameItem(testCase.m_a, testCase.m_b), testCase.m_bSame)
            << testCase.m_a << " / " << testCase.m_b;
        EXPECT_EQ(SameItem(testCase.m_b, testCase.m_a), testCase.m_bSame)
            << testCase.m_b << " / " << testCase.m_a;
    }
}

} // namespace
