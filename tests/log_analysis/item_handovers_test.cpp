// Current servers' other ways an item changes hands (m_bCurrentForms): the loot
// window's need roll and given item, a grab from a chest and the auto-loot
// lines, each counted only right after the time stamp; items left behind or
// stolen are no loot. Every line is also read without the option.
#include "line_feed.h"
#include "log_analysis.h"
#include "recording_sink.h"
#include "scan_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Puts exactly one space between stamp and text. The chat test relies on this: it passes a stamp
// that already ends in a space to build a line with two spaces after the stamp.
std::string Line(std::string_view stamp, std::string_view text) {
    return std::string(stamp) + " " + std::string(text);
}

// The loot pane after one line, without its CR LF; "" when no loot.
std::string LootPaneOf(const std::string& line, bool bCurrentForms) {
    // A new sink and a new line feed for each call, so no earlier win or loot line can affect the
    // result. The option is set before the feed is built from the same reports.
    CRecordingSink sink;
    sink.m_request.m_reports.m_bCurrentForms = bCurrentForms;
    CLineFeed state(sink, sink.m_request.m_reports);
    state.Read(line);
    const std::string& pane = sink.m_strLootPane;
    // Takes off only the last CR LF. If one log line gave two loot lines, the CR LF between them
    // would stay in the result and the comparison would fail.
    return pane.empty() ? pane : pane.substr(0, pane.size() - 2);
}

// The lines as current servers' raid logs hold them.
constexpr std::string_view kNeedRoll = "[Mon Apr 05 19:42:24 2021] Hacket won the need roll on 1 "
                                       "item(s): Restless Velium Tainted Pelt with a roll of 996.";
constexpr std::string_view kGreedRoll = "[Fri Nov 20 21:51:20 2026] Nasti won the greed roll on 1 "
                                        "item(s): Rusty Dagger with a roll of 12.";
constexpr std::string_view kGiven =
    "[Sun Mar 28 19:42:46 2021] A Draconic Lava Chain Feet Ornament was given to Aldryn.";
// The space before the closing full stop is part of the line. RecordsSayHowAndWhereFrom expects
// the source "an icebound chest" without it, while "a frozen chest." there has no such space, so
// both endings must be read.
constexpr std::string_view kGrabbed = "[Thu Jan 14 20:40:08 2021] Dude grabbed a Restless Ice "
                                      "Cloth Legs Ornament from an icebound chest .";
// This form ends without a full stop, unlike the sold form below, so the end of the source can't
// depend on one: it is cut at " and ".
constexpr std::string_view kStored =
    "[Tue Aug 04 16:18:25 2026] You looted a Mote of Major Potential from a spite golem's corpse "
    "and stored it in your currency";
constexpr std::string_view kSold = "[Mon Jul 20 16:42:20 2026] You looted a Chunk of Meat from a "
                                   "puma's corpse and sold it for 1 silver.";

// One log line with the two panes expected of it. An empty string means that the line must add
// nothing, which differs from " - ", a loot line whose fields are both empty.
struct SPaneCase {
    std::string line;
    std::string current; // the loot pane's line with m_bCurrentForms
    std::string classic; // and without it
};

// The classic reader takes " looted a " anywhere, and cuts the looter and the
// item between markers that "You looted a" lacks: both come out empty.
constexpr std::string_view kClassicEmptyLoot = " - ";

TEST(ItemHandovers, EachFormIsOneLootLineWithTheOptionOnly) {
    const std::string emptyLoot(kClassicEmptyLoot);
    // The classic column is filled only for the stored and sold lines, since only they hold "
    // looted a ". The rolls, the given item and the grab lack those words, as do the left and
    // stolen lines, so the classic reader passes over them.
    const SPaneCase cases[] = {
        {std::string(kNeedRoll), "Restless Velium Tainted Pelt - Hacket (need roll 996)", ""},
        {std::string(kGreedRoll), "Rusty Dagger - Nasti (greed roll 12)", ""},
        {std::string(kGiven), "Draconic Lava Chain Feet Ornament - Aldryn (given)", ""},
        {std::string(kGrabbed), "Restless Ice Cloth Legs Ornament - Dude", ""},
        {std::string(kStored), "Mote of Major Potential - You", emptyLoot},
        {std::string(kSold), "Chunk of Meat - You", emptyLoot},
        // Left behind or stolen: no loot.
        {Line("[Sun Mar 28 19:40:02 2021]",
              "--Aldryn left an Energized Minor Engram on a weathered chest .--"),
         "", ""},
        {Line("[Sun Mar 28 19:40:05 2021]",
              "--2 Velium Shard were left on a golem usher's corpse.--"),
         "", ""},
        {Line("[Thu Jan 14 20:41:00 2021]", "--Dude stole Star Ruby from froglok dar knight!--"),
         "", ""},
    };
    for (const SPaneCase& c : cases) {
        EXPECT_EQ(LootPaneOf(c.line, true), c.current) << c.line;
        EXPECT_EQ(LootPaneOf(c.line, false), c.classic) << c.line;
    }
}

