// The awards in every format: table, tab copy, CSV, JSON, raid chat, Discord.
#include "writers/award_csv.h"
#include "writers/award_discord.h"
#include "writers/award_json.h"
#include "writers/award_raid_chat.h"
#include "writers/award_tab_copy.h"
#include "writers/award_table.h"

#include "sample_awards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The plain case the writers are measured by: Elyssa's 301 on 0-333, with Tashen's 214 as
// runner-up and the item looted by its winner.
SAward Looted() {
    return LootedCloak(1, "[Fri Mar 20 21:10:05 2026]");
}

// Two winners share the 290, and there is no runner-up and no looter. The low end is left at its
// default, which the writers print as 0.
SAward Tie() {
    SAward award;
    award.m_nId = 2;
    award.m_strSet = "[Fri Mar 20 21:12:00 2026]";
    award.m_nHigh = 321;
    award.m_winners = {"Morwen", "Quillan"};
    award.m_nRoll = 290;
    award.m_strItem = "Mithril Greaves";
    award.m_namedBy = EAwardNamedBy::Call;
    award.m_status = EAwardStatus::Tie;
    return award;
}

// Item, naming and status are left at their defaults, which is what the writers show as "unnamed".
// The winner's name holds the single byte EB, so each format shows whether it converts names or
// passes them through.
SAward Unnamed() {
    SAward award;
    award.m_nId = 3;
    award.m_strSet = "[Fri Mar 20 21:20:00 2026]";
    award.m_nLow = 1;
    award.m_nHigh = 100;
    award.m_winners = {"Z\xEBlda"};
    award.m_nRoll = 88;
    return award;
}

TEST(AwardWriters, JsonRecordsAreShapedExactly) {
    EXPECT_EQ(
        AwardJson(Looted()),
        R"({"type":"award","id":1,"set":"[Fri Mar 20 21:10:05 2026]","item":"Cloak of Flames",)"
        R"("named_by":"call","low":0,"high":333,"winners":["Elyssa"],"roll":301,)"
        R"("runner_up":{"name":"Tashen","roll":214},"status":"looted","looted_by":"Elyssa","looted_for":"","confirmed":true,"night":1,"wins_tonight":0,"lowest_wins":false,"copy":1,"copies":1,"settled_by":"","tier":"","tiers":[],"declared":"","flags":[],"not_counted":[]})"
        "\n");
    // The byte EB must come out as the UTF-8 pair C3 AB. The expected text is split around that
    // pair because escapes are not read inside a raw string. A missing runner-up is null, not an
    // object with empty fields.
    EXPECT_EQ(
        AwardJson(Unnamed()),
        R"({"type":"award","id":3,"set":"[Fri Mar 20 21:20:00 2026]","item":"",)"
        R"("named_by":"","low":1,"high":100,"winners":["Z)"
        "\xC3\xAB"
        R"(lda"],"roll":88,"runner_up":null,"status":"unnamed","looted_by":"","looted_for":"","confirmed":true,"night":1,"wins_tonight":0,"lowest_wins":false,"copy":1,"copies":1,"settled_by":"","tier":"","tiers":[],"declared":"","flags":[],"not_counted":[]})"
        "\n");
}

TEST(AwardWriters, TableAlignsEveryColumn) {
    // A column is as wide as its widest cell or heading: "Morwen, Quillan" has 15 characters, so
    // "Elyssa" is padded to 15 as well. The brackets around the time are dropped, and the tie's
    // empty cells still take up their width.
    EXPECT_EQ(AwardTableLines({Looted(), Tie()}),
              (std::vector<std::string>{
                  "Time                      Item             Range  Winner           Roll  "
                  "Runner-up   Looted By  Status",
                  "------------------------  ---------------  -----  ---------------  ----  "
                  "----------  ---------  ------",
                  "Fri Mar 20 21:10:05 2026  Cloak of Flames  0-333  Elyssa           301   "
                  "Tashen 214  Elyssa     looted",
                  "Fri Mar 20 21:12:00 2026  Mithril Greaves  0-321  Morwen, Quillan  290   "
                  "                       tie",
              }));
}

