// The call's own rules through the real scan: copies, a tie's re-roll, and
// what stays as it was without them.
#include "night/award.h"
#include "night_lines.h"
#include "recording_sink.h"
#include "scan_fixture.h"
#include "writers/award_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "ITEM|WINNERS ROLL|STATUS|LOOTED_BY|copy K of N|reroll" per award.
std::vector<std::string> Awards(const std::string& night) {
    // Runs a log given as text through the real scan. The function passed in fills the request
    // before the scan starts; the sink that comes back holds the awards.
    const auto scanned = ScanContent(night, [](CRecordingSink& sink) {
        sink.m_request.m_reports.m_bCurrentForms = true;
        sink.m_request.m_bAwards = true;
    });
    std::vector<std::string> awards;
    for (const SAward& award : scanned->Awards()) {
        // The cells follow the columns of the award table: 3 is the winners, 4 the roll and 7 the
        // status. A column added before one of these shifts the numbers used here.
        const CAwardCells cells = AwardCells(award);
        // The looter may be empty, which leaves two bars side by side, as in "|tie||copy 1 of 1".
        // The last part is added for a settled re-roll alone, so the other awards end with the
        // copy count.
        awards.push_back(award.m_strItem + "|" + cells[3] + " " + cells[4] + "|" + cells[7] + "|" +
                         award.m_strLootedBy + "|copy " + std::to_string(award.m_nCopy) + " of " +
                         std::to_string(award.m_nCopies) +
                         (award.m_bSettledByReroll ? "|reroll" : ""));
    }
    return awards;
}

// " NAME ROLL [LOW-HIGH] WHY" for each roll that does not count.
std::string NotCountedText(const SAward& award, bool bWithRange) {
    // Each roll starts with a space, so the text can be put straight after an award's own, and an
    // award on which every roll counts adds nothing. The range is optional because it is of use
    // mainly where a roll was made on the wrong one.
    std::string text;
    for (const SNotCounted& roll : award.m_notCounted) {
        text.append(" ").append(roll.m_strName).append(" ").append(std::to_string(roll.m_nRoll));
        if (bWithRange) {
            text.append(" ").append(std::to_string(roll.m_nLow)).append("-");
            text.append(std::to_string(roll.m_nHigh));
        }
        text.append(" ").append(NotCountedName(roll.m_why));
    }
    return text;
}

TEST(AwardRules, EachRuleOfTheCallGivesTheRaidsAwards) {
    // The shared start of three cases: two players roll 290 on the range called for the greaves,
    // and the /who at 11:00 closes the set as a tie. What each case adds comes after that close.
    const std::string tie = NightLine("10:00", "Morwen tells the raid,  'Mithril Greaves 321'") +
                            OneLineRoll("10:05", "Quillan", 321, 290) +
                            OneLineRoll("10:06", "Morwen", 321, 290) + NightWho("11:00");
    // In the first case the copies go by roll, 214 then 100, though Elyssa's hand-out comes first;
    // each hand-out finds the copy its looter won. Elyssa's 10 after the tie is no re-roll, as she
    // was not tied, and becomes an unnamed award. When both tied players roll again, 300 against
    // 12 settles the first award and adds no second. In the last case Quillan took the item before
    // Morwen won the re-roll, so it reads as looted by another, and Elyssa's 200 changes nothing.
    const struct {
        const char* m_name;
        std::string m_night;
        std::vector<std::string> m_awards;
    } cases[] = {
        {"two copies: each roller's own hand-out settles his copy",
         NightLine("10:00", "Morwen tells the raid,  'Kavruul`s Mystic Pouch (2) 222'") +
             OneLineRoll("10:05", "Tashen", 222, 214) + OneLineRoll("10:06", "Elyssa", 222, 100) +
             OneLineRoll("10:07", "Nasti", 222, 50) + NightWho("11:00") +
             NightLine("11:10", "--Elyssa has looted a Kavruul`s Mystic Pouch.--") +
             NightLine("11:20", "--Tashen has looted a Kavruul`s Mystic Pouch.--"),
         {"Kavruul`s Mystic Pouch|Tashen 214|looted|Tashen|copy 1 of 2",
          "Kavruul`s Mystic Pouch|Elyssa 100|looted|Elyssa|copy 2 of 2"}},
        {"a tie not rolled off stays a tie",
         tie + OneLineRoll("12:05", "Elyssa", 321, 10) + NightWho("13:00"),
         {"Mithril Greaves|Morwen, Quillan 290|tie||copy 1 of 1",
          "|Elyssa 10|unnamed||copy 1 of 1"}},
        {"the tied players roll again: the re-roll settles the tie",
         tie + OneLineRoll("11:05", "Quillan", 321, 12) + OneLineRoll("11:06", "Morwen", 321, 300) +
             NightWho("12:00") + NightLine("12:10", "--Morwen has looted a Mithril Greaves.--"),
         {"Mithril Greaves|Morwen 300|looted|Morwen|copy 1 of 1|reroll"}},
        {"a re-roll called for the item, the looter before the re-roll",
         tie + NightLine("11:01", "--Quillan has looted a Mithril Greaves.--") +
             NightLine("11:02", "Morwen tells the raid,  'Mithril Greaves 321'") +
             OneLineRoll("11:05", "Quillan", 321, 12) + OneLineRoll("11:06", "Morwen", 321, 300) +
             OneLineRoll("11:07", "Elyssa", 321, 200) + NightWho("12:00"),
         {"Mithril Greaves|Morwen 300|looted_by_other|Quillan|copy 1 of 1|reroll"}},
    };
    for (const auto& c : cases) {
        // The whole list is compared, so an award too many, such as a re-roll counted as a set of
        // its own, fails as well.
        EXPECT_EQ(Awards(c.m_night), c.m_awards) << c.m_name;
    }
}

