// brindle-scan --follow while the log grows: a line counts once its LF has
// come, a set closes when its separator comes, a log cut short or replaced is
// read anew, and Ctrl-C reports the open set and ends with status 0 (a scan
// without --follow still ends with 130).
#include "follow_lines.h"
#include "run_scan.h"
#include "scan_process.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string kBlock = "\n[T1]\n1) Zudada rolled 64 (1 - 100).\n"; // in the two-pane lines

TEST(BrindleScanFollow, LineSplitAcrossWritesCountsOnceItsLineFeedHasCome) {
    // Were the first half handed on by itself, it would print " - B" and the
    // whole line would never print.
    const CTempFile log(Loot("A", "Cap") + "[T] --B has looted a Sw");
    CScanProcess scan({"--follow", "--pane", "looted", log.Path().string()});
    ASSERT_TRUE(scan.WaitForOutputEnding("Cap - A\r\n"));
    log.Append("ord.--\r");
    ASSERT_TRUE(scan.WaitUntilRead());
    log.Append("\n");
    ASSERT_TRUE(scan.WaitForOutputEnding("Sword - B\r\n")) << scan.Out();
    EXPECT_EQ(scan.Out(), "Cap - A\r\nSword - B\r\n");
    EXPECT_EQ(scan.EndFollow(), 0);
}

TEST(BrindleScanFollow, SeparatorArrivingLaterClosesTheSetBothPanesMixed) {
    const CTempFile log(kRoll);
    CScanProcess scan({"--follow", log.Path().string()});
    ASSERT_TRUE(scan.WaitUntilRead());
    log.Append(Loot("A", "Cap"));
    ASSERT_TRUE(scan.WaitForOutputEnding("Cap - A\n"));
    EXPECT_EQ(scan.Out(), "Cap - A\n"); // no title, and the set is still open
    log.Append(kSeparator);
    ASSERT_TRUE(scan.WaitForOutputEnding(kBlock)) << scan.Out();
    EXPECT_EQ(scan.Out(), "Cap - A\n" + kBlock);
    EXPECT_EQ(scan.EndFollow(), 0);
    EXPECT_EQ(scan.Err(), "");
}

struct SNewLogCase {
    const char* name;
    bool bRenamedOver; // else cut short and written anew
};

TEST(BrindleScanFollow, RangeBlocksOfOneLineRollsWhenTheSetCloses) {
    const CTempFile log(kRoll);
    CScanProcess scan(
        {"--follow", "--by-range", "--live-rolls", "--pane", "random", log.Path().string()});
    ASSERT_TRUE(scan.WaitUntilRead());
    log.Append("[T2] **A Magic Die is rolled by Riviro. It could have been any number from 1 to "
               "1000, but this time it turned up a 11.\r\n" +
               kSeparator);
    const std::string blocks = "\r\n[T1] range 1 - 100\r\n1) Zudada rolled 64 (1 - 100).\r\n"
                               "\r\n[T1] range 1 - 1000\r\n1) Riviro rolled 11 (1 - 1000).\r\n";
    ASSERT_TRUE(scan.WaitForOutputEnding(blocks)) << scan.Out();
    EXPECT_EQ(scan.Out(), blocks);
    EXPECT_EQ(scan.EndFollow(), 0);
}

TEST(BrindleScanFollow, LogCutShortOrReplacedIsReadFromItsStart) {
    const SNewLogCase cases[] = {{"cut short", false}, {"renamed over", true}};
    for (const SNewLogCase& c : cases) {
        const CTempFile log(kRoll + Loot("A", "Cap"));
        CScanProcess scan({"--follow", log.Path().string()});
        ASSERT_TRUE(scan.WaitForOutputEnding("Cap - A\n")) << c.name;
        const std::string content = Loot("B", "Hat") + kSeparator;
        if (c.bRenamedOver) {
            // Longer than the old log, so that only its identity tells it apart.
            const CTempFile next(content + std::string(200, 'x') + "\r\n");
            fs::rename(next.Path(), log.Path());
        } else {
            log.Write(content);
        }
        ASSERT_TRUE(scan.WaitForOutputEnding(kBlock)) << c.name << ": " << scan.Out();
        EXPECT_EQ(scan.Out(), "Cap - A\nHat - B\n" + kBlock) << c.name;
        EXPECT_EQ(scan.EndFollow(), 0) << c.name;
    }
}

TEST(BrindleScanFollow, CtrlCReportsTheOpenSetAndExitsZero) {
    const CTempFile log(kRoll);
    CScanProcess scan({"--follow", "--pane", "random", log.Path().string()});
    ASSERT_TRUE(scan.WaitUntilFollowing());
    EXPECT_EQ(scan.EndFollow(), 0);
    EXPECT_EQ(scan.Out(), "\r\n[T1]\r\n1) Zudada rolled 64 (1 - 100).\r\n");
    EXPECT_EQ(scan.Err(), "");
}

TEST(BrindleScanFollow, CtrlCWithoutFollowStillExits130) {
    // Five gigabytes, sparse, of NUL lines a megabyte long: far more than the
    // scan reads before the signal comes.
    const CTempFile log(Loot("A", "Cap"));
    {
        std::ofstream out(log.Path(), std::ios::binary | std::ios::in);
        for (std::streamoff offset = 1'000'000; offset < 5'000'000'000; offset += 1'000'000) {
            out.seekp(offset);
            out.put('\n');
        }
    }
    CScanProcess scan({"--pane", "looted", log.Path().string()});
    // A second read means the lines of the first block, the loot line among
    // them, have been handled.
    ASSERT_TRUE(scan.WaitForLogReads(2));
    EXPECT_EQ(scan.Interrupt(), 130);
    EXPECT_EQ(scan.Out(), "Cap - A\r\n");
}

TEST(BrindleScanFollow, LastMegabyteThenWhatIsAppendedAsJson) {
    std::string chat;
    while (chat.size() < 1'000'000) {
        chat += "[T] Kallix tells the guild, 'pulling in 2'\r\n";
    }
    const CTempFile log(chat + Loot("A", "Early") + chat + Loot("B", "Late"));
    CScanProcess scan(
        {"--follow", "--json", "--pane", "looted", "--last", "1", log.Path().string()});
    const std::string late = "{\"type\":\"loot\",\"looter\":\"B\",\"item\":\"Late\"}\n";
    ASSERT_TRUE(scan.WaitForOutputEnding(late));
    log.Append(kRoll + kSeparator + Loot("C", "Next"));
    const std::string next = "{\"type\":\"loot\",\"looter\":\"C\",\"item\":\"Next\"}\n";
    ASSERT_TRUE(scan.WaitForOutputEnding(next)) << scan.Out();
    EXPECT_EQ(scan.Out(), late + next);
    EXPECT_EQ(scan.EndFollow(), 0);
}

TEST(BrindleScanFollow, ReadErrorAfterTheOpenExitsOne) {
    // A regular file whose first read fails: the process's own memory file.
    const SScanRun run = RunScan("--follow /proc/self/mem");
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_EQ(run.m_strErr, "brindle-scan: cannot read '/proc/self/mem': Input/output error\n");
}

} // namespace
