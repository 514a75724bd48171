// Awards a raid leader can trust: the log's own "You" is its character, and
// a hand-out that chat can write (an emote passing for a need win or a grab)
// never outweighs one that only the game writes.
#include "night_lines.h"
#include "recording_sink.h"
#include "scan_fixture.h"
#include "temp_folder.h"
#include "writers/award_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Elyssa wins the cloak over Aldryn; what follows is the case's.
std::string CloakNight(const std::string& after) {
    // The call, both rolls on 0-333 and the row of dashes all come before the text a case adds, so
    // a case's first line always meets a finished roll that Elyssa won with 301 against 214.
    return NightLine("10:00", "Morwen tells the raid,  'Cloak of Flames 333'") +
           TwoLineRoll("10:05", "Elyssa", 333, 301) + TwoLineRoll("10:06", "Aldryn", 333, 214) +
           NightLine("11:00", "---------------------------") + after;
}

// "STATUS|LOOTED_BY|confirmed or unconfirmed"
std::string Outcome(const SAward& award) {
    // Three facts go into one string, so a single comparison checks them together and a failure
    // prints them all, as in "looted_by_other|Aldryn|unconfirmed". An award nobody took leaves the
    // middle part empty.
    return std::string(AwardStatusName(award.m_status)) + "|" + award.m_strLootedBy + "|" +
           (award.m_bConfirmed ? "confirmed" : "unconfirmed");
}

// One string for each award, in the sink's order. Comparing the whole list with a one-element list
// also checks the count: a second award, or none at all, fails the case.
std::vector<std::string> Outcomes(const CRecordingSink& night) {
    std::vector<std::string> outcomes;
    for (const SAward& award : night.Awards()) {
        outcomes.push_back(Outcome(award));
    }
    return outcomes;
}

// The status is measured against the roll's winner, so the same hand-out reads "looted" for Elyssa
// and "looted_by_other" for Aldryn. Between two lines that chat could write, the one to the winner
// is kept, but it stays unconfirmed. Once a loot line between dashes is there, it decides the
// outcome, whether the emote stands before or after it.
TEST(AwardTrust, AHandOutChatCanWriteNeverOutweighsTheGamesOwn) {
    // Stamped 12:10 to fall after the 12:00 emotes and before the 12:20 one, so the same line
    // serves as the later hand-out in the first two cases and as the earlier one in the last.
    const std::string elyssaLoots = NightLine("12:10", "--Elyssa has looted a Cloak of Flames.--");
    const struct {
        const char* m_name;
        std::string m_after;
        std::string m_outcome;
    } cases[] = {
        {"an emote passing for a need win, then the real loot line",
         NightLine("12:00",
                   "Aldryn won the need roll on 1 item(s): Cloak of Flames with a roll of 999.") +
             elyssaLoots,
         "looted|Elyssa|confirmed"},
        {"an emote passing for a grab, then the real loot line",
         NightLine("12:00", "Aldryn grabbed a Cloak of Flames from a frozen chest .") + elyssaLoots,
         "looted|Elyssa|confirmed"},
        {"the emote alone: taken, says only a line chat can write",
         NightLine("12:00",
                   "Aldryn won the need roll on 1 item(s): Cloak of Flames with a roll of 999."),
         "looted_by_other|Aldryn|unconfirmed"},
        {"the emote to another, then one to the winner",
         NightLine("12:00", "Aldryn grabbed a Cloak of Flames from a frozen chest .") +
             NightLine("12:05",
                       "Elyssa won the greed roll on 1 item(s): Cloak of Flames with a roll of 9."),
         "looted|Elyssa|unconfirmed"},
        {"a real need win and the game's loot line that echoes it",
         NightLine("12:00",
                   "Elyssa won the need roll on 1 item(s): Cloak of Flames with a roll of 77.") +
             NightLine("12:00", "--Elyssa has looted a Cloak of Flames.--"),
         "looted|Elyssa|confirmed"},
        {"a real hand-out, then an emote that cannot take it over",
         elyssaLoots +
             NightLine(
                 "12:20",
                 "Aldryn won the need roll on 1 item(s): Cloak of Flames with a roll of 999."),
         "looted|Elyssa|confirmed"},
    };
    for (const auto& c : cases) {
        // The setting for the log's line forms must not change who holds the item, so one expected
        // outcome serves both passes.
        for (const bool bCurrentForms : {true, false}) {
            const auto night = ScanContent(CloakNight(c.m_after), [&](CRecordingSink& sink) {
                sink.m_request.m_reports.m_bCurrentForms = bCurrentForms;
                sink.m_request.m_bAwards = true;
            });
            EXPECT_EQ(Outcomes(*night), std::vector<std::string>{c.m_outcome})
                << c.m_name << (bCurrentForms ? ", current servers' lines" : ", classic lines");
        }
    }
}