TEST(AwardRules, TiersLowestWinsAndCopiesAsRaidsCallThem) {
    // A tier called earlier beats a later one whatever the numbers: Morwen's 20 on 322 wins over
    // Tashen's 300 on 333, because upgrade was called before alt. Nobody rolled for pick, and the
    // award's tiers are then just upgrade and alt. With lowest wins, 10 beats 500. Two copies give
    // two awards, 300 and 100, and Nasti's 50 is an ordinary losing roll, which is not listed as
    // not counted.
    const struct {
        const char* m_name;
        std::string m_night;
        // "ITEM WINNER ROLL LOW-HIGH tier TIER of TIERS / NOT COUNTED" per award
        std::vector<std::string> m_awards;
    } cases[] = {
        {"mains first, alts after: one cloak, the mains tier wins",
         NightLine("10:00", "Vonda tells the raid,  'Cloak of Flames - mains /ran 1000, alts /ran "
                            "500'") +
             OneLineRoll("10:05", "Tashen", 500, 480) + OneLineRoll("10:06", "Morwen", 1000, 120) +
             NightWho("11:00"),
         {"Cloak of Flames Morwen 120 0-1000 tier mains of mains,alts / Tashen 480 lower_tier"}},
        {"pick, upgrade, alt: the first tier rolled wins",
         NightLine("10:00", "Vonda tells the raid,  'Helmet of Shadow 311 pick, 322 upgrade, 333 "
                            "alt'") +
             OneLineRoll("10:05", "Tashen", 333, 300) + OneLineRoll("10:06", "Morwen", 322, 20) +
             NightWho("11:00"),
         {"Helmet of Shadow Morwen 20 0-322 tier upgrade of upgrade,alt / Tashen 300 "
          "lower_tier"}},
        {"lowest wins",
         NightLine("10:00", "Vonda tells the raid,  'Shield of the Immaculate 777 lowest wins'") +
             OneLineRoll("10:05", "Tashen", 777, 500) + OneLineRoll("10:06", "Elyssa", 777, 10) +
             NightWho("11:00"),
         {"Shield of the Immaculate Elyssa 10 0-777 /"}},
        {"two copies, top 2 win",
         NightLine("10:00", "Vonda tells the raid,  'Cloak of Flames x2 roll 333, top 2 win'") +
             OneLineRoll("10:05", "Tashen", 333, 300) + OneLineRoll("10:06", "Elyssa", 333, 100) +
             OneLineRoll("10:07", "Nasti", 333, 50) + NightWho("11:00"),
         {"Cloak of Flames Tashen 300 0-333 /", "Cloak of Flames Elyssa 100 0-333 /"}},
    };
    for (const auto& c : cases) {
        const auto scanned = ScanContent(c.m_night, [](CRecordingSink& sink) {
            sink.m_request.m_reports.m_bCurrentForms = true;
            sink.m_request.m_bAwards = true;
        });
        std::vector<std::string> awards;
        for (const SAward& award : scanned->Awards()) {
            // Takes the first winner alone, which is enough as no case here ends in a tie. The
            // range printed is the winner's, so with tiers it also shows which tier's range won.
            std::string text = award.m_strItem + " " + award.m_winners.front() + " " +
                               std::to_string(award.m_nRoll) + " " + std::to_string(award.m_nLow) +
                               "-" + std::to_string(award.m_nHigh);
            // An award without tiers leaves the part out, so the cases without tiers also check
            // that none was made up.
            if (!award.m_strTier.empty()) {
                text.append(" tier ").append(award.m_strTier).append(" of");
                for (std::size_t k = 0; k < award.m_tiers.size(); ++k) {
                    text.append(k == 0 ? " " : ",").append(award.m_tiers[k]);
                }
            }
            // The slash is there even if nothing follows, so the expected texts of awards with no
            // discounted roll end in it.
            text.append(" /");
            awards.push_back(text + NotCountedText(award, false));
        }
        EXPECT_EQ(awards, c.m_awards) << c.m_name;
    }
}

