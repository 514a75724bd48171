// brindle-scan --follow DIR: the folder's newest log is followed, reading moves
// to a newer log once the game writes it (named on stderr) and reads it from
// where it stood, the line that made it the newest included; other files never
// take over, and a folder without a log is a read error.
#include "follow_lines.h"
#include "run_scan.h"
#include "scan_process.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void AppendTo(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary | std::ios::app) << content;
}

std::string FollowingLine(const fs::path& log) {
    return "brindle-scan: following '" + log.string() + "'\n";
}

TEST(BrindleScanFollowNewest, MovesToTheLogTheGameWritesNextFromWhereItStood) {
    struct SCase {
        const char* name;
        const char* pszNext; // the log the game writes once the player logs in another character
    };
    const SCase cases[] = {
        {"an older log", "eqlog_Zudada_srv.txt"},
        {"a log made after the follow began", "eqlog_Brell_srv.txt"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CTempFolder logs;
        logs.File("eqlog_Zudada_srv.txt", 3h, Loot("Z", "Old"));
        const fs::path newest = logs.File("eqlog_Aldryn_srv.txt", 2h, Loot("A", "Cap"));
        const fs::path notes = logs.File("notes.txt", 1h);
        const fs::path next = logs.Path() / c.pszNext;
        CScanProcess scan({"--follow", "--pane", "looted", logs.Path().string()});
        ASSERT_TRUE(scan.WaitForOutputEnding("Cap - A\r\n"));
        // The player logs in another character; a file that is no log is
        // written after it.
        AppendTo(next, Loot("Z", "First"));
        AppendTo(notes, "raid at eight\r\n");
        ASSERT_TRUE(scan.WaitForErrorEnding(FollowingLine(next))) << scan.Err();
        AppendTo(next, Loot("Z", "Bone Chips"));
        AppendTo(newest, Loot("A", "Left Behind"));
        ASSERT_TRUE(scan.WaitForOutputEnding("Bone Chips - Z\r\n")) << scan.Out();
        EXPECT_EQ(scan.EndFollow(), 0);
        // The line that made the log the newest is read, none before it.
        EXPECT_EQ(scan.Out(), "Cap - A\r\nFirst - Z\r\nBone Chips - Z\r\n");
        EXPECT_EQ(scan.Err(), FollowingLine(newest) + FollowingLine(next));
    }
}

TEST(BrindleScanFollowNewest, AFolderWithoutALogExitsOne) {
    const CTempFolder logs;
    logs.File("notes.txt", 1h);
    const SScanRun run = RunScan("--follow " + Quoted(logs.Path().string()));
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_EQ(run.m_strOut, "");
    EXPECT_EQ(run.m_strErr,
              "brindle-scan: no log (eqlog_*.txt) is in '" + logs.Path().string() + "'\n");
}

} // namespace