// Torvahk wins 301 to 214, but the loot line says only "You". Whether the award counts as looted
// by its winner therefore depends wholly on which name "You" is given.
TEST(AwardTrust, TheLogsOwnYouIsItsCharacter) {
    const std::string night =
        NightLine("10:00", "Morwen tells the raid,  'Cloak of the Black Wind 333'") +
        TwoLineRoll("10:05", "Torvahk", 333, 301) + TwoLineRoll("10:06", "Aldryn", 333, 214) +
        NightLine("11:00", "---------------------------") +
        NightLine("12:00", "--You have looted a Cloak of the Black Wind.--");
    // The log's file name is an input here, so the night has to be a file under a chosen name
    // rather than bare content. The folder is declared outside the loop so that it outlives the
    // scans that read from it.
    const CTempFolder folder;
    const struct {
        const char* m_name;
        const char* m_logName;
        // Empty means that no character is given; the name must then come from the log's file
        // name, or "You" stays as it is.
        const char* m_character;
        std::string m_outcome;
    } cases[] = {
        {"the character the log's name gives", "eqlog_Torvahk_pq.proj.txt", "",
         "looted|Torvahk|confirmed"},
        {"the character given for a log of another name", "raid.txt", "Torvahk",
         "looted|Torvahk|confirmed"},
        {"a log of another name keeps You", "raid.txt", "", "looted_by_other|You|confirmed"},
    };
    for (const auto& c : cases) {
        CRecordingSink sink;
        sink.m_request.m_logPath = folder.File(c.m_logName, std::chrono::seconds(0), night);
        sink.m_request.m_reports.m_bCurrentForms = true;
        sink.m_request.m_bAwards = true;
        sink.m_request.m_strCharacter = c.m_character;
        sink.Scan();
        // In the last case "You" does not equal "Torvahk", so the award reads looted_by_other. It
        // is still confirmed, because the doubt is about the name and not about the line.
        EXPECT_EQ(Outcomes(sink), std::vector<std::string>{c.m_outcome}) << c.m_name;
        // The expected text is the same in all three cases: giving "You" a name changes the
        // award's looter and leaves the loot pane alone.
        EXPECT_EQ(sink.m_strLootPane, "Cloak of the Black Wind - You\r\n")
            << c.m_name << ": the pane keeps the log's own words";
    }
}

TEST(AwardTrust, EveryRangeKeepsItsCallOnATimer) {
    // Two items called at once close apart, each on its own 45 s timer; the
    // next item is called after both.
    const std::string night =
        NightLine("10:00", "Morwen tells the raid,  'Cloak of Flames 333, Mithril Greaves 321'") +
        TwoLineRoll("10:05", "Elyssa", 333, 301) + TwoLineRoll("10:06", "Tashen", 321, 100) +
        TwoLineRoll("10:20", "Aldryn", 333, 214) + TwoLineRoll("10:40", "Quillan", 321, 200) +
        NightLine("12:00", "Morwen tells the raid,  'Boots of Flight 333'") +
        TwoLineRoll("12:05", "Vonda", 333, 50) + NightLine("14:00", "---------------------------");
    // The second roll of each range falls inside its 45 seconds: 10:20 is 15 s after 10:05, and
    // 10:40 is 34 s after 10:06. Vonda's roll at 12:05 comes 105 s after the last one on 333, so
    // it opens a new set and her 50 is not measured against Elyssa's 301.
    const auto scanned = ScanContent(night, [](CRecordingSink& sink) {
        sink.m_request.m_reports.m_bCurrentForms = true;
        sink.m_request.m_reports.m_closeRollSets = SCloseOnTimer{45};
        sink.m_request.m_bAwards = true;
    });
    // Item, top of the range and first winner are enough to show which call each set was matched
    // with. Each set here holds at least one roll, so front() has a winner to return.
    std::vector<std::string> items;
    for (const SAward& award : scanned->Awards()) {
        items.push_back(award.m_strItem + " " + std::to_string(award.m_nHigh) + " " +
                        award.m_winners.front());
    }
    // The two sets on 333 must take different items: the first keeps the Cloak although the Boots
    // are later called on the same number. Quillan's 200 against Tashen's 100 shows that the late
    // roll at 10:40 still counted.
    EXPECT_EQ(items,
              (std::vector<std::string>{"Cloak of Flames 333 Elyssa", "Mithril Greaves 321 Quillan",
                                        "Boots of Flight 333 Vonda"}));
}