TEST(AwardRules, TheRaidsWordOnTheWinnerIsKeptAndFlagged) {
    // Elyssa wins this set with 190 against Yuukii's 77. A line that names Elyssa therefore agrees
    // with the rolls, while one that names Yuukii is kept but flagged.
    const std::string set = NightLine("10:00", "Vonda tells the raid,  'Ember Ring 250'") +
                            OneLineRoll("10:05", "Elyssa", 250, 190) +
                            OneLineRoll("10:06", "Yuukii", 250, 77) + NightWho("11:00");
    // A second set after the raid's word shows that the word stays with the set it was spoken on.
    // Its roller, Tashen, is named in none of the lines.
    const std::string nextSet = OneLineRoll("12:05", "Tashen", 100, 5) + NightWho("13:00");
    // The name has to be a roller of the set and the line has to say that he won. "YUUKII w/
    // 423/999" matches without regard to case and is stored in the roller's own spelling,
    // "Yuukii", with the numbers passed over. An empty expectation means neither a declared winner
    // nor a flag.
    const struct {
        const char* m_line;
        std::string m_declared; // and the flags
    } forms[] = {
        {"Vonda tells the raid,  'grats Yuukii'", "Yuukii declared_not_roll_winner"},
        {"Vonda tells the guild, 'gz Yuukii'", "Yuukii declared_not_roll_winner"},
        {"Vonda says, 'Congrats Elyssa top roll Ember Ring'", "Elyssa"},
        {"Vonda says out of character, 'Ember Ring to Yuukii'", "Yuukii declared_not_roll_winner"},
        {"Vonda tells the raid,  'Elyssa wins Ember Ring'", "Elyssa"},
        {"Vonda tells the raid,  '!grats Ember Ring Yuukii 100'",
         "Yuukii declared_not_roll_winner"},
        {"Vonda tells the raid,  'Grats YUUKII w/ 423/999'", "Yuukii declared_not_roll_winner"},
        {"Vonda tells you, 'grats Yuukii'", ""},          // a tell says nothing to the raid
        {"Vonda tells the raid,  'grats Quillan'", ""},   // no roller of the set
        {"Vonda tells the raid,  'Yuukii was here'", ""}, // no word on who won
    };
    for (const auto& form : forms) {
        // The word is said at 11:30, after the set closed at 11:00 and before the next set's first
        // roll at 12:05.
        const auto scanned =
            ScanContent(set + NightLine("11:30", form.m_line) + nextSet, [](CRecordingSink& sink) {
                sink.m_request.m_reports.m_bCurrentForms = true;
                sink.m_request.m_bAwards = true;
            });
        // The first and the last award are read below, so both sets have to be there; this also
        // shows that the raid's line made no award itself.
        ASSERT_EQ(scanned->Awards().size(), 2u) << form.m_line;
        const SAward& award = scanned->Awards().front();
        std::string declared = award.m_strDeclared;
        // The flags go into the same text as the name, so a flag that should not be there fails
        // the case just as a missing one does.
        for (const EAwardFlag flag : AwardFlags(award)) {
            declared.append(" ").append(AwardFlagName(flag));
        }
        EXPECT_EQ(declared, form.m_declared) << form.m_line;
        EXPECT_TRUE(scanned->Awards().back().m_strDeclared.empty()) << form.m_line;
    }
    // After the next set's first roll, the raid's word is no longer on this
    // set; a looter other than the named winner is flagged too.
    const auto late = ScanContent(set + OneLineRoll("11:05", "Tashen", 100, 5) +
                                      NightLine("11:06", "Vonda tells the raid,  'grats Yuukii'") +
                                      NightWho("12:00"),
                                  [](CRecordingSink& sink) {
                                      sink.m_request.m_reports.m_bCurrentForms = true;
                                      sink.m_request.m_bAwards = true;
                                  });
    // Tashen's roll at 11:05 opened the next set, so the line at 11:06 comes too late for this
    // one, although Yuukii did roll on it.
    EXPECT_TRUE(late->Awards().front().m_strDeclared.empty());
    const auto looted =
        ScanContent(set + NightLine("11:30", "Vonda tells the raid,  'grats Elyssa'") +
                        NightLine("11:40", "--Yuukii has looted an Ember Ring.--"),
                    [](CRecordingSink& sink) {
                        sink.m_request.m_reports.m_bCurrentForms = true;
                        sink.m_request.m_bAwards = true;
                    });
    // The raid named Elyssa, who also had the best roll, so no flag is due for that. Yuukii taking
    // the ring goes against the raid's word, and that must be the single flag.
    EXPECT_EQ(AwardFlags(looted->Awards().front()),
              std::vector<EAwardFlag>{EAwardFlag::LooterNotDeclared});
}

