// The example raid night (examples/awards-night.log) read line by line into
// its awards: every status, calls in several forms, a call typed as a tell,
// two ranges rolled at once.
#include "night/award.h"
#include "night/raid_characters.h"
#include "recording_sink.h"
#include "writers/award_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Compares the whole printed table, so a change in the scan, in the awards or in the column layout
// shows up here. Between them the seven rows have the statuses looted, tie, looted_by_other,
// not_looted and unnamed.
TEST(AwardNight, TheExampleNightGivesEveryStatus) {
    CRecordingSink night;
    // The sink holds both the request and what the scan reports, so the request has to be filled
    // in before Scan runs.
    night.m_request.m_logPath = BRINDLE_EXAMPLES_DIR "/awards-night.log";
    night.m_request.m_reports.m_bCurrentForms = true;
    night.m_request.m_bAwards = true;
    night.Scan();
    // The scan reports trouble through the sink and not by a return value, so a log that cannot be
    // read would otherwise look like a night with no awards. Stopping here gives the file's name
    // instead of a long table difference.
    ASSERT_EQ(std::count(night.m_calls.begin(), night.m_calls.end(), "error"), 0)
        << "examples/awards-night.log";
    // Neighbouring literals join into one line and a comma ends it, so a comma lost here would
    // merge two rows. The columns are as wide as their widest cell: "Quillan, Morwen" has 15
    // characters and so makes the winner column 15 wide. A longer name in the log moves the
    // columns after it in the other rows too.
    EXPECT_EQ(AwardTableLines(night.Awards()),
              (std::vector<std::string>{
                  "Time                      Item             Range  Winner           Roll  "
                  "Runner-up   Looted By  Status",
                  "------------------------  ---------------  -----  ---------------  ----  "
                  "----------  ---------  ---------------",
                  "Fri Mar 20 21:10:05 2026  Cloak of Flames  0-333  Elyssa           301   Tashen "
                  "214  Elyssa     looted",
                  "Fri Mar 20 21:12:00 2026  Mithril Greaves  0-321  Quillan, Morwen  290          "
                  "                tie",
                  "Fri Mar 20 21:12:00 2026  Ember Ring       0-250  Elyssa           190   Tashen "
                  "77   Tashen     looted_by_other",
                  "Fri Mar 20 21:14:00 2026  Fungi Tunic      0-500  Tashen           455   Nasti "
                  "402              not_looted",
                  "Fri Mar 20 21:16:00 2026  Rusty Dagger     0-100  Nasti            88    Morwen "
                  "61   Nasti      looted",
                  "Fri Mar 20 21:20:00 2026                   0-50   Quillan          44           "
                  "                unnamed",
                  "Fri Mar 20 21:22:10 2026  Velium Shard     0-75   Morwen           70    Elyssa "
                  "12   Elyssa     looted_by_other",
              }));
    // What named each item: the player's raid call, a call of two items (the
    // tie and the given ring), a channel call after a tell, the greed win.
    std::string namedBy;
    // The table does not show what an award's item name came from, so it is gathered here, one
    // word and a comma for each award in table order.
    for (const SAward& award : night.Awards()) {
        namedBy += std::string(AwardNamedByName(award.m_namedBy)) + ",";
    }
    // The two commas in a row are the sixth award, which has no item and so nothing that named it.
    // Rusty Dagger, the fifth, got its name from the hand-out line.
    EXPECT_EQ(namedBy, "call,call,call,call,hand_out,,call,");
}

TEST(AwardNight, TheRulesNightGivesEveryRule) {
    // Opened as binary, so the parser gets the bytes of the file with their line ends as they are
    // on every platform.
    std::ifstream list(BRINDLE_EXAMPLES_DIR "/raid-characters.txt", std::ios::binary);
    const std::string listText{std::istreambuf_iterator<char>(list), {}};
    CRecordingSink night;
    std::string error;
    // The list goes straight into the request, which has to happen before the scan: without it
    // Elybank would be another player and the first pouch would not be looted for Elyssa. A list
    // that does not parse stops the test with the parser's own message.
    ASSERT_TRUE(ParseRaidCharacters(listText, night.m_request.m_characters, error)) << error;
    night.m_request.m_logPath = BRINDLE_EXAMPLES_DIR "/rules-night.log";
    night.m_request.m_reports.m_bCurrentForms = true;
    night.m_request.m_bAwards = true;
    night.Scan();
    // The indented lines are notes on the award above them. On the cloak Morwen's 120 beats
    // Tashen's 480 because mains come before alts, and Nasti's 3000 was rolled on a range that was
    // not called. The pouch has two rows for two copies: Quillan, at 150, is runner-up to Elyssa's
    // 200 and wins the second copy himself, with Tashen's 5 next. On the shield the lowest roll
    // wins, so Nasti's 12 stands before Tashen's 500.
    EXPECT_EQ(
        AwardTableLines(night.Awards()),
        (std::vector<std::string>{
            "Time                      Item                      Range   Winner   Roll  "
            "Runner-up    Looted By  Status",
            "------------------------  ------------------------  ------  -------  ----  "
            "-----------  ---------  ---------------",
            "Sat Mar 21 20:00:05 2026  Cloak of Flames           0-1000  Morwen   120         "
            "       Morwen     looted",
            "    tier mains (of mains, alts); declared Morwen",
            "    not counted: Tashen 480 (0-500, lower tier), Nasti 3000 (0-3333, wrong range)",
            "Sat Mar 21 20:02:05 2026  Kavruul`s Mystic Pouch    0-222   Elyssa   200   "
            "Quillan 150  Elybank    looted",
            "    looted for Elyssa",
            "Sat Mar 21 20:02:05 2026  Kavruul`s Mystic Pouch    0-222   Quillan  150   "
            "Tashen 5     Quillan    looted",
            "Sat Mar 21 20:04:05 2026  Shield of the Immaculate  0-777   Nasti    12    "
            "Tashen 500   Aldryn     looted_by_other",
            "    lowest wins",
            "Sat Mar 21 20:06:05 2026  Mithril Greaves           0-321   Morwen   301   "
            "Quillan 44   Morwen     looted",
            "    settled by a re-roll",
        }));
    // The tiers' and the wrong range's rolls on the cloak, the raid's word,
    // the bank's loot, the emote's unconfirmed hand-out, the re-roll.
    const std::vector<SAward>& awards = night.Awards();
    // The checks below reach for awards by index up to 4, so a different number has to end the
    // test here.
    ASSERT_EQ(awards.size(), 5u);
    std::string notCounted;
    // The table prints the reasons in words for people; these are the names that the program
    // itself gives them, in the order in which the award lists the rolls.
    for (const SNotCounted& roll : awards[0].m_notCounted) {
        notCounted += roll.m_strName + " " + std::string(NotCountedName(roll.m_why)) + ",";
    }
    EXPECT_EQ(notCounted, "Tashen lower_tier,Nasti wrong_range,");
    EXPECT_EQ(awards[0].m_strTier, "mains");
    EXPECT_EQ(awards[0].m_strDeclared, "Morwen");
    EXPECT_EQ(awards[1].m_strLootedFor, "Elyssa");
    // The two pouches share set, item and range, so the copy number is what tells the second from
    // the first.
    EXPECT_EQ(awards[2].m_nCopy, 2);
    // The shield's row and its note look the same whether the hand-out was confirmed or not, so
    // the flag is checked on the award itself.
    EXPECT_FALSE(awards[3].m_bConfirmed);
    EXPECT_TRUE(awards[4].m_bSettledByReroll);
}

} // namespace
