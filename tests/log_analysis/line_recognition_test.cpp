#include "line_feed.h"
#include "log_analysis.h"
#include "recording_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr std::string_view kStamp = "[Mon Feb 16 21:34:50 2009]";

std::string Line(std::string_view text) {
    return std::string(kStamp) + " " + std::string(text);
}

// The header and roller are what the state must hold after the line, since an announcement itself
// reports nothing.
struct SAnnouncementCase {
    std::string line;
    std::string header;
    std::string roller;
};

TEST(LineRecognition, DieAnnouncementFieldsWithMarkersMissing) {
    const SAnnouncementCase cases[] = {
        {Line("**A Magic Die is rolled by Zudada."), std::string(kStamp), "Zudada"},
        // No "]": the header stays empty for a later announcement to set.
        {"Mon Feb 16 **A Magic Die is rolled by Zudada.", "", "Zudada"},
        // No "." after the name: empty name.
        {Line("**A Magic Die is rolled by Zudada"), std::string(kStamp), ""},
        // No " by ": the name starts at position 3 and runs to the first ".".
        {"[Mon Feb 16 **A Magic Die is rolled byZudada.", "",
         "n Feb 16 **A Magic Die is rolled byZudada"},
        // A "." before the name's start: empty name.
        {"[x.y] **A Magic Die is rolled by Zudada", "[x.y]", ""},
    };
    for (const SAnnouncementCase& c : cases) {
        CRecordingSink sink;
        CLineFeed state(sink, sink.m_request.m_reports);
        state.Read(c.line);
        EXPECT_EQ(state.RollSets().OpenHeader(), c.header) << c.line;
        EXPECT_EQ(state.State().m_strCurrentRoller, c.roller) << c.line;
        EXPECT_TRUE(state.RollSets().OpenRolls().empty());
        EXPECT_TRUE(sink.m_calls.empty());
    }
}

struct SResultCase {
    std::string line;
    std::int32_t low;
    std::int32_t high;
    std::int32_t result;
};

TEST(LineRecognition, RollResultFieldsWithMarkersMissing) {
    const std::string marker = "**It could have been any number from";
    const SResultCase cases[] = {
        {Line(marker + " 1 to 100, but this time it turned up a 64."), 1, 100, 64},
        {Line(marker + " 0 to 1000, but this time it turned up a 0."), 0, 1000, 0},
        {Line(marker + " 1 to 100, but this time it turned up a +7."), 1, 100, 7},
        {Line(marker + " 1 to 100, but this time it turned up a  64."), 1, 100, 64},
        {Line(marker + " 1 to 100, but this time it turned up a 99999999999."), 1, 100, 2147483647},
        {Line(marker + " 1 to 100, but this time it turned up a x64."), 1, 100, 0},
        {Line(marker + " -5 to -1, but this time it turned up a -3."), -5, -1, -3},
        // No " to ": low is empty (0), and the high field starts at position 3.
        {Line(marker + " 1 till 100, but this time it turned up a 64."), 0, 0, 64},
        // No ", but": high is empty.
        {Line(marker + " 1 to 100 and this time it turned up a 64."), 1, 0, 64},
        // No ".": the result is empty.
        {Line(marker + " 1 to 100, but this time it turned up a 64"), 1, 100, 0},
        // No " a ": the result starts at position 2, inside the time stamp.
        {Line(marker + " 1 to 100, but this time it turned up_64."), 1, 100, 0},
    };
    for (const SResultCase& c : cases) {
        CRecordingSink sink;
        CLineFeed state(sink, sink.m_request.m_reports);
        state.State().m_strCurrentRoller = "Riviro";
        state.Read(c.line);
        ASSERT_EQ(state.RollSets().OpenRolls().size(), 1u) << c.line;
        const SRollRecord& roll = state.RollSets().OpenRolls().front();
        EXPECT_EQ(roll.m_strName, "Riviro");
        EXPECT_EQ(roll.m_nLow, c.low) << c.line;
        EXPECT_EQ(roll.m_nHigh, c.high) << c.line;
        EXPECT_EQ(roll.m_nResult, c.result) << c.line;
        EXPECT_EQ(roll.m_dExtra, 0.0);
        EXPECT_EQ(roll.m_nExtra, 0);
        EXPECT_TRUE(state.RollSets().OpenHeader().empty()) << "a result never sets the header";
    }
}

struct SLootCase {
    std::string line;
    std::string paneLine;
};