// Each case has a roll that might have won by its number or nearly did. It must not win, and has
// to be listed on the award with its range and the reason; where nothing is wrong with it, the
// list has to stay empty.
TEST(AwardRules, RollsThatDoNotCountAreListedOnTheirAward) {
    // The timer case closes 45 s on: Tashen's roll 35 s after the first still counts, Nasti's
    // after 70 s is late. With a pause of 30 s, Tashen's gap of 15 s keeps the set open and
    // Nasti's of 40 s does not. A new call on the same range makes a roll the next item's and not
    // a late one. Where the first roll alone counts, Elyssa stays at 100 despite her 320, so
    // Tashen wins with 200; with the list this holds across her characters, for each range by
    // itself.
    const struct {
        const char* m_name;
        std::string m_night;
        SReportOptions m_reports;
        std::vector<std::string> m_awards; // "ITEM WINNER: NOT COUNTED..."
        // The default lets a case leave the list out, which means that each character is a player
        // of his own.
        CRaidCharacters m_characters{};
    } cases[] = {
        {"a roll over a range that no call names",
         NightLine("10:00", "Vonda tells the raid,  'Cloak of Flames 333'") +
             OneLineRoll("10:05", "Elyssa", 333, 301) + OneLineRoll("10:06", "Nasti", 3333, 3000) +
             NightWho("11:00"),
         {},
         {"Cloak of Flames Elyssa: Nasti 3000 0-3333 wrong_range"}},
        {"a roll late for its set on a timer",
         NightLine("10:00", "Vonda tells the raid,  'Cloak of Flames 333'") +
             OneLineRoll("10:05", "Elyssa", 333, 301) + OneLineRoll("10:40", "Tashen", 333, 200) +
             OneLineRoll("11:15", "Nasti", 333, 330) + NightWho("12:00"),
         {.m_closeRollSets = SCloseOnTimer{45}},
         {"Cloak of Flames Elyssa: Nasti 330 0-333 late"}},
        {"a roll late for its set on a pause",
         NightLine("10:00", "Vonda tells the raid,  'Cloak of Flames 333'") +
             OneLineRoll("10:05", "Elyssa", 333, 301) + OneLineRoll("10:20", "Tashen", 333, 200) +
             OneLineRoll("11:00", "Nasti", 333, 330) + NightWho("12:00"),
         {.m_closeRollSets = SCloseOnPause{30}},
         {"Cloak of Flames Elyssa: Nasti 330 0-333 late"}},
        {"the next item, called, is no late roll",
         NightLine("10:00", "Vonda tells the raid,  'Cloak of Flames 333'") +
             OneLineRoll("10:05", "Elyssa", 333, 301) +
             NightLine("10:50", "Vonda tells the raid,  'Boots 333'") +
             OneLineRoll("11:00", "Nasti", 333, 330) + NightWho("12:00"),
         {.m_closeRollSets = SCloseOnTimer{45}},
         {"Cloak of Flames Elyssa:", "Boots Nasti:"}},
        {"a player's second roll where the first alone counts",
         NightLine("10:00", "Vonda tells the raid,  'Cloak of Flames 333'") +
             OneLineRoll("10:05", "Elyssa", 333, 100) + OneLineRoll("10:06", "Elyssa", 333, 320) +
             OneLineRoll("10:07", "Tashen", 333, 200) + NightWho("11:00"),
         {.m_bByRange = true, .m_bFirstRollOnly = true},
         {"Cloak of Flames Tashen: Elyssa 320 0-333 repeat"}},
        {"a player's roll on his bank after his own",
         NightLine("10:00", "Vonda tells the raid,  'Cloak of Flames 333'") +
             OneLineRoll("10:05", "Elyssa", 333, 100) + OneLineRoll("10:06", "Elybank", 333, 320) +
             OneLineRoll("10:07", "Tashen", 333, 200) + NightWho("11:00"),
         {.m_bByRange = true, .m_bFirstRollOnly = true},
         {"Cloak of Flames Tashen: Elybank 320 0-333 repeat"},
         {{"Elyssa", {"Elybank"}}}},
        {"his own roll after his alt's, and another range's roll of his alone counting",
         NightLine("10:00", "Vonda tells the raid,  'Cloak of Flames 333, Ember Ring 250'") +
             OneLineRoll("10:05", "Elyalt", 333, 100) + OneLineRoll("10:06", "ELYSSA", 333, 320) +
             OneLineRoll("10:07", "Tashen", 333, 200) + OneLineRoll("10:08", "Elyssa", 250, 90) +
             NightWho("11:00"),
         {.m_bByRange = true, .m_bFirstRollOnly = true},
         {"Cloak of Flames Tashen: ELYSSA 320 0-333 repeat", "Ember Ring Elyssa:"},
         {{"Elyssa", {"Elybank", "Elyalt"}}}},
        {"without the list, a bank's roll is a player's own",
         NightLine("10:00", "Vonda tells the raid,  'Cloak of Flames 333'") +
             OneLineRoll("10:05", "Elyssa", 333, 100) + OneLineRoll("10:06", "Elybank", 333, 320) +
             OneLineRoll("10:07", "Tashen", 333, 200) + NightWho("11:00"),
         {.m_bByRange = true, .m_bFirstRollOnly = true},
         {"Cloak of Flames Elybank:"}},
    };
    for (const auto& c : cases) {
        const auto scanned = ScanContent(c.m_night, [&c](CRecordingSink& sink) {
            // This replaces all report options at once, so it has to come before the current forms
            // are switched on below; the other way round the case's options would switch them off
            // again.
            sink.m_request.m_reports = c.m_reports;
            sink.m_request.m_characters = c.m_characters;
            sink.m_request.m_reports.m_bCurrentForms = true;
            sink.m_request.m_bAwards = true;
        });
        std::vector<std::string> awards;
        for (const SAward& award : scanned->Awards()) {
            // Each award here has one winner, so the first name stands for the award, and a tie
            // that should not be would show only in the list after it.
            std::string text = award.m_strItem + " " + award.m_winners.front() + ":";
            // The range is printed here, since it is the reason itself for a roll such as Nasti's
            // 3000 on 0-3333.
            awards.push_back(text + NotCountedText(award, true));
        }
        EXPECT_EQ(awards, c.m_awards) << c.m_name;
    }
}