// Morwen's typed 500 is higher than Elyssa's 301 and on the same range, so counting it would
// visibly change the winner.
TEST(AwardTrust, ARollTypedIntoChatStandsInThePaneNeverInTheAward) {
    const std::string night =
        TwoLineRoll("10:05", "Elyssa", 500, 301) +
        NightLine("10:06", "**A Magic Die is rolled by Morwen.") +
        NightLine("10:06",
                  "Morwen says out of character, '**It could have been any number from 0 to "
                  "500, but this time it turned up a 500.'") +
        NightLine("11:00", "---------------------------");
    // The last field is checked twice: for the roll's presence in the pane, and for the award's
    // mark that a typed roll was left out.
    const struct {
        const char* m_name;
        bool m_bCurrentForms;
        bool m_bPaneHoldsTheTypedRoll;
    } cases[] = {
        {"classic lines: the pane reads it, as the game's own", false, true},
        {"current servers' lines: neither reads it", true, false},
    };
    for (const auto& c : cases) {
        const auto scanned = ScanContent(night, [&c](CRecordingSink& sink) {
            sink.m_request.m_reports.m_bCurrentForms = c.m_bCurrentForms;
            sink.m_request.m_bAwards = true;
        });
        EXPECT_EQ(scanned->m_strRollPane.find("Morwen rolled 500") != std::string::npos,
                  c.m_bPaneHoldsTheTypedRoll)
            << c.m_name;
        // An assertion that stops the test, because front() on an empty list is undefined.
        ASSERT_EQ(scanned->Awards().size(), 1u) << c.m_name;
        const SAward& award = scanned->Awards().front();
        // Nobody calls an item this night. The typed roll contains the number 500, which must not
        // make its sentence pass for a call on that range.
        EXPECT_EQ(award.m_strItem, "") << c.m_name << ": a roll's words are no call";
        EXPECT_EQ(award.m_winners, std::vector<std::string>{"Elyssa"}) << c.m_name;
        EXPECT_EQ(award.m_nRoll, 301) << c.m_name;
        // The mark is expected just where pane and award disagree. With the current forms neither
        // counts the 500, so there is no difference to explain.
        EXPECT_EQ(award.m_bTypedRollLeftOut, c.m_bPaneHoldsTheTypedRoll) << c.m_name;
    }
}

// Several calls can share one range, so the number alone cannot tell which item was rolled for.
// The cases show what decides: the log's own character first, then the call whose item was handed
// out, and last the winner's own loot line when no call matches it.
TEST(AwardTrust, TheLootMastersCallNamesTheItemAndARaidersIsKeptBeside) {
    const std::string rolls = TwoLineRoll("10:05", "Elyssa", 1000, 900) +
                              TwoLineRoll("10:06", "Aldryn", 1000, 500) +
                              NightLine("11:00", "---------------------------");
    const std::string ownCall =
        NightLine("10:00", "You tell your raid, 'Draconic Lava Chain Feet Ornament 1000'");
    // Uses 1000 just like the own call, which makes both of them candidates for the same rolls.
    const std::string raidersCall =
        NightLine("10:01", "Aldryn tells the raid,  'Rusty Dagger 1000'");
    const struct {
        const char* m_name;
        std::string m_night;
        // Empty parts keep their bars, so "not_looted||" means that nobody looted. The last case
        // ends in a bar: the call of "Cloak of Flame", one letter short of the looted item, is not
        // listed among the other calls.
        std::string m_award; // "ITEM|NAMED_BY|STATUS|LOOTED_BY|OTHER CALLS"
    } cases[] = {
        {"a raider's later call is kept beside the loot master's",
         ownCall + raidersCall + rolls +
             NightLine("11:30", "--Aldryn has looted a Draconic Lava Chain Feet Ornament.--"),
         "Draconic Lava Chain Feet Ornament|call|looted_by_other|Aldryn|Rusty Dagger by Aldryn"},
        {"the log's own character's call wins over an earlier one", raidersCall + ownCall + rolls,
         "Draconic Lava Chain Feet Ornament|call|not_looted||"
         "Rusty Dagger by Aldryn"},
        {"else the call whose item was handed out",
         NightLine("10:00", "Morwen tells the raid,  'Cloak of Flames 1000'") + raidersCall +
             TwoLineRoll("10:05", "Elyssa", 1000, 900) +
             NightLine("10:10", "--Elyssa has looted a Rusty Dagger.--") +
             NightLine("11:00", "---------------------------"),
         "Rusty Dagger|call|looted|Elyssa|Cloak of Flames by Morwen"},
        {"a call of what the winner did not take: his own hand-out soon after names it",
         NightLine("10:00", "Morwen tells the raid,  'Cloak of Flame 1000'") + rolls +
             NightLine("11:30", "--Elyssa has looted a Cloak of Flames.--"),
         "Cloak of Flames|hand_out|looted|Elyssa|"},
    };
    for (const auto& c : cases) {
        const auto scanned = ScanContent(c.m_night, [](CRecordingSink& sink) {
            sink.m_request.m_reports.m_bCurrentForms = true;
            sink.m_request.m_bAwards = true;
        });
        ASSERT_EQ(scanned->Awards().size(), 1u) << c.m_name;
        const SAward& award = scanned->Awards().front();
        std::string others;
        // The separator goes in front of each call but the first, so an award without other calls
        // gives an empty string.
        for (const SOtherCall& other : award.m_otherCalls) {
            others += (others.empty() ? "" : ", ") + other.m_strItem + " by " + other.m_strBy;
        }
        EXPECT_EQ(award.m_strItem + "|" + std::string(AwardNamedByName(award.m_namedBy)) + "|" +
                      std::string(AwardStatusName(award.m_status)) + "|" + award.m_strLootedBy +
                      "|" + others,
                  c.m_award)
            << c.m_name;
    }
}

