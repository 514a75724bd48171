// brindle-scan --archive-before: the old lines go into an archive beside the
// log, which then reads back with the kept log as the old log did; a log the
// game may be writing is refused with one line and left as it was.
#include "evening_log.h"
#include "run_scan.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Binary mode keeps the line ends as they are, so the text can be compared with kEvening byte for
// byte.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(BrindleScanArchiveBefore, ArchivesTheOldLinesAndTheNightStillReadsWhole) {
    const CTempFolder folder;
    // An age of one hour puts the log outside the ten minutes in which archiving is refused.
    const fs::path log = folder.File("eqlog_Zudada_test.txt", 1h, kEvening);
    // This run must come before the archiving one, which shortens the log: it is the measure for
    // the two files read together at the end.
    const SScanRun expected = RunScan(Quoted(log.string()));
    // The time in the archive's name is 21:00:00, not the 21:30 given as the cut.
    const fs::path archive = folder.Path() / "eqlog_Zudada_test_20090216_210000.txt.gz";
    // The offset of the first line stamped 21:30:00 is also the number of bytes archived. That
    // line itself stays in the log, so the cut takes only what lies before the given time.
    const std::size_t cut = kEvening.find("[Mon Feb 16 21:30:00");

    const SScanRun run = RunScan("--archive-before '2009-02-16 21:30' " + Quoted(log.string()));
    EXPECT_EQ(run.m_nStatus, 0);
    EXPECT_EQ(run.m_strErr, "");
    EXPECT_EQ(run.m_strOut, "brindle-scan: archived " + std::to_string(cut) + " bytes into '" +
                                archive.string() + "'; the log keeps " +
                                std::to_string(kEvening.size() - cut) + " bytes\n");
    EXPECT_EQ(Contents(log), kEvening.substr(cut));
    // The archive is named first and the kept log second, the order in which their lines were
    // written.
    EXPECT_EQ(RunScan(Quoted(archive.string()) + " " + Quoted(log.string())).m_strOut,
              expected.m_strOut);
}

TEST(BrindleScanArchiveBefore, ALogWrittenJustNowIsRefusedAndLeftAsItWas) {
    const CTempFolder folder;
    // The same log with an age of zero, so that its last write falls within the ten minutes.
    const fs::path log = folder.File("eqlog_Zudada_test.txt", 0s, kEvening);
    const SScanRun run = RunScan("--archive-before 1h " + Quoted(log.string()));
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_EQ(run.m_strOut, "");
    EXPECT_EQ(run.m_strErr, "brindle-scan: cannot archive '" + log.string() +
                                "': the log was written in the last 10 minutes: the game may "
                                "be writing it\n");
    EXPECT_EQ(Contents(log), kEvening);
    // The log is the one entry in the folder, so the refused run left neither an archive nor a
    // partial file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(BrindleScanArchiveBefore, UsageErrors) {
    // Each case pairs a command line with the message expected for it. Following a log gets the
    // same message as naming two.
    const SUsageCase cases[] = {
        {"--archive-before", "--archive-before needs a time"},
        {"--archive-before soon a.log", "--archive-before: 'soon' is neither a time"},
        {"--archive-before 1h a.log b.log", "--archive-before archives one log"},
        {"--archive-before 1h --follow a.log", "--archive-before archives one log"},
    };
    ExpectUsageErrors(cases);
}

} // namespace
