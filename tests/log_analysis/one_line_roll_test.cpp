// The one-line roll of current servers: "**A Magic Die is rolled by Name. It
// could have been any number from 1 to 1000, but this time it turned up a 11."
#include "line_feed.h"
#include "log_analysis.h"
#include "recording_sink.h"
#include "scan_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr std::string_view kStamp = "[Sun Mar 15 21:02:11 2026]";
const std::string kDie = std::string(kStamp) + " **A Magic Die is rolled by ";
const std::string kWords = "It could have been any number from ";

struct SOneLineCase {
    std::string line;
    std::string roller;              // the current roller name afterwards
    std::optional<SRollRecord> roll; // the record made, if any
};

TEST(OneLineRoll, FieldsAreCutFromTheWordsAfterTheName) {
    const SOneLineCase cases[] = {
        {kDie + "Zudada. " + kWords + "1 to 1000, but this time it turned up a 11.", "Zudada",
         SRollRecord{"Zudada", 11, 1, 1000}},
        {kDie + "Vonda. " + kWords + "75 to 999, but this time it turned up a 998.", "Vonda",
         SRollRecord{"Vonda", 998, 75, 999}},
        {kDie + "Kallix. " + kWords + "0 to 333, but this time it turned up a 0.", "Kallix",
         SRollRecord{"Kallix", 0, 0, 333}},
        // The first "." ends the name; the result still ends at the "." after it.
        {kDie + "Mr. Bob. " + kWords + "1 to 100, but this time it turned up a 42.", "Mr",
         SRollRecord{"Mr", 42, 1, 100}},
        // The result's words with the two-line form's "**" in front still count.
        {kDie + "Riviro. **" + kWords + "1 to 10, but this time it turned up a 4.", "Riviro",
         SRollRecord{"Riviro", 4, 1, 10}},
        // Broken forms: a missing delimiter empties its field, as on a result line.
        {kDie + "Zudada. " + kWords + "1 to 1000 and this time it turned up a 11.", "Zudada",
         SRollRecord{"Zudada", 11, 1, 0}},
        {kDie + "Zudada. " + kWords + "1 till 1000, but this time it turned up a 11.", "Zudada",
         SRollRecord{"Zudada", 11, 0, 0}},
        {kDie + "Zudada. " + kWords + "1 to 1000, but this time it turned up a 11", "Zudada",
         SRollRecord{"Zudada", 0, 1, 1000}},
        {kDie + "Zudada. " + kWords + "1 to 1000, but this time it turned up a x11.", "Zudada",
         SRollRecord{"Zudada", 0, 1, 1000}},
        // No result words after the name: a die announcement only.
        {kDie + "Zudada.", "Zudada", std::nullopt},
        {kDie +
             "Zudada. It might have been any number from 1 to 10, but this time it turned up a 5.",
         "Zudada", std::nullopt},
        {std::string(kStamp) + " " + kWords + "1 to 10 **A Magic Die is rolled by Zudada.",
         "Zudada", std::nullopt},
        // No "." at all: no name ends, so there is nothing after it.
        {kDie + "Zudada " + kWords + "1 to 10, but this time it turned up a 5", "", std::nullopt},
    };
    for (const SOneLineCase& c : cases) {
        CRecordingSink sink;
        sink.m_request.m_reports.m_bClassicOneLineRolls = true;
        CLineFeed state(sink, sink.m_request.m_reports);
        state.Read(c.line);
        EXPECT_EQ(state.State().m_strCurrentRoller, c.roller) << c.line;
        EXPECT_EQ(state.RollSets().OpenHeader(), kStamp) << c.line;
        ASSERT_EQ(state.RollSets().OpenRolls().size(), c.roll ? 1u : 0u) << c.line;
        if (c.roll) {
            const SRollRecord& roll = state.RollSets().OpenRolls().front();
            EXPECT_EQ(roll.m_strName, c.roll->m_strName) << c.line;
            EXPECT_EQ(roll.m_nResult, c.roll->m_nResult) << c.line;
            EXPECT_EQ(roll.m_nLow, c.roll->m_nLow) << c.line;
            EXPECT_EQ(roll.m_nHigh, c.roll->m_nHigh) << c.line;
        }
        EXPECT_TRUE(sink.m_calls.empty()) << "a roll is reported only when its set closes";
    }
}