TEST(AwardTrust, DashesTypedIntoChatCloseThePanesSetNeverTheAwards) {
    // Classic lines: Morwen types a /who's dashes between the two rolls.
    const std::string night = NightLine("10:00", "Vonda tells the raid,  'Cloak of Flames 333'") +
                              TwoLineRoll("10:05", "Elyssa", 333, 100) +
                              NightLine("10:06", "Morwen says, '---------------------------'") +
                              TwoLineRoll("10:07", "Tashen", 333, 301) +
                              NightLine("11:00", "---------------------------");
    const auto scanned =
        ScanContent(night, [](CRecordingSink& sink) { sink.m_request.m_bAwards = true; });
    // Two sets in the pane, one on each side of the typed dashes, against the single award
    // asserted next.
    EXPECT_EQ(scanned->m_rollSets.size(), 2u) << "the classic pane closes at any dashes";
    ASSERT_EQ(scanned->Awards().size(), 1u);
    const SAward& award = scanned->Awards().front();
    EXPECT_EQ(award.m_strItem, "Cloak of Flames");
    // Tashen's 301 beats Elyssa's 100 only if both rolls are in one set. Had the award closed at
    // 10:06, Elyssa would have won with her 100, and neither would have a runner-up.
    EXPECT_EQ(award.m_winners, std::vector<std::string>{"Tashen"});
    // Stops the test before the dereference below, which is undefined on an empty optional.
    ASSERT_TRUE(award.m_runnerUp.has_value());
    EXPECT_EQ(award.m_runnerUp->m_strName, "Elyssa");
}

TEST(AwardTrust, TheUsersNameForTheItemIsNeverRenamedByAHandOut) {
    const auto scanned =
        ScanContent(NightLine("10:00", "Morwen tells the raid,  'Cloak of Flames 1000'") +
                        TwoLineRoll("10:05", "Elyssa", 1000, 900) +
                        NightLine("11:00", "---------------------------") +
                        NightLine("11:30", "--Elyssa has looted a Cloak of Flames.--"),
                    [](CRecordingSink& sink) {
                        sink.m_request.m_reports.m_bCurrentForms = true;
                        sink.m_request.m_bAwards = true;
                    });
    // The correction comes after the scan, when the hand-out has already been read, so the awards
    // fetched below have to reflect both.
    scanned->CorrectItem(1, "Mithril Greaves");
    ASSERT_EQ(scanned->Awards().size(), 1u);
    EXPECT_EQ(scanned->Awards().front().m_strItem, "Mithril Greaves");
    // Elyssa did loot, but a Cloak of Flames. Against the corrected name that line no longer
    // matches, and it must not turn the item back either, though a winner's hand-out may replace
    // the name a raid call gave.
    EXPECT_EQ(scanned->Awards().front().m_status, EAwardStatus::NotLooted);
}

} // namespace