// The same sentences as real lines, but not directly after the time stamp: quoted by a player or a
// creature, with words around them, after a bare "grats", after a second space, or with no stamp
// at all. With the option none may count, or a player could add loot by typing it.
TEST(ItemHandovers, TypedIntoChatIsNoLoot) {
    const std::string_view forms[] = {
        "Hacket won the need roll on 1 item(s): Restless Velium Tainted Pelt with a roll of 996.",
        "Nasti won the greed roll on 1 item(s): Rusty Dagger with a roll of 12.",
        "A Draconic Lava Chain Feet Ornament was given to Aldryn.",
        "Dude grabbed a Restless Ice Cloth Legs Ornament from an icebound chest .",
        "You looted a Mote of Major Potential from a spite golem's corpse and stored it in your "
        "currency",
        "You looted a Chunk of Meat from a puma's corpse and sold it for 1 silver.",
    };
    const std::string_view stamp = "[Mon Apr 05 19:43:00 2021]";
    for (const std::string_view form : forms) {
        // The braces make an initializer list of strings that lives as long as the loop, so the
        // reference stays valid. Its elements must share one type, which is why the bare form is
        // turned into a std::string too.
        for (const std::string& line :
             {Line(stamp, "Bob says, '" + std::string(form) + "'"),
              Line(stamp, "Bob tells the raid, '" + std::string(form) + "'"),
              Line(stamp, "A gnoll says, '" + std::string(form) + "'"),
              Line(stamp, "Bob says, 'grats " + std::string(form) + " gz'"),
              Line(stamp, "grats " + std::string(form)), Line(std::string(stamp) + " ", form),
              std::string(form)}) {
            EXPECT_EQ(LootPaneOf(line, true), "") << line;
            // Without the option the position in the line doesn't matter. The two forms beginning
            // "You looted a " hold " looted a " wherever they are placed, so each wrapping gives
            // the empty loot line; the other four give nothing.
            EXPECT_EQ(LootPaneOf(line, false),
                      form.starts_with("You looted a ") ? kClassicEmptyLoot : "")
                << line;
        }
    }
}

// Each text breaks its form in one place: no roll at the end, no item, no "item(s):", a roll that
// is neither need nor greed, no closing full stop, no receiver, no article. In the second text the
// space after the colon is also the one before "with", so nothing is left between them to be an
// item.
TEST(ItemHandovers, ALineCutShortIsNoLoot) {
    const std::string_view texts[] = {
        "Hacket won the need roll on 1 item(s): Restless Velium Tainted Pelt",
        "Hacket won the need roll on 1 item(s): with a roll of 996.",
        "Hacket won the need roll on 1 Restless Velium Tainted Pelt with a roll of 996.",
        "Nasti won the greed roll on 1 item(s): Rusty Dagger",
        "Nasti won the fair roll on 1 item(s): Rusty Dagger with a roll of 12.",
        "A Draconic Lava Chain Feet Ornament was given to Aldryn",
        "A Draconic Lava Chain Feet Ornament was given to .",
        "Draconic Lava Chain Feet Ornament was given to Aldryn.",
        "Dude grabbed a Restless Ice Cloth Legs Ornament from an icebound chest",
        "You looted",
    };
    for (const std::string_view text : texts) {
        const std::string line = Line("[Mon Apr 05 19:43:00 2021]", text);
        // Read with the option only, as the rule under test is that a current form counts whole or
        // not at all, never as a loot line with an empty field.
        EXPECT_EQ(LootPaneOf(line, true), "") << line;
    }
}

struct SRecordCase {
    std::string line;
    SLootRecord record;
};

