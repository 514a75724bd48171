// The results table (the window's saved .csv, brindle-scan --csv) and the two
// panes' text as one file.
#include "night/roll_ranges.h"
#include "writers/csv_writer.h"
#include "writers/pane_text_writer.h"
#include "writers/windows_1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Windows1252AsUtf8, EachByteIsItsCodePagesCharacter) {
    struct SCase {
        std::string m_strBytes;
        std::string m_strUtf8;
    };
    const SCase cases[] = {
        {"Zudada", "Zudada"},
        {std::string("\0", 1), std::string("\0", 1)},
        {"\x7f", "\x7f"},
        {"\x80", "\xE2\x82\xAC"}, // euro sign
        {"\x81", "\xC2\x81"},     // undefined: the code point of the same value
        {"\x8D\x8F\x90\x9D", "\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {"\x8A", "\xC5\xA0"},     // S with caron
        {"\x92", "\xE2\x80\x99"}, // right single quote, as in "Ry`Gorr's"
        {"\x99", "\xE2\x84\xA2"}, // trade mark
        {"\x9F", "\xC5\xB8"},     // Y with diaeresis
        {"\xA0", "\xC2\xA0"},
        {"\xE1", "\xC3\xA1"},
        {"\xFF", "\xC3\xBF"},
    };
    for (const SCase& testCase : cases) {
        std::string text = "<";
        AppendWindows1252AsUtf8(text, testCase.m_strBytes);
        EXPECT_EQ(text, "<" + testCase.m_strUtf8) << testCase.m_strBytes;
    }
}

TEST(ResultsTable, OpensWithTheByteOrderMarkAndTheHeaderRow) {
    EXPECT_EQ(ResultsTableHead(),
              "\xEF\xBB\xBFkind,set,rank,name,result,low,high,marks,item,looter,count,source,how"
              "\r\n");
}

TEST(ResultsTable, ARollRowPerRankedRollWithItsSetRangeAndMarks) {
    // Names a log cannot hold, to show the quoting: a quote, a comma.
    const CRollSet rollSet = {{"Zo\"\xEB", 60, 1, 100},
                              {"Ann,a", 60, 1, 100},
                              {"Zo\"\xEB", 60, 1, 100},
                              {"Cal", 12, 1, 100},
                              {"Bob", 5, 1, 10}};
    SRollSetReport byRange;
    byRange.m_strHeader = "[Mon Feb 16 21:34:50 2009]";
    byRange.m_blocks = SplitByRange(rollSet, false);
    EXPECT_EQ(RollSetRows(byRange),
              "roll,[Mon Feb 16 21:34:50 2009],1,\"Zo\"\"\xC3\xAB\",60,1,100,"
              "repeat tie,,,,,\r\n"
              "roll,[Mon Feb 16 21:34:50 2009],2,\"Ann,a\",60,1,100,tie,,,,,\r\n"
              "roll,[Mon Feb 16 21:34:50 2009],3,\"Zo\"\"\xC3\xAB\",60,1,100,"
              "tie,,,,,\r\n"
              "roll,[Mon Feb 16 21:34:50 2009],4,Cal,12,1,100,,,,,,\r\n"
              "roll,[Mon Feb 16 21:34:50 2009],1,Bob,5,1,10,,,,,,\r\n");

    // The whole set as one block: each roll with its own range, no marks.
    SRollSetReport whole;
    whole.m_strHeader = "[T]";
    whole.m_blocks = {RankWholeSet(rollSet)};
    EXPECT_EQ(RollSetRows(whole), "roll,[T],1,\"Zo\"\"\xC3\xAB\",60,1,100,,,,,,\r\n"
                                  "roll,[T],2,\"Ann,a\",60,1,100,,,,,,\r\n"
                                  "roll,[T],3,\"Zo\"\"\xC3\xAB\",60,1,100,,,,,,\r\n"
                                  "roll,[T],4,Cal,12,1,100,,,,,,\r\n"
                                  "roll,[T],5,Bob,5,1,10,,,,,,\r\n");

    // A set still open, as a follow's pane shows it: every row marked so,
    // after its other marks.
    byRange.m_bOpen = true;
    EXPECT_EQ(RollSetRows(byRange),
              "roll,[Mon Feb 16 21:34:50 2009],1,\"Zo\"\"\xC3\xAB\",60,1,100,"
              "repeat tie open,,,,,\r\n"
              "roll,[Mon Feb 16 21:34:50 2009],2,\"Ann,a\",60,1,100,tie open,,,,,\r\n"
              "roll,[Mon Feb 16 21:34:50 2009],3,\"Zo\"\"\xC3\xAB\",60,1,100,"
              "tie open,,,,,\r\n"
              "roll,[Mon Feb 16 21:34:50 2009],4,Cal,12,1,100,open,,,,,\r\n"
              "roll,[Mon Feb 16 21:34:50 2009],1,Bob,5,1,10,open,,,,,\r\n");
}