// Without the rule that the first roll alone counts, a player's best roll on any of his characters
// is his roll, and he holds one place in the order of the set.
TEST(AwardRules, EveryRollCountingAPlayerOnTwoCharactersWinsOnceAtHisBest) {
    // In the first case Elyssa's own 100 is higher than Tashen's 50 and still not the runner-up,
    // because the 320 of her bank has already won for her. Two equal rolls of 320 are one winner
    // when the list joins the characters, and a tie of two when it is empty.
    const struct {
        const char* m_name;
        std::string m_rolls;
        CRaidCharacters m_characters;
        const char* m_award; // "WINNERS ROLL, runner-up NAME ROLL"
    } cases[] = {
        {"his bank's better roll is his, and no runner-up of his own",
         OneLineRoll("10:05", "Elyssa", 333, 100) + OneLineRoll("10:06", "Elybank", 333, 320) +
             OneLineRoll("10:07", "Tashen", 333, 50),
         {{"Elyssa", {"Elybank"}}},
         "Elybank 320, runner-up Tashen 50"},
        {"the same roll on two of his characters is no tie",
         OneLineRoll("10:05", "Elyssa", 333, 320) + OneLineRoll("10:06", "Elybank", 333, 320) +
             OneLineRoll("10:07", "Tashen", 333, 50),
         {{"Elyssa", {"Elybank"}}},
         "Elybank 320, runner-up Tashen 50"},
        {"without the list, two players tie",
         OneLineRoll("10:05", "Elyssa", 333, 320) + OneLineRoll("10:06", "Elybank", 333, 320) +
             OneLineRoll("10:07", "Tashen", 333, 50),
         {},
         "Elybank,Elyssa 320, runner-up Tashen 50"},
    };
    for (const auto& c : cases) {
        // The call and the closing /who are the same for all cases; the rolls and the list of
        // characters are what differs.
        const auto scanned =
            ScanContent(NightLine("10:00", "Vonda tells the raid,  'Cloak of Flames 333'") +
                            c.m_rolls + NightWho("11:00"),
                        [&c](CRecordingSink& sink) {
                            sink.m_request.m_reports.m_bCurrentForms = true;
                            sink.m_request.m_bAwards = true;
                            sink.m_request.m_characters = c.m_characters;
                        });
        ASSERT_EQ(scanned->Awards().size(), 1u) << c.m_name;
        const SAward& award = scanned->Awards().front();
        std::string text;
        // Joins all winners and not just the first, since the last case has to show a tie and the
        // one before it has to show none.
        for (const std::string& winner : award.m_winners) {
            text.append(text.empty() ? "" : ",").append(winner);
        }
        text.append(" ").append(std::to_string(award.m_nRoll));
        // An award need not have a runner-up, so it is looked at before it is read; one that went
        // missing would leave the text short and fail the comparison.
        if (award.m_runnerUp) {
            text.append(", runner-up ").append(award.m_runnerUp->m_strName).append(" ");
            text.append(std::to_string(award.m_runnerUp->m_nRoll));
        }
        EXPECT_EQ(text, c.m_award) << c.m_name;
        // The player's lesser roll is not reported as a repeat here, unlike where the first roll
        // alone counts: it did count and was simply beaten by his better one.
        EXPECT_TRUE(award.m_notCounted.empty()) << c.m_name;
    }
}