TEST(ItemHandovers, RecordsSayHowAndWhereFrom) {
    // Builds the expected record. Looter and item are given by position, looter first; swapping
    // them would still compile, as both are strings. The other fields are set by name.
    auto record = [](std::string looter, std::string item, std::int32_t count, std::string source,
                     ELootHow how, std::int32_t roll) {
        SLootRecord r{std::move(looter), std::move(item)};
        r.m_nCount = count;
        r.m_strSource = std::move(source);
        r.m_how = how;
        r.m_nRoll = roll;
        return r;
    };
    const std::string_view stamp = "[Mon Apr 05 19:42:24 2021]";
    // The count comes from different places. A roll line states it before "item(s)", so "2
    // item(s): Velium Shard" gives the item "Velium Shard" and count 2. A grabbed or looted item
    // keeps its number in the name: "3 Velium Shard" counts 3, and "1,000 Energy Core" counts 1000
    // with the comma skipped. A leading "A", "a" or "An" is dropped and counts as 1. The roll
    // stays 0 where nothing was rolled.
    const SRecordCase cases[] = {
        {std::string(kNeedRoll),
         record("Hacket", "Restless Velium Tainted Pelt", 1, "", ELootHow::NeedRoll, 996)},
        {Line(stamp, "Hacket won the need roll on 2 item(s): Velium Shard with a roll of 7."),
         record("Hacket", "Velium Shard", 2, "", ELootHow::NeedRoll, 7)},
        {std::string(kGreedRoll), record("Nasti", "Rusty Dagger", 1, "", ELootHow::GreedRoll, 12)},
        {std::string(kGiven),
         record("Aldryn", "Draconic Lava Chain Feet Ornament", 1, "", ELootHow::Given, 0)},
        {Line(stamp, "An Ornate Chest was given to Kizant."),
         record("Kizant", "Ornate Chest", 1, "", ELootHow::Given, 0)},
        {std::string(kGrabbed), record("Dude", "Restless Ice Cloth Legs Ornament", 1,
                                       "an icebound chest", ELootHow::Looted, 0)},
        {Line(stamp, "Dude grabbed 3 Velium Shard from a frozen chest."),
         record("Dude", "3 Velium Shard", 3, "a frozen chest", ELootHow::Looted, 0)},
        {std::string(kStored), record("You", "Mote of Major Potential", 1, "a spite golem's corpse",
                                      ELootHow::Looted, 0)},
        {std::string(kSold),
         record("You", "Chunk of Meat", 1, "a puma's corpse", ELootHow::Looted, 0)},
        // The last " from " begins the source, the first " and " after it ends it.
        {Line(stamp, "You looted a Note from Tarkil from a gnoll's corpse and sold it for 1 gold."),
         record("You", "Note from Tarkil", 1, "a gnoll's corpse", ELootHow::Looted, 0)},
        {Line(stamp, "You looted 1,000 Energy Core from a chest."),
         record("You", "1,000 Energy Core", 1000, "a chest", ELootHow::Looted, 0)},
    };
    for (const SRecordCase& c : cases) {
        CRecordingSink sink;
        sink.m_request.m_reports.m_bCurrentForms = true;
        CLineFeed state(sink, sink.m_request.m_reports);
        state.Read(c.line);
        // Must be an ASSERT: front() on an empty vector is undefined. It also catches a line that
        // was recorded twice.
        ASSERT_EQ(sink.m_loot.size(), 1u) << c.line;
        const SLootRecord& loot = sink.m_loot.front();
        // The fields are compared one by one, so that a failure shows which part of the line was
        // read wrongly.
        EXPECT_EQ(loot.m_strLooter, c.record.m_strLooter) << c.line;
        EXPECT_EQ(loot.m_strItem, c.record.m_strItem) << c.line;
        EXPECT_EQ(loot.m_nCount, c.record.m_nCount) << c.line;
        EXPECT_EQ(loot.m_strSource, c.record.m_strSource) << c.line;
        EXPECT_EQ(loot.m_how, c.record.m_how) << c.line;
        EXPECT_EQ(loot.m_nRoll, c.record.m_nRoll) << c.line;
    }
}

