// brindle-scan --current-forms: current servers' lines in the panes and in
// --json, where loot objects gain "count" and "source"; without the option the
// same log reads as before.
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

SScanRun ScanLog(const std::string& options) {
    const CTempFile log(kLog);
    return RunScan(options + " " + Quoted(log.Path().string()));
}

struct SPaneCase {
    std::string options;
    std::string out;
};

TEST(CurrentFormsOption, PanesByteForByteWithAndWithoutIt) {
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
        EXPECT_EQ(run.m_nStatus, 0) << c.options << ": " << run.m_strErr;
        EXPECT_EQ(run.m_strOut, c.out) << c.options;
    }
}

TEST(CurrentFormsOption, JsonLootCarriesCountAndSourceOnlyWithIt) {
    const SScanRun current = ScanLog("--current-forms --json --pane looted");
    EXPECT_EQ(current.m_nStatus, 0) << current.m_strErr;
    EXPECT_EQ(current.m_strOut,
              R"({"type":"loot","looter":"Vinkledoo","item":"Blue Throne","count":1,"source":""})"
              "\n"
              R"({"type":"loot","looter":"You","item":"2 Clockwork Gnome Spring","count":2,)"
              R"("source":"a steamwork shockstriker's corpse"})"
              "\n"
              R"({"type":"loot","looter":"Balterz","item":"Ry`Gorr Glass Gem","count":1,)"
              R"("source":"a frozen chest"})"
              "\n");
    for (std::size_t begin = 0, end;
         (end = current.m_strOut.find('\n', begin)) != std::string::npos; begin = end + 1) {
        EXPECT_TRUE(IsStrictJson(current.m_strOut.substr(begin, end - begin)));
    }

    EXPECT_EQ(
        ScanLog("--json --pane looted").m_strOut,
        R"({"type":"loot","looter":"Bob","item":"Bone Chips"})"
        "\n"
        R"({"type":"loot","looter":"Balterz","item":"Ry`Gorr Glass Gem from a frozen chest "})"
        "\n");
}

} // namespace
