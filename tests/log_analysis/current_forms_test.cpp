// Current servers' lines (m_bCurrentForms): one-line rolls, loot with "an", a
// count or no article and a source, and markers that count only right after
// the time stamp. Each line is also read without the option, where the
// classic forms must hold as before.
#include "line_feed.h"
#include "log_analysis.h"
#include "recording_sink.h"
#include "scan_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr std::string_view kStamp = "[Sun Mar 15 21:02:11 2026]";

std::string Line(std::string_view text) {
    return std::string(kStamp) + " " + std::string(text);
}

// What one line did to a set holding one roll after a die announcement by
// "Before": "separator", "loot <pane line>", "roll <name> <result> (<low> -
// <high>)", "announce <name>" or "none".
std::string ReadLine(const std::string& line, bool bCurrentForms) {
    CRecordingSink sink;
    sink.m_request.m_reports.m_bCurrentForms = bCurrentForms;
    CLineFeed state(sink, sink.m_request.m_reports);
    state.RollSets().AddRoll({"Old", 5, 1, 10}, std::nullopt, "[old]");
    state.State().m_strCurrentRoller = "Before";
    state.Read(line);
    if (!sink.m_strRollPane.empty()) {
        return state.RollSets().OpenRolls().empty() ? "separator" : "separator, set kept";
    }
    if (!sink.m_strLootPane.empty()) {
        return "loot " + sink.m_strLootPane.substr(0, sink.m_strLootPane.size() - 2);
    }
    if (state.RollSets().OpenRolls().size() == 2) {
        const SRollRecord& roll = state.RollSets().OpenRolls().back();
        return "roll " + roll.m_strName + " " + std::to_string(roll.m_nResult) + " (" +
               std::to_string(roll.m_nLow) + " - " + std::to_string(roll.m_nHigh) + ")";
    }
    if (state.State().m_strCurrentRoller != "Before") {
        return "announce " + state.State().m_strCurrentRoller;
    }
    return state.RollSets().OpenRolls().size() == 1 ? "none" : "set changed";
}

struct SFormCase {
    std::string line;
    std::string current; // ReadLine with m_bCurrentForms
    std::string classic; // and without it
};

TEST(CurrentForms, EachLineReadWithAndWithoutTheOption) {
    const std::string kOneLineRoll =
        "**A Magic Die is rolled by Zudada. It could have been any number from 1 to 1000, but "
        "this time it turned up a 11.";
    const SFormCase cases[] = {
        // Rolls: the one-line form is a roll; a result line is one only right
        // after its announcement (see SoundRolls), which this one lacks.
        {Line(kOneLineRoll), "roll Zudada 11 (1 - 1000)", "announce Zudada"},
        {Line("**A Magic Die is rolled by Riviro."), "announce Riviro", "announce Riviro"},
        {Line("**It could have been any number from 1 to 100, but this time it turned up a 64."),
         "none", "roll Before 64 (1 - 100)"},
        // Typed into chat: no roll, announcement or result.
        {Line("Bob says, '**A Magic Die is rolled by Bob. It could have been any number from 0 "
              "to 100, but this time it turned up a 100.'"),
         "none", "announce Bob"},
        {Line("Bob says, '**It could have been any number from 1 to 100, but this time it "
              "turned up a 100.'"),
         "none", "roll Before 100 (1 - 100)"},
        // Only right after "[...] ": not without a stamp, nor after two blanks.
        {std::string(kOneLineRoll), "none", "announce Zudada"},
        {std::string(kStamp) + "  " + kOneLineRoll, "none", "announce Zudada"},
        {"Sun Mar 15] " + kOneLineRoll, "none", "announce Zudada"},
        // Separators: 16 hyphens or more right after the stamp; chat full of
        // hyphens does not split the set.
        {Line("---------------------------"), "separator", "separator"},
        {Line("----------------"), "separator", "separator"},
        {Line("---------------"), "none", "none"},
        {Line("Bob says, '-----------------'"), "none", "separator"},
        {Line("[60 Enchanter] Ysolde ----------------"), "none", "separator"},
        // Loot: every current form; the classic reader takes only "a ".
        {Line("--You have looted 2 Clockwork Gnome Spring from a steamwork shockstriker's "
              "corpse.--"),
         "loot 2 Clockwork Gnome Spring - You", "none"},
        {Line("--Vinkledoo has looted Blue Throne.--"), "loot Blue Throne - Vinkledoo", "none"},
        {Line("--Kizant has looted an Ornate Chest.--"), "loot Ornate Chest - Kizant", "none"},
        {Line("--Kizant has looted a Lesser Engraved Velium Rune from Velden Dragonbane's "
              "corpse.--"),
         "loot Lesser Engraved Velium Rune - Kizant",
         "loot Lesser Engraved Velium Rune from Velden Dragonbane's corpse - Kizant"},
        {Line("--Balterz has looted a Ry`Gorr Glass Gem from a frozen chest .--"),
         "loot Ry`Gorr Glass Gem - Balterz",
         "loot Ry`Gorr Glass Gem from a frozen chest  - Balterz"},
        {Line("--Riviro has looted a Bone Chips.--"), "loot Bone Chips - Riviro",
         "loot Bone Chips - Riviro"},
        // Loot quoted in chat, or a loot text cut short, is no loot.
        {Line("Bob says, 'grats --Riviro has looted a Bone Chips.--'"), "none",
         "loot Bone Chips - Riviro"},
        {Line("--Riviro has looted a Cap."), "none", "loot  - Riviro"},
        {Line("Riviro has looted a Cap.--"), "none", "loot Cap - un Mar 15 21:02:11 2026] Riviro"},
    };
    for (const SFormCase& c : cases) {
        EXPECT_EQ(ReadLine(c.line, true), c.current) << c.line;
        EXPECT_EQ(ReadLine(c.line, false), c.classic) << c.line;
    }
}

