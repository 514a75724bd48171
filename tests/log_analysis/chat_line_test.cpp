// Chat lines cut into channel, speaker and message, in every form the game
// writes a player's words, and the lines that only look like chat.
#include "recognition/chat_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ChatLine, EveryChannelInOthersAndOwnForms) {
    struct SCase {
        std::string m_strText;
        SChatLine m_expected;
    };
    using enum EChatChannel;
    const SCase cases[] = {
        {"Elyssa tells the raid,  'Cloak of Flames 333'",
         {Raid, "Elyssa", "", "Cloak of Flames 333"}},
        {"Elyssa tells the raid, 'one blank'", {Raid, "Elyssa", "", "one blank"}},
        {"Tashen tells the group, 'inc'", {Group, "Tashen", "", "inc"}},
        {"Tashen tells the guild, 'grats'", {Guild, "Tashen", "", "grats"}},
        {"Tashen says, 'hail'", {Say, "Tashen", "", "hail"}},
        {"Tashen shouts, 'train to zone'", {Shout, "Tashen", "", "train to zone"}},
        {"Tashen says out of character, 'lfg'", {OutOfCharacter, "Tashen", "", "lfg"}},
        {"Tashen auctions, 'WTS Rusty Dagger'", {Auction, "Tashen", "", "WTS Rusty Dagger"}},
        {"Tashen tells General:2, 'hi all'", {Channel, "Tashen", "General:2", "hi all"}},
        {"Tashen tells you, 'Cloak 333'", {Tell, "Tashen", "", "Cloak 333"}},
        {"You tell your raid, 'Mithril Greaves 321'", {Raid, "You", "", "Mithril Greaves 321"}},
        {"You tell your party, 'inc'", {Group, "You", "", "inc"}},
        {"You say to your guild, 'grats'", {Guild, "You", "", "grats"}},
        {"You say, 'hail'", {Say, "You", "", "hail"}},
        {"You shout, 'train'", {Shout, "You", "", "train"}},
        {"You say out of character, 'lfg'", {OutOfCharacter, "You", "", "lfg"}},
        {"You auction, 'WTB'", {Auction, "You", "", "WTB"}},
        {"You tell General:2, 'hi'", {Channel, "You", "General:2", "hi"}},
        {"You told Tashen, 'thanks'", {Tell, "You", "Tashen", "thanks"}},
        // The message runs to the last quote, quotes inside and all.
        {"Tashen says, 'it's Tashen's, 'mine''", {Say, "Tashen", "", "it's Tashen's, 'mine'"}},
        {"Tashen says, ''", {Say, "Tashen", "", ""}},
    };
    for (const SCase& testCase : cases) {
        EXPECT_EQ(CutChatLine(testCase.m_strText), testCase.m_expected) << testCase.m_strText;
    }
}

TEST(ChatLine, TextThatIsNoPlayersChat) {
    const char* const texts[] = {
        "Lann says 'Guarding you Master.'",          // a pet's words: no comma
        "Crusader Golia says, 'Hiss..'",             // a speaker of two words
        "Tashen says, 'cut short",                   // no closing quote
        "Tashen says, 'ends' and more",              // text after the quote
        "Tashen says,'no blank'",                    // no blank before the quote
        "Tashen says,   'three blanks'",             // more blanks than raid chat's
        "Tashen tells General, 'no channel number'", // a channel is NAME:N
        "Tashen tells General:x, 'no number'",
        "You told , 'nobody'",
        "--Tashen has looted a Cloak of Flames.--",
        "**A Magic Die is rolled by Tashen.",
        "",
        "Tashen",
    };
    for (const char* text : texts) {
        EXPECT_EQ(CutChatLine(text), std::nullopt) << text;
    }
}

} // namespace