TEST(ItemHandovers, WholeScanFindsEveryFormAmongChat) {
    // The block search must hand each form to recognition: the lines stand
    // among plain chat, one typed in quotes.
    const std::string log = "[Mon Apr 05 19:40:00 2021] Ysolde tells the raid, 'loot time'\r\n" +
                            std::string(kNeedRoll) + "\r\n" +
                            "[Mon Apr 05 19:42:30 2021] Bob says, 'gz'\r\n" + std::string(kGiven) +
                            "\r\n" + std::string(kGrabbed) + "\r\n" +
                            "[Thu Jan 14 20:41:00 2021] --Dude stole Star Ruby from froglok dar "
                            "knight!--\r\n" +
                            std::string(kStored) + "\r\n" + std::string(kSold) + "\r\n";
    // The callback switches the option on in the sink that ScanContent makes; the scan further
    // down passes none and so shows the classic reading of the same log.
    const auto current = ScanContent(
        log, [](CRecordingSink& sink) { sink.m_request.m_reports.m_bCurrentForms = true; });
    // Five lines in the order of the log, not of the stamps, which jump from April back to January
    // 2021 and on to 2026. The chat and the stolen item leave no line.
    EXPECT_EQ(current->m_strLootPane, "Restless Velium Tainted Pelt - Hacket (need roll 996)\r\n"
                                      "Draconic Lava Chain Feet Ornament - Aldryn (given)\r\n"
                                      "Restless Ice Cloth Legs Ornament - Dude\r\n"
                                      "Mote of Major Potential - You\r\n"
                                      "Chunk of Meat - You\r\n");
    // Only the stored and the sold line hold " looted a ", hence two empty loot lines.
    EXPECT_EQ(ScanContent(log)->m_strLootPane, " - \r\n - \r\n");
}

} // namespace

namespace {

// The loot pane of a scan of lines.
std::string LootPaneOfScan(const std::vector<std::string>& lines, bool bCurrentForms) {
    // All lines go through one scan, so a win can still be known when the loot line after it is
    // read. Unlike LootPaneOf, the result keeps each CR LF.
    std::string log;
    for (const std::string& line : lines) {
        log += line + "\r\n";
    }
    // The pane is copied into the return value before the temporary scan result that owns it goes
    // away.
    return ScanContent(log,
                       [bCurrentForms](CRecordingSink& sink) {
                           sink.m_request.m_reports.m_bCurrentForms = bCurrentForms;
                       })
        ->m_strLootPane;
}

// The loot window's win, then the winner's own loot line of the item: one
// hand-out, shown once, as the win, with current servers' lines.
TEST(ItemHandovers, AWinAndTheWinnersOwnLootLineAreOneHandOut) {
    const std::string needWin = "[Fri Nov 20 21:40:02 2026] Shieldwall won the need roll on 1 "
                                "item(s): Velium Pelt with a roll of 540.";
    const std::string greedWin = "[Fri Nov 20 21:40:02 2026] Shieldwall won the greed roll on 1 "
                                 "item(s): Velium Pelt with a roll of 54.";
    const auto Looted = [](const std::string& time, const std::string& looter) {
        // The older loot line, which is read with and without the option. That is why the classic
        // panes below show these lines and never the wins.
        return "[Fri Nov 20 " + time + " 2026] --" + looter + " has looted a Velium Pelt.--";
    };
    struct SCase {
        const char* pszName;
        std::vector<std::string> lines;
        std::string strCurrent; // the loot pane with current servers' lines
        std::string strClassic; // and without
    };
    // The cases fix the limits of the match. From 21:40:02 to 21:41:02 is 60 seconds and still one
    // hand-out; 21:41:03 is 61 seconds and a second one. The looter must be the winner, and a win
    // takes up one loot line only, so a second one a second later is shown.
    const SCase cases[] = {
        {"a need win and its loot line in the same second",
         {needWin, Looted("21:40:02", "Shieldwall")},
         "Velium Pelt - Shieldwall (need roll 540)\r\n",
         "Velium Pelt - Shieldwall\r\n"},
        {"a greed win and its loot line within the minute",
         {greedWin, Looted("21:41:02", "Shieldwall")},
         "Velium Pelt - Shieldwall (greed roll 54)\r\n",
         "Velium Pelt - Shieldwall\r\n"},
        {"a loot line over a minute later is a hand-out of its own",
         {needWin, Looted("21:41:03", "Shieldwall")},
         "Velium Pelt - Shieldwall (need roll 540)\r\nVelium Pelt - Shieldwall\r\n",
         "Velium Pelt - Shieldwall\r\n"},
        {"another player's loot line of the same item",
         {needWin, Looted("21:40:02", "Nasti")},
         "Velium Pelt - Shieldwall (need roll 540)\r\nVelium Pelt - Nasti\r\n",
         "Velium Pelt - Nasti\r\n"},
        {"one win echoes once",
         {needWin, Looted("21:40:02", "Shieldwall"), Looted("21:40:03", "Shieldwall")},
         "Velium Pelt - Shieldwall (need roll 540)\r\nVelium Pelt - Shieldwall\r\n",
         "Velium Pelt - Shieldwall\r\nVelium Pelt - Shieldwall\r\n"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(LootPaneOfScan(c.lines, true), c.strCurrent) << c.pszName;
        EXPECT_EQ(LootPaneOfScan(c.lines, false), c.strClassic) << c.pszName;
    }
}

} // namespace
