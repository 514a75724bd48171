// brindle-scan given paths that are no log, a log that cannot be read to its
// end, and a log past 4 GiB: the right exit status and one clear line.
#include "run_scan.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct SRefusedCase {
    std::string path;
    std::string reason;
};

TEST(BrindleScanHostile, PathsThatAreNoLogExitOneWithOneLine) {
    // A FIFO or /dev/zero that were read would never end: a hang here ends
    // the test process instead of the whole run.
    alarm(60);
    const CTempFile fifo;
    fs::remove(fifo.Path());
    ASSERT_EQ(mkfifo(fifo.Path().c_str(), 0600), 0);
    const std::string directory = fs::temp_directory_path().string();
    EXPECT_EQ(RunScan(Quoted(directory)).m_strErr,
              "brindle-scan: " + directory + " is a folder, not a log file.\n");
    const SRefusedCase cases[] = {
        {"/dev/null", "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {fifo.Path().string(), "not a regular file"},
    };
    for (const SRefusedCase& c : cases) {
        const SScanRun run = RunScan(Quoted(c.path));
        EXPECT_EQ(run.m_nStatus, 1) << c.path;
        EXPECT_EQ(run.m_strOut, "") << c.path;
        EXPECT_EQ(run.m_strErr, "brindle-scan: cannot read '" + c.path + "': " + c.reason + "\n");
    }
    alarm(0);
}

TEST(BrindleScanHostile, ReadFailingAfterTheOpenExitsOne) {
    // A regular file whose first read fails: the process's own memory file,
    // which has nothing mapped at offset 0.
    const SScanRun run = RunScan("--pane looted /proc/self/mem");
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_EQ(run.m_strOut, "");
    EXPECT_EQ(run.m_strErr, "brindle-scan: cannot read '/proc/self/mem': Input/output error\n");
}

TEST(BrindleScanHostile, LastMegabyteOfFiveGigabytes) {
    // Sparse: 5 GB of NUL bytes that take no disk space, then the log's tail.
    const CTempFile log;
    fs::resize_file(log.Path(), 5'000'000'000);
    std::string tail = "[T] --Aaa has looted a Early.--\r\n";
    while (tail.size() < 1'100'000) {
        tail += "[T] Kallix tells the guild, 'pulling in two'\r\n";
    }
    log.Append(tail + "[T] --Bbb has looted a Late.--\r\n");

    const SScanRun run = RunScan("--pane looted --last 1 " + Quoted(log.Path().string()));
    EXPECT_EQ(run.m_nStatus, 0);
    EXPECT_EQ(run.m_strOut, "Late - Bbb\r\n");
    EXPECT_EQ(run.m_strErr, "");
}

TEST(BrindleScanHostile, LineTooLongForMemoryEndsTheReadKeepingWhatWasRead) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' own reservations need more address space than the limit";
#else
    // A crashed game's run of NUL bytes, longer than the address space the
    // scan is given: the lines before it are still reported, by a scan and by
    // a follow.
    const CTempFile log("[T] --Aaa has looted a Cap.--\r\n");
    fs::resize_file(log.Path(), 600'000'000);
    log.Append("\r\n[T] --Bbb has looted a Ring.--\r\n");
    for (const std::string mode : {"", "--follow "}) {
        const SScanRun limited =
            RunScan(mode + "--pane looted " + Quoted(log.Path().string()), "ulimit -v 300000; ");
        EXPECT_EQ(limited.m_nStatus, 1) << mode;
        EXPECT_EQ(limited.m_strOut, "Cap - Aaa\r\n") << mode;
        EXPECT_EQ(limited.m_strErr, "brindle-scan: cannot read '" + log.Path().string() +
                                        "': Cannot allocate memory\n")
            << mode;
    }
#endif
}

} // namespace