TEST(AwardRules, EachAwardSaysItsNightAndTheWinnersWinsSoFar) {
    // Elyssa wins twice, her alt once, in one night; a night four hours on
    // starts her count again.
    const std::string night = OneLineRoll("10:05", "Elyssa", 100, 90) +
                              OneLineRoll("10:06", "Tashen", 100, 10) + NightWho("11:00") +
                              OneLineRoll("20:05", "Elyalt", 100, 80) + NightWho("21:00") +
                              OneLineRoll("30:05", "Elyssa", 100, 70) + NightWho("31:00") +
                              "[Sat Mar 21 02:00:05 2026] **A Magic Die is rolled by Elyssa. It "
                              "could have been any number from 0 to 100, but this time it turned "
                              "up a 60.\r\n" +
                              "[Sat Mar 21 02:01:00 2026] ---------------------------\r\n";
    const auto scanned = ScanContent(night, [](CRecordingSink& sink) {
        sink.m_request.m_reports.m_bCurrentForms = true;
        sink.m_request.m_bAwards = true;
        // This is what makes Elyalt's win the second of Elyssa's evening. Without the list it
        // would be the first win of another player, and Elyssa's next would be her second.
        sink.m_request.m_characters = {{"Elyssa", {"Elyalt"}}};
    });
    std::vector<std::string> counts;
    for (const SAward& award : scanned->Awards()) {
        // The name is the character's who rolled, while the count is the player's, so "Elyalt
        // night 1 wins 2" follows "Elyssa night 1 wins 1". Her roll at two in the morning opens
        // night 2, and the count goes from 3 back to 1.
        counts.push_back(award.m_winners.front() + " night " + std::to_string(award.m_nNight) +
                         " wins " + std::to_string(award.m_nWinsTonight));
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"Elyssa night 1 wins 1", "Elyalt night 1 wins 2",
                                                "Elyssa night 1 wins 3", "Elyssa night 2 wins 1"}));
}

} // namespace
