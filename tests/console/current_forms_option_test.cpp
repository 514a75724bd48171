// brindle-scan --current-forms: current servers' lines in the panes and in
// --json, where loot objects gain "count", "source" and "how"; without the
// option the same log reads as before.
#include "run_scan.h"
#include "strict_json.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Rolls in both forms with a roll and a /who line typed into chat among them,
// and loot in every article form, one quoted in chat.
const std::string kLog =
    "[Sat Mar 21 20:01:02 2026] **A Magic Die is rolled by Morwen. It could have been any number "
    "from 1 to 1000, but this time it turned up a 766.\r\n"
    "[Sat Mar 21 20:01:04 2026] **A Magic Die is rolled by Tashen.\r\n"
    "[Sat Mar 21 20:01:04 2026] **It could have been any number from 1 to 1000, but this time it "
    "turned up a 904.\r\n"
    "[Sat Mar 21 20:01:05 2026] Bob says, '**A Magic Die is rolled by Bob. It could have been any "
    "number from 0 to 100, but this time it turned up a 100.'\r\n"
    "[Sat Mar 21 20:01:06 2026] Bob says, '-----------------'\r\n"
    "[Sat Mar 21 20:01:07 2026] **A Magic Die is rolled by Brogar. It could have been any number "
    "from 1 to 1000, but this time it turned up a 12.\r\n"
    "[Sat Mar 21 20:01:30 2026] --Vinkledoo has looted Blue Throne.--\r\n"
    "[Sat Mar 21 20:01:31 2026] Bob says, 'grats --Bob has looted a Bone Chips.--'\r\n"
    "[Sat Mar 21 20:01:33 2026] --You have looted 2 Clockwork Gnome Spring from a steamwork "
    "shockstriker's corpse.--\r\n"
    "[Sat Mar 21 20:01:35 2026] --Balterz has looted a Ry`Gorr Glass Gem from a frozen chest "
    ".--\r\n"
    "[Sat Mar 21 20:01:40 2026] ---------------------------\r\n";

// Writes the content to a temporary log and scans it. The log object lives until RunScan has
// returned, so the file is there for the whole run. The options are passed on unquoted, which lets
// one string hold several, while the path is quoted for the shell.
SScanRun ScanLog(const std::string& options, const std::string& content = kLog) {
    const CTempFile log(content);
    return RunScan(options + " " + Quoted(log.Path().string()));
}

// Checks each line that ends in LF as a JSON text of its own. Text after the last LF is not looked
// at and empty output passes, so callers also compare the whole output.
void ExpectStrictJsonLines(const std::string& out) {
    // The condition finds the line's end and stops the loop when no LF is left; the step then
    // moves begin past that LF, so the text checked never includes it.
    for (std::size_t begin = 0, end; (end = out.find('\n', begin)) != std::string::npos;
         begin = end + 1) {
        EXPECT_TRUE(IsStrictJson(out.substr(begin, end - begin))) << out.substr(begin, end - begin);
    }
}

// Options for one run and the exact standard output it must give, CR LF included.
struct SPaneCase {
    std::string options;
    std::string out;
};

TEST(CurrentFormsOption, PanesByteForByteWithAndWithoutIt) {
    // Morwen's and Brogar's rolls are in the one-line form, Tashen's is spread over two lines, and
    // all three rank in one list by result. With the option the hyphens in Bob's chat do not end
    // the set, so Brogar's later 12 still joins it, and Bob's typed 100 never shows. Without it
    // only the two-line roll is listed, yet the header stays 20:01:02: Morwen's line opens the set
    // although its roll is not read. The classic loot line also keeps the chest in the item, with
    // the log's space before the full stop, hence two spaces before the hyphen.
    const SPaneCase cases[] = {
        {"--current-forms --pane random", "\r\n[Sat Mar 21 20:01:02 2026]\r\n"
                                          "1) Tashen rolled 904 (1 - 1000).\r\n"
                                          "2) Morwen rolled 766 (1 - 1000).\r\n"
                                          "3) Brogar rolled 12 (1 - 1000).\r\n"},
        {"--live-rolls --current-forms --pane random", "\r\n[Sat Mar 21 20:01:02 2026]\r\n"
                                                       "1) Tashen rolled 904 (1 - 1000).\r\n"
                                                       "2) Morwen rolled 766 (1 - 1000).\r\n"
                                                       "3) Brogar rolled 12 (1 - 1000).\r\n"},
        {"--current-forms --pane looted", "Blue Throne - Vinkledoo\r\n"
                                          "2 Clockwork Gnome Spring - You\r\n"
                                          "Ry`Gorr Glass Gem - Balterz\r\n"},
        // The classic reading: chat's hyphens split the set, only "a " loot counts.
        {"--pane random", "\r\n[Sat Mar 21 20:01:02 2026]\r\n"
                          "1) Tashen rolled 904 (1 - 1000).\r\n"},
        {"--pane looted", "Bone Chips - Bob\r\n"
                          "Ry`Gorr Glass Gem from a frozen chest  - Balterz\r\n"},
    };
    for (const SPaneCase& c : cases) {
        const SScanRun run = ScanLog(c.options);
        // The options and the scan's error text go into the message, since the loop would
        // otherwise not tell which case failed.
        EXPECT_EQ(run.m_nStatus, 0) << c.options << ": " << run.m_strErr;
        EXPECT_EQ(run.m_strOut, c.out) << c.options;
    }
}