TEST(AwardWriters, TableSaysAnAwardsRulesAndRollsNotCountedUnderItsLine) {
    // The declared name is compared without regard to case, so "elyssa" draws no remark, while
    // "Tashen" draws two, being neither the roll's winner nor the looter.
    const struct {
        const char* m_name;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*m_rule)(SAward& award);
        std::vector<std::string> m_under; // the lines under the award's
    } cases[] = {
        {"the raid's word on the roll's winner",
         [](SAward& a) { a.m_strDeclared = "elyssa"; },
         {"    declared elyssa"}},
        {"the raid's word on another, who did not loot either",
         [](SAward& a) { a.m_strDeclared = "Tashen"; },
         {"    declared Tashen: the raid declared another winner, the looter is not the declared "
          "winner"}},
        {"every rule at once",
         [](SAward& a) {
             // All the notes of one award share a single line, joined by semicolons. The looter
             // becomes Elybank, yet the line says only for whom the item was looted and gives no
             // warning of another taker.
             a.m_strTier = "upgrade";
             a.m_tiers = {"upgrade", "alt"};
             a.m_bLowestWins = true;
             a.m_bSettledByReroll = true;
             a.m_strLootedFor = "Elyssa";
             a.m_strLootedBy = "Elybank";
         },
         {"    tier upgrade (of upgrade, alt); lowest wins; settled by a re-roll; looted for "
          "Elyssa"}},
        {"each reason a roll does not count",
         [](SAward& a) {
             // The fields are name, roll, low, high and reason, so the first entry prints as
             // "Nasti 3000 (0-3333, wrong range)".
             a.m_notCounted = {{"Nasti", 3000, 0, 3333, ENotCounted::WrongRange},
                               {"Tashen", 330, 0, 333, ENotCounted::Late},
                               {"Elybank", 320, 0, 333, ENotCounted::Repeat},
                               {"Quillan", 480, 1, 500, ENotCounted::LowerTier}};
         },
         {"    not counted: Nasti 3000 (0-3333, wrong range), Tashen 330 (0-333, late), Elybank "
          "320 (0-333, repeat), Quillan 480 (1-500, lower tier)"}},
    };
    // Holds four lines: heading, rule, Elyssa's award and the tie. All but the third must come
    // back unchanged.
    const std::vector<std::string> plain = AwardTableLines({Looted(), Tie()});
    for (const auto& c : cases) {
        SAward ruled = Looted();
        c.m_rule(ruled);
        std::vector<std::string> expected = {plain[0], plain[1]};
        const std::vector<std::string> lines = AwardTableLines({ruled, Tie()});
        ASSERT_GE(lines.size(), 3u) << c.m_name;
        expected.push_back(lines[2]); // its own line, whose cells the rule may change
        expected.insert(expected.end(), c.m_under.begin(), c.m_under.end());
        // The tie's line shows that notes do not widen the columns. The changed looter does not
        // either: "Elybank" has 7 characters, fewer than the 9 of the heading "Looted By".
        expected.push_back(plain[3]);
        EXPECT_EQ(lines, expected) << c.m_name;
    }
}

TEST(AwardWriters, TabCopyHasAHeaderRow) {
    // Empty cells keep their tabs, so the unnamed award still lines up with the heading. The
    // name's byte EB is passed through as it is, unlike in JSON and CSV.
    EXPECT_EQ(AwardTabRows({Looted(), Unnamed()}),
              (std::vector<std::string>{
                  "Time\tItem\tRange\tWinner\tRoll\tRunner-up\tLooted By\tStatus",
                  "Fri Mar 20 21:10:05 2026\tCloak of Flames\t0-333\tElyssa\t301\tTashen "
                  "214\tElyssa\tlooted",
                  "Fri Mar 20 21:20:00 2026\t\t1-100\tZ\xEBlda\t88\t\t\tunnamed",
              }));
}