struct SLootCase {
    std::string text; // after the time stamp
    std::string looter;
    std::string item;
    std::int32_t count;
    std::string source;
};

TEST(CurrentForms, LootRecordsCarryCountAndSource) {
    const SLootCase cases[] = {
        {"--You have looted 2 Clockwork Gnome Spring from a steamwork shockstriker's corpse.--",
         "You", "2 Clockwork Gnome Spring", 2, "a steamwork shockstriker's corpse"},
        {"--Vinkledoo has looted Blue Throne.--", "Vinkledoo", "Blue Throne", 1, ""},
        {"--Kizant has looted an Ornate Chest.--", "Kizant", "Ornate Chest", 1, ""},
        {"--Kizant has looted a Lesser Engraved Velium Rune from Velden Dragonbane's corpse.--",
         "Kizant", "Lesser Engraved Velium Rune", 1, "Velden Dragonbane's corpse"},
        {"--Balterz has looted a Ry`Gorr Glass Gem from a frozen chest .--", "Balterz",
         "Ry`Gorr Glass Gem", 1, "a frozen chest"},
        {"--You have looted 20 Bone Chips.--", "You", "20 Bone Chips", 20, ""},
        // Only a lower-case "a " is an article; "A" begins the name, as in the
        // live servers' "looted a A Faded Salil's Writ Page".
        {"--You have looted a A Faded Salil's Writ Page.--", "You", "A Faded Salil's Writ Page", 1,
         ""},
        {"--You have looted A Faded Salil's Writ Page.--", "You", "A Faded Salil's Writ Page", 1,
         ""},
        // Digits without a blank after them are no count.
        {"--You have looted 7th Rune.--", "You", "7th Rune", 1, ""},
        // The last " from " splits, so an item that holds one keeps it.
        {"--Kizant has looted a Note from Tarkil from a gnoll's corpse.--", "Kizant",
         "Note from Tarkil", 1, "a gnoll's corpse"},
        // Blanks before ".--" belong to neither field; the first ".--" ends.
        {"--Kizant has looted a Cap  .-- and a Rod.--", "Kizant", "Cap", 1, ""},
        // "has" or "have", whichever comes first, ends the looter.
        {"--You have looted a Note: Kizant has looted it.--", "You", "Note: Kizant has looted it",
         1, ""},
    };
    for (const SLootCase& c : cases) {
        CRecordingSink sink;
        sink.m_request.m_reports.m_bCurrentForms = true;
        CLineFeed state(sink, sink.m_request.m_reports);
        state.Read(Line(c.text));
        ASSERT_EQ(sink.m_loot.size(), 1u) << c.text;
        const SLootRecord& loot = sink.m_loot.front();
        EXPECT_EQ(loot.m_strLooter, c.looter) << c.text;
        EXPECT_EQ(loot.m_strItem, c.item) << c.text;
        EXPECT_EQ(loot.m_nCount, c.count) << c.text;
        EXPECT_EQ(loot.m_strSource, c.source) << c.text;
        EXPECT_EQ(sink.m_strLootPane, c.item + " - " + c.looter + "\r\n") << c.text;
    }
}

