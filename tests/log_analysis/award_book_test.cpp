// Awards made from a night's lines: which call or hand-out names the item,
// who took it, ties, windows in time and in log order, and corrections.
#include "night/award_book.h"
#include "scan_fixture.h"
#include "writers/award_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "[Fri Mar 20 21:MM:SS 2026] TEXT"
std::string At(const std::string& minuteSecond, const std::string& text) {
    // The date and the hour are fixed, so lines made here lie within one hour of one evening; a
    // test that spans nights has to write its own stamps. The minute and second go in as given, so
    // the caller keeps the lines in time order.
    return "[Fri Mar 20 21:" + minuteSecond + " 2026] " + text;
}

// Gives the game's two roll lines joined as one, the form ScanNight's current-forms setting is
// there to read. The low bound is fixed at 0, so within a case only the high bound tells one set's
// range from another's.
std::string Roll(const std::string& minuteSecond, const std::string& name, int high, int result) {
    return At(minuteSecond, "**A Magic Die is rolled by " + name +
                                ". It could have been any number from 0 to " +
                                std::to_string(high) + ", but this time it turned up a " +
                                std::to_string(result) + ".");
}

// The line of dashes that ends the rolling in these nights. The cases count the five minutes for
// naming an award by a hand-out from this line's stamp, and one such line can close several sets:
// the night with two items in one call has a single one at 11:00 and gives two awards.
std::string Who(const std::string& minuteSecond) {
    return At(minuteSecond, "---------------------------");
}

// "ITEM|NAMED_BY|RANGE|WINNERS|ROLL|RUNNER-UP|STATUS|LOOTED_BY"
std::string Summary(const SAward& award) {
    // The cells are not taken in their own order: the status is cell 7 and the looter cell 6, and
    // the summary puts the status first. An empty cell still keeps its bars, so an award without
    // an item starts with "||" and one nobody looted ends with "|".
    const CAwardCells cells = AwardCells(award);
    return award.m_strItem + "|" + std::string(AwardNamedByName(award.m_namedBy)) + "|" + cells[2] +
           "|" + cells[3] + "|" + cells[4] + "|" + cells[5] + "|" + cells[7] + "|" + cells[6];
}

// The night's lines scanned as current servers write them, making awards.
std::unique_ptr<CRecordingSink> ScanNight(const std::vector<std::string>& lines,
                                          bool bFirstRollOnly = false) {
    std::string log;
    for (const std::string& line : lines) {
        log += line + "\r\n";
    }
    // The settings must be on the sink before the scan reads its first line, so they are made in
    // the callback ScanContent takes. The first-roll flag turns on two settings, by range and
    // first roll only, so the last two cases of the table differ in both.
    return ScanContent(log, [bFirstRollOnly](CRecordingSink& sink) {
        sink.m_request.m_reports.m_bCurrentForms = true;
        sink.m_request.m_reports.m_bByRange = bFirstRollOnly;
        sink.m_request.m_reports.m_bFirstRollOnly = bFirstRollOnly;
        sink.m_request.m_bAwards = true;
    });
}

// Keeps the order in which the sink holds the awards, so a case checks their order and number as
// well as their contents.
std::vector<std::string> Summaries(const std::vector<std::string>& lines, bool bFirstRollOnly) {
    const auto night = ScanNight(lines, bFirstRollOnly);
    std::vector<std::string> summaries;
    for (const SAward& award : night->Awards()) {
        summaries.push_back(Summary(award));
    }
    return summaries;
}

// The first-roll flag comes last and has a default, so a case names it only when it wants it on.
struct SNightCase {
    const char* m_name;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_awards;
    bool m_bFirstRollOnly = false;
};