TEST(CurrentFormsOption, JsonLootCarriesCountSourceAndHowOnlyWithIt) {
    // The item keeps its leading "2 " as the log has it, and count gives the same number as a
    // value; an item with no number counts 1. A line that names no corpse or chest has an empty
    // source, never a missing key. The space before the full stop is cut from "a frozen chest".
    const SScanRun current = ScanLog("--current-forms --json --pane looted");
    EXPECT_EQ(current.m_nStatus, 0) << current.m_strErr;
    EXPECT_EQ(current.m_strOut,
              R"({"type":"loot","looter":"Vinkledoo","item":"Blue Throne","count":1,"source":"",)"
              R"("how":"looted"})"
              "\n"
              R"({"type":"loot","looter":"You","item":"2 Clockwork Gnome Spring","count":2,)"
              R"("source":"a steamwork shockstriker's corpse","how":"looted"})"
              "\n"
              R"({"type":"loot","looter":"Balterz","item":"Ry`Gorr Glass Gem","count":1,)"
              R"("source":"a frozen chest","how":"looted"})"
              "\n");
    // The comparison above fixes the bytes; this check shows separately that each line is valid
    // JSON, so an expected text that was itself malformed would not pass.
    ExpectStrictJsonLines(current.m_strOut);

    // Without the option an object has just type, looter and item, so programs that read the
    // classic output meet no new keys.
    EXPECT_EQ(
        ScanLog("--json --pane looted").m_strOut,
        R"({"type":"loot","looter":"Bob","item":"Bone Chips"})"
        "\n"
        R"({"type":"loot","looter":"Balterz","item":"Ry`Gorr Glass Gem from a frozen chest "})"
        "\n");
}

// Every way an item changes hands on today's servers, among a roll whose
// result comes without its announcement (a read that began between the two)
// and the items left behind or stolen, which are no loot. The log begins with
// a byte-order mark.
const std::string kHandoversLog =
    "\xEF\xBB\xBF[Mon Apr 05 19:42:10 2021] **It could have been any number from 1 to 1000, but "
    "this time it turned up a 999.\r\n"
    "[Mon Apr 05 19:42:11 2021] **A Magic Die is rolled by Hacket.\r\n"
    "[Mon Apr 05 19:42:11 2021] **It could have been any number from 1 to 1000, but this time it "
    "turned up a 996.\r\n"
    "[Mon Apr 05 19:42:24 2021] Hacket won the need roll on 1 item(s): Restless Velium Tainted "
    "Pelt with a roll of 996.\r\n"
    "[Sun Mar 28 19:42:46 2021] A Draconic Lava Chain Feet Ornament was given to Aldryn.\r\n"
    "[Sun Mar 28 19:42:50 2021] --Aldryn left an Energized Minor Engram on a weathered chest "
    ".--\r\n"
    "[Sun Mar 28 19:42:55 2021] --2 Velium Shard were left on a golem usher's corpse.--\r\n"
    "[Thu Jan 14 20:40:08 2021] Dude grabbed a Restless Ice Cloth Legs Ornament from an icebound "
    "chest .\r\n"
    "[Thu Jan 14 20:40:09 2021] --Dude stole Star Ruby from froglok dar knight!--\r\n"
    "[Thu Jan 14 20:40:10 2021] Bob says, 'Dude grabbed a Restless Ice Cloth Legs Ornament from "
    "an icebound chest .'\r\n"
    "[Tue Aug 04 16:18:25 2026] You looted a Mote of Major Potential from a spite golem's corpse "
    "and stored it in your currency\r\n"
    "[Mon Jul 20 16:42:20 2026] You looted a Chunk of Meat from a puma's corpse and sold it for 1 "
    "silver.\r\n"
    "[Mon Jul 20 16:42:30 2026] --Rumstil has looted 1,000 Energy Core.--\r\n";