TEST(OneLineRoll, WithoutTheOptionItIsADieAnnouncementOnly) {
    CRecordingSink sink;
    CLineFeed state(sink, sink.m_request.m_reports);
    state.RollSets().Announce("[earlier]");
    state.Read(kDie + "Zudada. " + kWords + "1 to 1000, but this time it turned up a 11.");
    EXPECT_TRUE(state.RollSets().OpenRolls().empty());
    EXPECT_EQ(state.State().m_strCurrentRoller, "Zudada");
    EXPECT_EQ(state.RollSets().OpenHeader(), "[earlier]");
}

TEST(OneLineRoll, RanksWithTwoLineRollsInOneSet) {
    const std::string log =
        "[T1] chat before the rolls\r\n"
        "[T2] **A Magic Die is rolled by Morwen.\r\n"
        "[T2] **It could have been any number from 1 to 100, but this time it turned up a 42.\r\n"
        "[T3] **A Magic Die is rolled by Tashen. It could have been any number from 1 to 100, but "
        "this time it turned up a 87.\r\n"
        "[T4] **A Magic Die is rolled by Brogar. It could have been any number from 1 to 100, but "
        "this time it turned up a 42.\r\n"
        "[T5] ----------------\r\n"
        "[T6] **A Magic Die is rolled by Elyssa. It could have been any number from 1 to 1000, but "
        "this time it turned up a 9.\r\n";
    const auto live = ScanContent(
        log, [](CRecordingSink& sink) { sink.m_request.m_reports.m_bClassicOneLineRolls = true; });
    EXPECT_EQ(live->m_strRollPane, "\r\n[T2]\r\n"
                                   "1) Tashen rolled 87 (1 - 100).\r\n"
                                   "2) Brogar rolled 42 (1 - 100).\r\n"
                                   "3) Morwen rolled 42 (1 - 100).\r\n"
                                   "\r\n[T6]\r\n"
                                   "1) Elyssa rolled 9 (1 - 1000).\r\n");

    // Without the option the one-line rolls are die announcements: no record.
    const auto plain = ScanContent(log);
    EXPECT_EQ(plain->m_strRollPane, "\r\n[T2]\r\n1) Morwen rolled 42 (1 - 100).\r\n");
}

} // namespace

namespace {

// Current servers may end a one-line roll without its full stop: the number
// stands to the line's end. Read as classic lines, such a line stays as the
// classic reading has it.
TEST(OneLineRoll, WithCurrentFormsAResultWithoutItsFullStopKeepsItsNumber) {
    const std::string log = "[Fri Nov 20 21:12:11 2026] **A Magic Die is rolled by Handley. It "
                            "could have been any number from 0 to 1000, but this time it turned "
                            "up a 21\r\n";
    const auto current = ScanContent(
        log, [](CRecordingSink& sink) { sink.m_request.m_reports.m_bCurrentForms = true; });
    EXPECT_EQ(current->m_strRollPane,
              "\r\n[Fri Nov 20 21:12:11 2026]\r\n1) Handley rolled 21 (0 - 1000).\r\n");
    const auto classic = ScanContent(
        log, [](CRecordingSink& sink) { sink.m_request.m_reports.m_bClassicOneLineRolls = true; });
    EXPECT_EQ(classic->m_strRollPane,
              "\r\n[Fri Nov 20 21:12:11 2026]\r\n1) Handley rolled 0 (0 - 1000).\r\n");
}

} // namespace