// Each case is a whole night scanned afresh, so nothing carries over from one to the next. Lines
// are written in log order, and the expected awards in the order their sets were made.
TEST(AwardBook, EachNightGivesItsAwards) {
    const std::string elyssaLoots = At("12:00", "--Elyssa has looted a Cloak of Flames.--");
    // Two cases stand on either side of the five-minute limit: with the close at 11:00, a hand-out
    // at 15:59 comes 4:59 later and names the item, while one at 16:01 comes 5:01 later and does
    // not. In the tie, both rolls of 290 are winners, so the runner-up is the next lower roll,
    // Tashen's 100. The greed win's own "roll of 12" does not replace the 88 rolled in the set.
    const SNightCase cases[] = {
        {"looted by the winner, called in raid by the player",
         {At("10:00", "You tell your raid, 'Cloak of Flames 333'"),
          Roll("10:05", "Elyssa", 333, 301), Roll("10:06", "Tashen", 333, 214), Who("11:00"),
          elyssaLoots},
         {"Cloak of Flames|call|0-333|Elyssa|301|Tashen 214|looted|Elyssa"}},
        {"looted by another",
         {At("10:00", "Morwen tells the guild, 'roll 333 for Cloak of Flames'"),
          Roll("10:05", "Elyssa", 333, 301), Roll("10:06", "Tashen", 333, 214), Who("11:00"),
          At("12:00", "A Cloak of Flames was given to Tashen.")},
         {"Cloak of Flames|call|0-333|Elyssa|301|Tashen 214|looted_by_other|Tashen"}},
        {"not looted yet; a set of one roll has no runner-up",
         {At("10:00", "Morwen tells General:2, '/ran 0-333 Cloak of Flames'"),
          Roll("10:05", "Elyssa", 333, 301), Who("11:00")},
         {"Cloak of Flames|call|0-333|Elyssa|301||not_looted|"}},
        {"a tie keeps its status, the later roll ranked first, and says who took the item",
         {At("10:00", "Morwen says, 'Mithril Greaves - /random 321'"),
          Roll("10:05", "Morwen", 321, 290), Roll("10:06", "Quillan", 321, 290),
          Roll("10:07", "Tashen", 321, 100), Who("11:00"),
          At("12:00", "--Quillan has looted a Mithril Greaves.--")},
         {"Mithril Greaves|call|0-321|Quillan, Morwen|290|Tashen 100|tie|Quillan"}},
        {"named by a greed win to the winner within five minutes of the close",
         {Roll("10:05", "Nasti", 100, 88), Roll("10:06", "Tashen", 100, 12), Who("11:00"),
          At("15:59", "Nasti won the greed roll on 1 item(s): Rusty Dagger with a roll of 12.")},
         {"Rusty Dagger|hand_out|0-100|Nasti|88|Tashen 12|looted|Nasti"}},
        {"a hand-out to the winner more than five minutes after the close names nothing",
         {Roll("10:05", "Nasti", 100, 88), Who("11:00"),
          At("16:01", "--Nasti has looted a Rusty Dagger.--")},
         {"||0-100|Nasti|88||unnamed|"}},
        {"a hand-out to another names nothing",
         {Roll("10:05", "Nasti", 100, 88), Who("11:00"),
          At("11:30", "--Tashen has looted a Rusty Dagger.--")},
         {"||0-100|Nasti|88||unnamed|"}},
        {"a call typed as a tell is no call",
         {At("10:00", "Morwen tells you, 'Cloak of Flames 333'"),
          At("10:01", "You told Morwen, 'Cloak of Flames 333'"), Roll("10:05", "Elyssa", 333, 301),
          Who("11:00")},
         {"||0-333|Elyssa|301||unnamed|"}},
        {"two items in one call, rolled at once",
         {At("10:00", "Morwen tells the raid,  'Cloak of Flames 333, Mithril Greaves 321'"),
          Roll("10:05", "Elyssa", 333, 301), Roll("10:05", "Quillan", 321, 200),
          Roll("10:06", "Tashen", 333, 214), Roll("10:07", "Morwen", 321, 250), Who("11:00"),
          At("12:00", "--Morwen has looted a Mithril Greaves.--"),
          At("12:01", "--Quillan has looted a Cloak of Flames.--")},
         {"Cloak of Flames|call|0-333|Elyssa|301|Tashen 214|looted_by_other|Quillan",
          "Mithril Greaves|call|0-321|Morwen|250|Quillan 200|looted|Morwen"}},
        {"of calls before the first roll, the last counts",
         {At("10:00", "Morwen says, 'Boots 100'"), At("10:01", "Morwen says, 'Gloves 100'"),
          Roll("10:05", "Elyssa", 100, 50), At("10:06", "Morwen says, 'Belt 100'"), Who("11:00")},
         {"Gloves|call|0-100|Elyssa|50||not_looted|"}},
        {"without a call before the first roll, the first after it counts",
         {Roll("10:05", "Elyssa", 100, 50), At("10:06", "Morwen says, 'Boots 100'"),
          At("10:07", "Morwen says, 'Gloves 100'"), Roll("10:08", "Tashen", 100, 40), Who("11:00")},
         {"Boots|call|0-100|Elyssa|50|Tashen 40|not_looted|"}},
        {"a call after the set's last roll is the next set's",
         {Roll("10:05", "Elyssa", 100, 50), At("10:06", "Morwen says, 'Boots 100'"), Who("11:00"),
          Roll("11:05", "Tashen", 100, 40), Who("12:00")},
         {"||0-100|Elyssa|50||unnamed|", "Boots|call|0-100|Tashen|40||not_looted|"}},
        {"a call before the last roll of the set before is not this set's",
         {At("10:00", "Morwen says, 'Boots 100'"), Roll("10:05", "Elyssa", 100, 50), Who("11:00"),
          Roll("11:05", "Tashen", 100, 40), Who("12:00")},
         {"Boots|call|0-100|Elyssa|50||not_looted|", "||0-100|Tashen|40||unnamed|"}},
        {"one hand-out settles the earliest award it fits, and only that one",
         {At("10:00", "Morwen says, 'Boots 100'"), Roll("10:05", "Elyssa", 100, 50), Who("11:00"),
          At("11:01", "Morwen says, 'Boots 100'"), Roll("11:05", "Tashen", 100, 40), Who("12:00"),
          At("12:30", "--Tashen has looted a Boots.--"),
          At("12:31", "--Tashen has looted 2 Boots.--")},
         {"Boots|call|0-100|Elyssa|50||looted_by_other|Tashen",
          "Boots|call|0-100|Tashen|40||looted|Tashen"}},
        {"a hand-out before the set closes settles it; one before its first roll does not",
         {At("10:00", "Morwen says, 'Boots 100'"), At("10:01", "--Elyssa has looted a Boots.--"),
          Roll("10:05", "Elyssa", 100, 50), At("10:30", "A Boots was given to Elyssa."),
          Who("11:00")},
         {"Boots|call|0-100|Elyssa|50||looted|Elyssa"}},
        {"chatter and award talk with the range's bound name nothing; the winner's loot does",
         {At("10:00", "Morwen says, 'I think we were randoming 100.'"),
          At("10:01", "Tashen tells the raid, 'You didn't even bid 100.'"),
          At("10:02", "Quillan tells the guild, 'DI - Guts 100 )'"),
          At("10:03", "Morwen tells the guild, '!grats Great Spear of Dawn Dedale 100/'"),
          Roll("10:05", "Nasti", 100, 88), Who("11:00"),
          At("12:00", "--Nasti has looted a Rusty Dagger.--")},
         {"Rusty Dagger|hand_out|0-100|Nasti|88||looted|Nasti"}},
        {"call words are no item's name, in a call of two ranges",
         {At("10:00", "Morwen tells the raid, 'Ran 444 Slime Blood of Cazic Thule greed 555 "
                      "Shield of Rainbow Hues greed'"),
          Roll("10:05", "Elyssa", 444, 301), Roll("10:06", "Tashen", 555, 214), Who("11:00")},
         {"Slime Blood of Cazic Thule|call|0-444|Elyssa|301||not_looted|",
          "Shield of Rainbow Hues|call|0-555|Tashen|214||not_looted|"}},
        {"a call after its call words, and a count that is no range",
         {At("10:00", "Morwen says, 'Do a 777 if you want a Shield of the Immaculate'"),
          Roll("10:05", "Elyssa", 777, 301), Who("11:00"),
          At("11:01", "Morwen says, 'Kavruul`s Mystic Pouch (2) 222'"),
          Roll("11:05", "Tashen", 222, 214), Who("12:00"),
          At("12:30", "--Tashen has looted a Kavruul`s Mystic Pouch.--")},
         {"Shield of the Immaculate|call|0-777|Elyssa|301||not_looted|",
          "Kavruul`s Mystic Pouch|call|0-222|Tashen|214||looted|Tashen"}},
        {"first roll counts leaves a player's second roll out",
         {Roll("10:05", "Elyssa", 100, 50), Roll("10:06", "Elyssa", 100, 99),
          Roll("10:07", "Tashen", 100, 70), Who("11:00")},
         {"||0-100|Tashen|70|Elyssa 50|unnamed|"},
         true},
        {"without it, the same player's lower roll is no runner-up",
         {Roll("10:05", "Elyssa", 100, 50), Roll("10:06", "Elyssa", 100, 99),
          Roll("10:07", "Tashen", 100, 70), Who("11:00")},
         {"||0-100|Elyssa|99|Tashen 70|unnamed|"}},
    };
    for (const SNightCase& testCase : cases) {
        // Compares whole lists, so an award too many fails as surely as a wrong one. EXPECT lets
        // the remaining cases run, and the name tells which night failed.
        EXPECT_EQ(Summaries(testCase.m_lines, testCase.m_bFirstRollOnly), testCase.m_awards)
            << testCase.m_name;
    }
}