TEST(CurrentFormsOption, ItemsChangingHandsInThePanes) {
    // Won and given items carry a note after the name; grabbed, stored and sold ones read like
    // plain loot. Left and stolen items and Bob's quoted line give nothing. In the roll pane the
    // 999 has no announcement to name its roller, so the option drops it and Hacket's 996 ranks
    // first; the classic reading lists it with an empty name, which leaves two spaces after "1)".
    // The first line also carries the byte-order mark, so these cases cover a log whose first line
    // does not start with its stamp's bracket.
    const SPaneCase cases[] = {
        {"--current-forms --pane looted",
         "Restless Velium Tainted Pelt - Hacket (need roll 996)\r\n"
         "Draconic Lava Chain Feet Ornament - Aldryn (given)\r\n"
         "Restless Ice Cloth Legs Ornament - Dude\r\n"
         "Mote of Major Potential - You\r\n"
         "Chunk of Meat - You\r\n"
         "1,000 Energy Core - Rumstil\r\n"},
        {"--current-forms --pane random", "\r\n[Mon Apr 05 19:42:11 2021]\r\n"
                                          "1) Hacket rolled 996 (1 - 1000).\r\n"},
        // The classic reading: the result without its announcement ranks first
        // with no name, and the auto-loot lines come out as empty loot lines.
        {"--pane looted", " - \r\n - \r\n"},
        {"--pane random", "\r\n[Mon Apr 05 19:42:11 2021]\r\n"
                          "1)  rolled 999 (1 - 1000).\r\n"
                          "2) Hacket rolled 996 (1 - 1000).\r\n"},
    };
    for (const SPaneCase& c : cases) {
        // Same loop as for the first log, but the content is passed explicitly; leaving it out
        // would scan kLog.
        const SScanRun run = ScanLog(c.options, kHandoversLog);
        EXPECT_EQ(run.m_nStatus, 0) << c.options << ": " << run.m_strErr;
        EXPECT_EQ(run.m_strOut, c.out) << c.options;
    }
}

TEST(CurrentFormsOption, JsonSaysHowEachItemChangedHands) {
    // The records follow the order of the log's lines, not their stamps, which run back from April
    // to January here. Only a need roll has the extra key "roll", holding the winning 996.
    // Grabbed, stored and sold items all say "looted". For "1,000 Energy Core" the item keeps its
    // comma while count is the number 1000, since a comma inside a JSON number would break the
    // record.
    const SScanRun run = ScanLog("--current-forms --json --pane looted", kHandoversLog);
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strErr;
    EXPECT_EQ(run.m_strOut,
              R"({"type":"loot","looter":"Hacket","item":"Restless Velium Tainted Pelt",)"
              R"("count":1,"source":"","how":"need_roll","roll":996})"
              "\n"
              R"({"type":"loot","looter":"Aldryn","item":"Draconic Lava Chain Feet Ornament",)"
              R"("count":1,"source":"","how":"given"})"
              "\n"
              R"({"type":"loot","looter":"Dude","item":"Restless Ice Cloth Legs Ornament",)"
              R"("count":1,"source":"an icebound chest","how":"looted"})"
              "\n"
              R"({"type":"loot","looter":"You","item":"Mote of Major Potential","count":1,)"
              R"("source":"a spite golem's corpse","how":"looted"})"
              "\n"
              R"({"type":"loot","looter":"You","item":"Chunk of Meat","count":1,)"
              R"("source":"a puma's corpse","how":"looted"})"
              "\n"
              R"({"type":"loot","looter":"Rumstil","item":"1,000 Energy Core","count":1000,)"
              R"("source":"","how":"looted"})"
              "\n");
    // Covers the shapes that the first log does not give: the record with a "roll" key and the
    // count read from a number with a comma.
    ExpectStrictJsonLines(run.m_strOut);
}

} // namespace