TEST(ResultsTable, ALootRowWithCountSourceAndHowWhereTheLogTellsThem) {
    struct SCase {
        SLootRecord m_record;
        bool m_bCurrentForms;
        std::string m_strRow;
    };
    SLootRecord needRoll{"Balterz", "Ry`Gorr Glass Gem"};
    needRoll.m_how = ELootHow::NeedRoll;
    needRoll.m_nRoll = 87;
    SLootRecord fromCorpse{"You", "2 Gnome Spring"};
    fromCorpse.m_nCount = 2;
    fromCorpse.m_strSource = "a steamwork shockstriker's corpse";
    SLootRecord given{"Kizant", "Note"};
    given.m_how = ELootHow::Given;
    const SCase cases[] = {
        {{"You", "Bone Chips"}, false, "loot,,,,,,,,Bone Chips,You,,,\r\n"},
        {{"Vo\"n", "Sword, \"Great\"\x80"},
         false,
         "loot,,,,,,,,\"Sword, \"\"Great\"\"\xE2\x82\xAC\",\"Vo\"\"n\",,,\r\n"},
        {{"You", "half\ra line"}, false, "loot,,,,,,,,\"half\ra line\",You,,,\r\n"},
        {{"You", "Bone Chips"}, true, "loot,,,,,,,,Bone Chips,You,1,,looted\r\n"},
        {fromCorpse, true,
         "loot,,,,,,,,2 Gnome Spring,You,2,a steamwork shockstriker's corpse,looted\r\n"},
        {needRoll, true, "loot,,,,87,,,,Ry`Gorr Glass Gem,Balterz,1,,need_roll\r\n"},
        {given, true, "loot,,,,,,,,Note,Kizant,1,,given\r\n"},
    };
    for (const SCase& testCase : cases) {
        EXPECT_EQ(LootRow(testCase.m_record, testCase.m_bCurrentForms), testCase.m_strRow)
            << testCase.m_record.m_strItem;
    }
}

// The panes' text as the saved file and brindle-scan hold it: with titles,
// each pane's lines under its own; without, the lines alone.
TEST(PaneTextWriter, TitlesAroundEachPaneWithAnEmptyLineBetween) {
    const SRollSetReport report{"[T]", {RankWholeSet({{"Riviro", 91, 1, 100}})}};
    const SLootRecord loot{"You", "Bone Chips"};
    const auto Whole = [&](const CPaneTextWriter& writer) {
        return writer.Opening() + writer.RollSet(report) + writer.Middle() + writer.Loot(loot);
    };
    EXPECT_EQ(Whole(CPaneTextWriter("\r\n", true)),
              "/random\r\n\r\n[T]\r\n1) Riviro rolled 91 (1 - 100).\r\n\r\nlooted\r\n"
              "Bone Chips - You\r\n");
    EXPECT_EQ(Whole(CPaneTextWriter("\n", false)),
              "\n[T]\n1) Riviro rolled 91 (1 - 100).\nBone Chips - You\n");
    const CPaneTextWriter titled("\n", true);
    EXPECT_EQ(titled.Opening() + titled.Middle(), "/random\n\nlooted\n");
}

} // namespace