// Feeds the book directly, to give it stamps that are absent. Each pair leaves out one of the two:
// first the hand-out's, then the close's. The stamps that are present, 1000 and 1010, lie only 10
// apart, so it is the absent one that keeps the hand-out from naming the award.
TEST(AwardBook, AStampThatCannotBeReadNamesNothing) {
    for (const auto& [handOutStamp, closeStamp] :
         std::vector<std::pair<std::optional<std::int64_t>, std::optional<std::int64_t>>>{
             {std::nullopt, 1000}, {1010, std::nullopt}}) {
        // A new book for each pair, so the award left unnamed by the first cannot take the
        // second's hand-out.
        CAwardBook book(false);
        const SRollRecord roll{"Nasti", 88, 0, 100};
        // The roll shares the close's stamp, so in the second pair neither has a time. Its place
        // in the log, 10, comes before the hand-out's 90, so log order is not what rules the
        // hand-out out.
        book.OnRoll(roll, {{0, 10}, closeStamp});
        const std::vector<SAward> made =
            book.OnSetClosed({"[Fri Mar 20 21:10:05 2026]", {roll}}, closeStamp);
        // A set closed without a readable time must still make its award; without one, the empty
        // result below would prove nothing.
        ASSERT_EQ(made.size(), 1u);
        // Nasti won the set and takes the item, so only the time is in question. An empty result
        // means that no award changed.
        EXPECT_TRUE(book.OnHandOut({"Nasti", "Rusty Dagger"}, EHandOutLine::GameOnly,
                                   {{0, 90}, handOutStamp})
                        .empty());
    }
}