TEST(CurrentForms, ClassicLootRecordsHaveCountOneAndNoSource) {
    CRecordingSink sink;
    CLineFeed state(sink, sink.m_request.m_reports);
    state.Read(Line("--Kizant has looted a Rune from Velden Dragonbane's corpse.--"));
    ASSERT_EQ(sink.m_loot.size(), 1u);
    EXPECT_EQ(sink.m_loot[0].m_strItem, "Rune from Velden Dragonbane's corpse");
    EXPECT_EQ(sink.m_loot[0].m_nCount, 1);
    EXPECT_EQ(sink.m_loot[0].m_strSource, "");
}

TEST(CurrentForms, WholeScanOfACurrentServersRaid) {
    // A roll set in both roll forms with chat typed in between, then loot in
    // every article form; the /who listing closes the set.
    const std::string log =
        "[T1] Ysolde tells the raid, 'Blue Throne, roll 1000'\r\n"
        "[T2] **A Magic Die is rolled by Morwen. It could have been any number from 1 to 1000, "
        "but this time it turned up a 766.\r\n"
        "[T3] **A Magic Die is rolled by Tashen.\r\n"
        "[T3] **It could have been any number from 1 to 1000, but this time it turned up a 904.\r\n"
        "[T4] Bob says, '**A Magic Die is rolled by Bob. It could have been any number from 0 to "
        "100, but this time it turned up a 100.'\r\n"
        "[T5] Bob says, '-----------------'\r\n"
        "[T6] **A Magic Die is rolled by Brogar. It could have been any number from 1 to 1000, "
        "but this time it turned up a 12.\r\n"
        "[T7] --Vinkledoo has looted Blue Throne.--\r\n"
        "[T8] Bob says, 'grats --Bob has looted a Bone Chips.--'\r\n"
        "[T9] --You have looted 2 Clockwork Gnome Spring from a steamwork shockstriker's "
        "corpse.--\r\n"
        "[T9] Players on EverQuest:\r\n"
        "[T9] ---------------------------\r\n"
        "[T10] --Kizant has looted an Ornate Chest.--\r\n";
    const auto current = ScanContent(
        log, [](CRecordingSink& sink) { sink.m_request.m_reports.m_bCurrentForms = true; });
    EXPECT_EQ(current->m_strRollPane, "\r\n[T2]\r\n"
                                      "1) Tashen rolled 904 (1 - 1000).\r\n"
                                      "2) Morwen rolled 766 (1 - 1000).\r\n"
                                      "3) Brogar rolled 12 (1 - 1000).\r\n");
    EXPECT_EQ(current->m_strLootPane, "Blue Throne - Vinkledoo\r\n"
                                      "2 Clockwork Gnome Spring - You\r\n"
                                      "Ornate Chest - Kizant\r\n");

    // Read the classic way, chat splits the set and only "a " loot counts.
    const auto classic = ScanContent(log);
    EXPECT_EQ(classic->m_strRollPane, "\r\n[T2]\r\n"
                                      "1) Tashen rolled 904 (1 - 1000).\r\n");
    EXPECT_EQ(classic->m_strLootPane, "Bone Chips - Bob\r\n");
}

} // namespace