TEST(LineRecognition, LootFieldsWithMarkersMissing) {
    const SLootCase cases[] = {
        {Line("--Riviro has looted a Bone Chips.--"), "Bone Chips - Riviro"},
        {Line("--You have looted a Bone Chips.--"), "Bone Chips - You"},
        {Line("--Riviro has looted a Rod.-- of Ash.--"),
         "Rod - Riviro"}, // first ".--" ends the item
        // A chat line about looting: neither verb phrase nor ".--".
        {Line("Zudada says, 'Riviro looted a sword'"), " - "},
        // No " --": the looter starts at position 2.
        {"[Mon] Riviro has looted a Cap.--", "Cap - on] Riviro"},
        // No ".--": empty item.
        {Line("--Riviro has looted a Cap."), " - Riviro"},
    };
    for (const SLootCase& c : cases) {
        CRecordingSink sink;
        CLineFeed state(sink, sink.m_request.m_reports);
        state.Read(c.line);
        EXPECT_EQ(sink.m_strLootPane, c.paneLine + "\r\n") << c.line;
        EXPECT_TRUE(sink.m_strRollPane.empty());
    }
}

struct SKindCase {
    std::string line;
    const char* kind; // what the line must be taken as
};

TEST(LineRecognition, KindsAreTestedInOrderAndFoundAnywhere) {
    const SKindCase cases[] = {
        {Line("---------------- **A Magic Die is rolled by Zudada."), "separator"},
        {Line("---------------"), "none"},       // 15 hyphens
        {Line("----------------"), "separator"}, // 16
        {Line("-----------------------------"), "separator"},
        {Line("Riviro says, '**A Magic Die is rolled by Zudada.'"), "announcement"},
        {Line("**A Magic Die is rolled by X. **It could have been any number from 1"),
         "announcement"},
        {Line("**It could have been any number from 1 to 2, but --A has looted a B.--"), "result"},
        {Line("You hit a gnoll for 12 points of damage."), "none"},
    };
    for (const SKindCase& c : cases) {
        CRecordingSink sink;
        CLineFeed state(sink, sink.m_request.m_reports);
        state.RollSets().AddRoll({"Old", 5, 1, 10}, std::nullopt, "[old]");
        state.State().m_strCurrentRoller = "Before";
        state.Read(c.line);
        const std::string kind = c.kind;
        EXPECT_EQ(sink.m_strRollPane.empty(), kind != "separator") << c.line;
        EXPECT_EQ(state.State().m_strCurrentRoller != "Before", kind == "announcement") << c.line;
        EXPECT_EQ(state.RollSets().OpenRolls().size(), kind == "result"      ? 2u
                                                       : kind == "separator" ? 0u
                                                                             : 1u)
            << c.line;
        EXPECT_TRUE(sink.m_strLootPane.empty()) << c.line;
    }
}

TEST(LineRecognition, RollSetLifecycle) {
    CRecordingSink sink;
    CLineFeed state(sink, sink.m_request.m_reports);
    const std::string result =
        Line("**It could have been any number from 1 to 100, but this time it turned up a 50.");

    // A result before any announcement has an empty name.
    state.Read(result);
    ASSERT_EQ(state.RollSets().OpenRolls().size(), 1u);
    EXPECT_EQ(state.RollSets().OpenRolls()[0].m_strName, "");
    EXPECT_EQ(state.RollSets().OpenHeader(), "");

    // Two announcements then one result: the second name counts; the first
    // announcement set the header.
    state.Read("[T1] **A Magic Die is rolled by Aaa.");
    state.Read("[T2] **A Magic Die is rolled by Bbb.");
    state.Read(result);
    EXPECT_EQ(state.RollSets().OpenRolls().back().m_strName, "Bbb");
    EXPECT_EQ(state.RollSets().OpenHeader(), "[T1]");

    // Two separators report once; the roller name survives.
    state.Read("[T3] ----------------");
    state.Read("[T4] ----------------");
    EXPECT_EQ(sink.m_strRollPane,
              "\r\n[T1]\r\n1) Bbb rolled 50 (1 - 100).\r\n2)  rolled 50 (1 - 100).\r\n");
    EXPECT_TRUE(state.RollSets().OpenRolls().empty());
    EXPECT_EQ(state.RollSets().OpenHeader(), "");
    EXPECT_EQ(state.State().m_strCurrentRoller, "Bbb");

    // An announcement whose result never came: a separator on the empty set
    // keeps its time stamp, which heads the next set reported.
    state.Read("[T5] **A Magic Die is rolled by Ccc.");
    state.Read("[T6] ----------------");
    EXPECT_EQ(state.RollSets().OpenHeader(), "[T5]");
    state.Read("[T7] **A Magic Die is rolled by Ddd.");
    state.Read(result);
    state.Flush();
    EXPECT_TRUE(sink.m_strRollPane.ends_with("\r\n[T5]\r\n1) Ddd rolled 50 (1 - 100).\r\n"));
}

} // namespace