TEST(AwardBook, ReportsEachAwardWhenMadeAndWhenItChanges) {
    // A typo in the call, and the winner's loot line too late to name the
    // award instead (more than 5 minutes after the close).
    const auto night = ScanNight({At("10:00", "Morwen says, 'Cloak of Flame 333'"),
                                  Roll("10:05", "Elyssa", 333, 301), Who("11:00"),
                                  At("17:00", "--Elyssa has looted a Cloak of Flames.--")});
    // The one report is for the award as made at the close. The loot line adds none, as its item
    // differs from the called "Cloak of Flame". ASSERT, because the next line reads the first
    // award.
    ASSERT_EQ(night->m_nAwardReports, 1);
    EXPECT_EQ(night->Awards()[0].m_status, EAwardStatus::NotLooted);

    // Awards are numbered from 1 here, so number 1 is Awards()[0]. Correcting the item matches the
    // hand-outs already seen once more, and the loot line at 17:00 now fits. It comes six minutes
    // after the close: the five-minute limit is on naming an award, not on settling one that has a
    // name.
    night->CorrectItem(1, "Cloak of Flames");
    ASSERT_EQ(night->m_nAwardReports, 2);
    // The item is the corrected one, but it still counts as named by the call.
    EXPECT_EQ(Summary(night->Awards()[0]), "Cloak of Flames|call|0-333|Elyssa|301||looted|Elyssa");

    night->CorrectItem(1, "Cloak of Flames"); // no change, no report
    night->CorrectItem(2, "Boots");           // no such award
    EXPECT_EQ(night->m_nAwardReports, 2);

    // A correction can also undo a match: the cloak's loot line no longer fits, so the award goes
    // back to not looted and its looter is empty again.
    night->CorrectItem(1, "Mithril Greaves");
    ASSERT_EQ(night->m_nAwardReports, 3);
    EXPECT_EQ(Summary(night->Awards()[0]), "Mithril Greaves|call|0-333|Elyssa|301||not_looted|");
}

TEST(AwardBook, ACorrectionMovesAHandOutToTheAwardItNowFits) {
    // Before the correction the one loot line settles the second award, whose winner, Tashen, took
    // the gloves.
    const auto night = ScanNight(
        {At("10:00", "Morwen says, 'Boots 100'"), Roll("10:05", "Elyssa", 100, 50), Who("11:00"),
         At("11:01", "Morwen says, 'Gloves 100'"), Roll("11:05", "Tashen", 100, 40), Who("12:00"),
         At("12:30", "--Tashen has looted a Gloves.--")});
    // The first award was for the gloves: the one loot line is its now.
    night->CorrectItem(1, "Gloves");
    // With both awards for gloves, the hand-out goes to the earliest it fits, even though Tashen
    // won only the later one. One hand-out settles one award, so the second loses it: a single
    // correction changes two awards.
    EXPECT_EQ(Summary(night->Awards()[0]), "Gloves|call|0-100|Elyssa|50||looted_by_other|Tashen");
    EXPECT_EQ(Summary(night->Awards()[1]), "Gloves|call|0-100|Tashen|40||not_looted|");
}

