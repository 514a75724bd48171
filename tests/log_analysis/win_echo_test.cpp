// A need or greed win and the winner's loot line that echoes it.
#include "recognition/win_echo.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Feeds short runs of hand-outs, wins built here and plain loot records, to a CWinEcho in log
// order and compares its answers one by one. IsEcho has to remember a win until a matching loot
// line claims it, so an answer depends on the calls before it.
SLootRecord Win(std::string looter, std::string item, ELootHow how = ELootHow::NeedRoll) {
    SLootRecord record{std::move(looter), std::move(item)};
    record.m_how = how;
    record.m_nRoll = 50;
    return record;
}

// The answers in m_echoes match m_handOuts by position; an empty time stands for a stamp that
// could not be read.
struct SEchoCase {
    const char* m_name;
    std::vector<std::pair<SLootRecord, std::optional<std::int64_t>>> m_handOuts;
    std::vector<bool> m_echoes;
};

TEST(WinEcho, ALootLineOfTheSameWinWithinAMinuteIsItsEcho) {
    const SLootRecord shieldwallLoots{"Shieldwall", "a Rusty Dagger"};
    // The loot line has an article, "a Rusty Dagger", that the win lacks, and must match all the
    // same. The minute includes its end: 160 - 100 = 60 seconds is an echo, 61 is not. An echo
    // uses up its win, so the second loot line at 101 is loot of its own.
    const SEchoCase cases[] = {
        {"same second",
         {{Win("Shieldwall", "Rusty Dagger"), 100}, {shieldwallLoots, 100}},
         {false, true}},
        {"greed win, a minute later",
         {{Win("Shieldwall", "Rusty Dagger", ELootHow::GreedRoll), 100}, {shieldwallLoots, 160}},
         {false, true}},
        {"more than a minute later",
         {{Win("Shieldwall", "Rusty Dagger"), 100}, {shieldwallLoots, 161}},
         {false, false}},
        {"another player",
         {{Win("Nasti", "Rusty Dagger"), 100}, {shieldwallLoots, 100}},
         {false, false}},
        {"another item",
         {{Win("Shieldwall", "Rusty Sword"), 100}, {shieldwallLoots, 100}},
         {false, false}},
        {"one win, one echo",
         {{Win("Shieldwall", "Rusty Dagger"), 100}, {shieldwallLoots, 100}, {shieldwallLoots, 101}},
         {false, true, false}},
        {"a given item is no echo",
         {{Win("Shieldwall", "Rusty Dagger"), 100},
          {Win("Shieldwall", "Rusty Dagger", ELootHow::Given), 100}},
         {false, false}},
        {"a stamp that cannot be read",
         {{Win("Shieldwall", "Rusty Dagger"), 100}, {shieldwallLoots, std::nullopt}},
         {false, false}},
        {"the loot line before the win",
         {{shieldwallLoots, 100}, {Win("Shieldwall", "Rusty Dagger"), 100}},
         {false, false}},
    };
    for (const SEchoCase& testCase : cases) {
        // A new object for each case, or a win left unclaimed at 100 could turn a later case's
        // loot line into an echo.
        CWinEcho echo;
        std::vector<bool> echoes;
        for (const auto& [record, stamp] : testCase.m_handOuts) {
            echoes.push_back(echo.IsEcho(record, stamp));
        }
        EXPECT_EQ(echoes, testCase.m_echoes) << testCase.m_name;
    }
}

} // namespace
