// brindle-scan as a user runs it: options, output layouts, exit statuses.
#include "run_scan.h"
#include "temp_file.h"
#include "worked_example.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A single pane is printed without a title and with CR LF line ends, and its set opens with a
// blank line. Rolls stand by result, highest first.
const std::string kRollPane = "\r\n[Mon Feb 16 21:34:50 2009]\r\n1) Riviro rolled 91 (1 - 100).\r\n"
                              "2) Zudada rolled 64 (1 - 100).\r\n";
const std::string kLootPane = "Bone Chips - Riviro\r\nBone Chips - You\r\n";

TEST(BrindleScan, PanesByteForByte) {
    const CTempFile log(kWorkedExample);
    const std::string path = Quoted(log.Path().string());

    const SScanRun roll = RunScan("--pane random --no-progress " + path);
    EXPECT_EQ(roll.m_nStatus, 0);
    EXPECT_EQ(roll.m_strOut, kRollPane);
    EXPECT_EQ(roll.m_strErr, "");

    const SScanRun loot = RunScan("--pane looted " + path); // stderr is no terminal: no bar
    EXPECT_EQ(loot.m_nStatus, 0);
    EXPECT_EQ(loot.m_strOut, kLootPane);
    EXPECT_EQ(loot.m_strErr, "");
}

TEST(BrindleScan, BothPanesWithTitlesAndPlainLineEnds) {
    const CTempFile log(kWorkedExample);
    const SScanRun run = RunScan(Quoted(log.Path().string()));
    EXPECT_EQ(run.m_nStatus, 0);
    // With both panes each gets a title and lines end in a bare LF. The panes come one after the
    // other, rolls first, unlike the JSON records, which keep report order.
    EXPECT_EQ(run.m_strOut, "/random\n"
                            "\n[Mon Feb 16 21:34:50 2009]\n1) Riviro rolled 91 (1 - 100).\n2) "
                            "Zudada rolled 64 (1 - 100).\n"
                            "\nlooted\n"
                            "Bone Chips - Riviro\nBone Chips - You\n");
}

TEST(BrindleScan, LastReadsOnlyTheTail) {
    // Two megabytes of chat, a loot line, one more megabyte, another loot line.
    std::string chat;
    // Each line has 44 bytes, so the loop stops after 22728 of them, at 1,000,032 bytes.
    while (chat.size() < 1'000'000) {
        chat += "[T] Kallix tells the guild, 'pulling in 2'\r\n";
    }
    const CTempFile log(chat + chat + "[T] --A has looted a Early.--\r\n" + chat +
                        "[T] --B has looted a Late.--\r\n");
    const std::string path = Quoted(log.Path().string());
    // The tail must be counted in millions of bytes. The Early line ends 1,000,062 bytes before
    // the end of the log (the chat and the 30 bytes of the Late line), just out of reach of
    // 1,000,000 bytes; a tail of 1,048,576 bytes would take it in.
    EXPECT_EQ(RunScan("--pane looted --last 1 " + path).m_strOut, "Late - B\r\n");
    // Zero stands for no limit, and a tail longer than the log, which is about 3 MB, also reads
    // all of it.
    EXPECT_EQ(RunScan("--pane looted --last 0 " + path).m_strOut, "Early - A\r\nLate - B\r\n");
    EXPECT_EQ(RunScan("--pane looted --last 5000 " + path).m_strOut, "Early - A\r\nLate - B\r\n");
}

TEST(BrindleScan, UsageErrorsExitTwoWithTheReasonAndAPointerToHelp) {
    // An option that needs a value takes the next argument as it is, so "--last a.log" complains
    // of the number and not of a missing log. 4294967296 is 2 to the 32nd, one more than 32
    // unsigned bits can hold.
    const SUsageCase cases[] = {
        {"", "no log file given"},
        {"--pane", "--pane needs 'random' or 'looted'"},
        {"--pane both a.log", "--pane needs 'random' or 'looted'"},
        {"--last a.log", "--last needs a whole number"},
        {"--last -1 a.log", "--last needs a whole number"},
        {"--last 4294967296 a.log", "--last needs a whole number"},
        {"--last 12MB a.log", "--last needs a whole number"},
        {"--verbose a.log", "unknown option '--verbose'"},
    };
    ExpectUsageErrors(cases);
}

TEST(BrindleScan, HelpAndVersion) {
    const SScanRun help = RunScan("--help");
    EXPECT_EQ(help.m_nStatus, 0);
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix and leaves the rest of the help text free to change.
    EXPECT_EQ(help.m_strOut.rfind("usage: brindle-scan", 0), 0u);
    const SScanRun version = RunScan("--version");
    EXPECT_EQ(version.m_nStatus, 0);
    // The version macro must expand to a string literal, since it is joined to its neighbours at
    // compile time.
    EXPECT_EQ(version.m_strOut, "brindle-scan " BRINDLE_PROJECT_VERSION "\n");
}

TEST(BrindleScan, UnreadableLogExitsOneWithOneLine) {
    const std::string missing = "/nonexistent-brindle-dir/eqlog_Zudada_P1999Green.txt";
    const SScanRun run = RunScan(Quoted(missing));
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_EQ(run.m_strOut, "");
    EXPECT_EQ(run.m_strErr,
              "brindle-scan: cannot read '" + missing + "': No such file or directory\n");
}

} // namespace