// Where no item is named after the scan, the book lets go of the nights
// before the last two: the awards it reports are the same, a late word on
// who won still reaches the last set's award across nights, and only an old
// night's award can no longer be corrected.
TEST(AwardBook, KeepingTheLastNightsOnlyReportsTheSameAwards) {
    // Takes the whole stamp up to the year, as this log runs over two days and At knows only one
    // evening hour.
    const auto line = [](const std::string& stamp, const std::string& text) {
        return "[" + stamp + " 2026] " + text + "\r\n";
    };
    // Three sets, won by Elyssa with 301, Tashen with 40 and Nasti with 7. The long gaps, close to
    // six hours each, part the nights. The "grats Elyssa" comes twelve hours after her set but
    // before any other roll, so hers is still the last set when it is read.
    const std::string log =
        line("Fri Mar 20 21:00:00", "Morwen tells the raid,  'Cloak of Flames 333'") +
        line("Fri Mar 20 21:00:05",
             "**A Magic Die is rolled by Elyssa. It could have been any number from 0 to 333, "
             "but this time it turned up a 301.") +
        line("Fri Mar 20 21:01:00", "---------------------------") +
        // Two nights without a roll: the first set still hears who won it.
        line("Sat Mar 21 03:00:00", "--Nasti has looted a Rusty Dagger.--") +
        line("Sat Mar 21 09:00:00", "--Nasti has looted a Rusty Dagger.--") +
        line("Sat Mar 21 09:00:10", "Tashen tells the raid,  'grats Elyssa'") +
        line("Sat Mar 21 09:10:00", "Morwen tells the raid,  'Belt of Dread 100'") +
        line("Sat Mar 21 09:10:05",
             "**A Magic Die is rolled by Tashen. It could have been any number from 0 to 100, "
             "but this time it turned up a 40.") +
        line("Sat Mar 21 09:11:00", "---------------------------") +
        line("Sat Mar 21 15:10:00", "Morwen tells the raid,  'Runed Bolster 100'") +
        line("Sat Mar 21 15:10:05",
             "**A Magic Die is rolled by Nasti. It could have been any number from 0 to 100, "
             "but this time it turned up a 7.") +
        line("Sat Mar 21 15:11:00", "---------------------------");
    // The two scans differ in this one setting, so any difference between their awards comes from
    // letting nights go.
    const auto scan = [&log](bool bKeepEveryNight) {
        return ScanContent(log, [bKeepEveryNight](CRecordingSink& sink) {
            sink.m_request.m_reports.m_bCurrentForms = true;
            sink.m_request.m_bAwards = true;
            sink.m_request.m_bKeepEveryNight = bKeepEveryNight;
        });
    };
    const auto everyNight = scan(true);
    const auto lastNights = scan(false);
    // Guards the indexing below, and makes sure the comparison is not one of two empty lists.
    ASSERT_EQ(everyNight->Awards().size(), 3u);
    // Shows that the late word did reach the first award; the comparison that follows then holds
    // the shorter memory to the same result.
    EXPECT_EQ(everyNight->Awards()[0].m_strDeclared, "Elyssa");
    EXPECT_EQ(lastNights->Awards(), everyNight->Awards());

    // Taken as a base, so the checks below count only the reports that the corrections cause.
    const int reports = lastNights->m_nAwardReports;
    lastNights->CorrectItem(1, "Mithril Greaves"); // let go
    EXPECT_EQ(lastNights->m_nAwardReports, reports);
    // Letting go of the first award does not renumber the rest: Tashen's is still number 2 and can
    // still be corrected, with one report for it.
    lastNights->CorrectItem(2, "Mithril Greaves");
    EXPECT_EQ(lastNights->m_nAwardReports, reports + 1);
    // The counterpart to the correction that was ignored: with every night kept, the same number
    // and item do change the first award.
    everyNight->CorrectItem(1, "Mithril Greaves");
    EXPECT_EQ(everyNight->Awards()[0].m_strItem, "Mithril Greaves");
}

} // namespace
