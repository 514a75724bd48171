// brindle-scan given several logs: they print as the one log of their night,
// a log among them that cannot be read is the one the error line names, and
// --follow goes on with the most recently written of them.
#include "evening_log.h"
#include "run_scan.h"
#include "scan_process.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

namespace {

using namespace std::chrono_literals;

// Splits the evening just before its first 21:30:00 stamp, so that the two parts put together give
// kEvening again. If the stamp were missing, kCut would be npos and substr(kCut) would throw
// std::out_of_range.
const std::size_t kCut = kEvening.find("[Mon Feb 16 21:30:00");

TEST(BrindleScanNight, SeveralLogsPrintAsTheirNight) {
    const CTempFolder folder;
    const std::string whole = Quoted(folder.File("eqlog_Zudada_test.txt", 1h, kEvening).string());
    const std::string first =
        Quoted(folder.File("eqlog_Zudada_a.txt", 1h, kEvening.substr(0, kCut)).string());
    const std::string second =
        Quoted(folder.File("eqlog_Zudada_b.txt", 1h, kEvening.substr(kCut)).string());
    for (const std::string options : {"", "--json ", "--pane looted "}) {
        SCOPED_TRACE(options);
        // The scan of the undivided log sets the standard, so the test needs no expected text of
        // its own for each option.
        const SScanRun expected = RunScan(options + whole);
        ASSERT_EQ(expected.m_nStatus, 0);
        // Both parts have the same age and are given in either order, so neither can tell the scan
        // which comes first. The whole log given twice must still print its lines once.
        for (const std::string& logs :
             {first + " " + second, second + " " + first, whole + " " + whole}) {
            const SScanRun run = RunScan(options + logs);
            EXPECT_EQ(run.m_nStatus, 0);
            EXPECT_EQ(run.m_strErr, "");
            EXPECT_EQ(run.m_strOut, expected.m_strOut) << logs;
        }
    }
}

TEST(BrindleScanNight, TheLogThatCannotBeReadIsNamed) {
    const CTempFolder folder;
    const std::string log = folder.File("eqlog_Zudada_test.txt", 1h, kEvening).string();
    // This file is never created. It is given second, after a log that can be read, so an error
    // line that just named the first path would fail.
    const std::string gone = (folder.Path() / "eqlog_Gone_test.txt").string();
    const SScanRun run = RunScan(Quoted(log) + " " + Quoted(gone));
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_EQ(run.m_strErr,
              "brindle-scan: cannot read '" + gone + "': No such file or directory\n");
}

TEST(BrindleScanNight, FollowGoesOnWithTheNewestLog) {
    const CTempFolder folder;
    const auto older = folder.File("eqlog_Zudada_a.txt", 2h, kEvening.substr(0, kCut));
    const auto newer = folder.File("eqlog_Zudada_b.txt", 1h, kEvening.substr(kCut));
    CScanProcess scan({"--follow", "--pane", "looted", older.string(), newer.string()});
    ASSERT_TRUE(scan.WaitForOutputEnding("Ring - Early\r\nCap - Late\r\n")) << scan.Out();
    ASSERT_TRUE(scan.WaitForErrHolding("brindle-scan: following '" + newer.string() + "'\n"))
        << scan.Err();
    // The line must be appended only after the scan has read what was there, so that it arrives as
    // new text in the followed log.
    ASSERT_TRUE(scan.WaitUntilRead());
    // The stream is a temporary: it is closed at the end of this statement, which puts the whole
    // line in the file before the wait below begins.
    std::ofstream(newer, std::ios::binary | std::ios::app)
        << "[Mon Feb 16 21:31:00 2009] --Later has looted a Hat.--\r\n";
    ASSERT_TRUE(scan.WaitForOutputEnding("Hat - Later\r\n")) << scan.Out();
    // Compares the whole output, so a line of either log printed again when the follow takes over
    // would show.
    EXPECT_EQ(scan.Out(), "Ring - Early\r\nCap - Late\r\nHat - Later\r\n");
    EXPECT_EQ(scan.EndFollow(), 0);
}

} // namespace