TEST(AwardWriters, CsvQuotesAndMapsTheNamesBytes) {
    // The heading opens with the UTF-8 byte order mark, which tells a spreadsheet how to read the
    // names, and lines end in CR LF.
    EXPECT_EQ(AwardCsvHead(), "\xEF\xBB\xBFid,set,item,named_by,low,high,winners,roll,runner_up,"
                              "runner_up_roll,status,looted_by,looted_for,confirmed,night,"
                              "wins_tonight,copy,copies,lowest_wins,settled_by,tier,declared,flags,"
                              "not_counted\r\n");
    EXPECT_EQ(AwardCsvRow(Looted()),
              "1,[Fri Mar 20 21:10:05 2026],Cloak of Flames,call,0,333,"
              "Elyssa,301,Tashen,214,looted,Elyssa,,true,1,0,1,1,false,,,,,\r\n");
    // Two winners are joined by a comma, so that cell needs quotes to remain one column. Both
    // runner-up cells stay empty instead of showing a roll of 0.
    EXPECT_EQ(AwardCsvRow(Tie()), "2,[Fri Mar 20 21:12:00 2026],Mithril Greaves,call,0,321,"
                                  "\"Morwen, Quillan\",290,,,tie,,,true,1,0,1,1,false,,,,,\r\n");
    EXPECT_EQ(AwardCsvRow(Unnamed()),
              "3,[Fri Mar 20 21:20:00 "
              "2026],,,1,100,Z\xC3\xABlda,88,,,unnamed,,,true,1,0,1,1,false,,,,,\r\n");
}

TEST(AwardWriters, RaidChatShortensTheItemNeverTheResult) {
    SAward longItem = Tie();
    longItem.m_strItem = std::string(400, 'x');
    const std::vector<std::string> lines =
        AwardRaidChatLines({Looted(), Tie(), Unnamed(), longItem});
    // Stops the test if a line is missing, since the checks below index up to lines[3].
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Cloak of Flames: Elyssa 301 (0-333)");
    EXPECT_EQ(lines[1], "Mithril Greaves: tie Morwen, Quillan 290 (0-321) - roll again");
    EXPECT_EQ(lines[2], "Z\xEBlda 88 (1-100)");
    // The 400-character item is cut just far enough for the line to fill the limit exactly; names,
    // roll and range after it stay whole.
    EXPECT_EQ(lines[3].size(), kRaidChatMostChars);
    EXPECT_TRUE(lines[3].ends_with("...: tie Morwen, Quillan 290 (0-321) - roll again"));
}

TEST(AwardWriters, DiscordSplitsANightIntoWholeMessages) {
    std::vector<SAward> night;
    for (int k = 0; k < 60; ++k) {
        SAward award = k % 2 == 0 ? Looted() : Tie();
        award.m_nId = k + 1;
        award.m_strItem += ' ';
        award.m_strItem += std::to_string(k);
        if (k % 7 == 0) {
            // Applies first to award 0, whose item is then the 17 characters of "Cloak of Flames
            // 0" and 80 y's. Shortened, it keeps the cell's width less 3 for the dots and 17 for
            // the name in y's, which is the run searched for in the first message.
            award.m_strItem.append(80, 'y'); // over the cell's width
        }
        night.push_back(award);
    }
    const std::vector<std::string> messages = AwardDiscordMessages(night);
    ASSERT_GT(messages.size(), 1u);
    std::size_t rows = 0;
    for (const std::string& message : messages) {
        EXPECT_LE(message.size(), kDiscordMostChars);
        // Each message carries its own code fence and heading, so a split never leaves rows
        // without their column names.
        EXPECT_TRUE(message.starts_with("```\nTime ")) << message;
        EXPECT_TRUE(message.ends_with("\n```")) << message;
        // Both samples fall on a Friday, so a line starting with "Fri " is an award's row; the
        // heading and the rule under it do not match. Searching on from at + 1 keeps the same row
        // from being found again.
        for (std::size_t at = message.find("\nFri "); at != std::string::npos;
             at = message.find("\nFri ", at + 1)) {
            ++rows;
        }
    }
    // A row dropped or repeated where one message ends and the next begins would change this
    // count.
    EXPECT_EQ(rows, night.size());
    // A shortened cell keeps the table aligned and ends in the cut mark.
    EXPECT_NE(messages[0].find(std::string(kDiscordMostCellWidth - 3 - 17, 'y') + "..."),
              std::string::npos);
    // A night without awards gives no message at all, not a heading with nothing under it.
    EXPECT_TRUE(AwardDiscordMessages({}).empty());
}

} // namespace
