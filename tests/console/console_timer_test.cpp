// brindle-scan --timer: each roll range's set closes a fixed time after its
// first roll, by the stamps in a scan and by the clock in a follow, whose open
// sets count down on the terminal and in JSON; and its usage errors.
#include "run_scan.h"
#include "scan_process.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using namespace std::chrono_literals;

std::string Stamp(const std::string& time) {
    return "[Fri Mar 20 " + time + " 2026]";
}

// One roll from 0 to nHigh.
std::string Roll(const std::string& time, const std::string& name, int nResult, int nHigh) {
    const std::string stamp = Stamp(time) + " ";
    return stamp + "**A Magic Die is rolled by " + name + ".\r\n" + stamp +
           "**It could have been any number from 0 to " + std::to_string(nHigh) +
           ", but this time it turned up a " + std::to_string(nResult) + ".\r\n";
}

// Two items rolled at once over two ranges, called five seconds apart; Dd's
// roll comes exactly 45 s after Bb's, Ee's one second later.
const std::string kTwoItems = Roll("21:10:00", "Aa", 200, 333) + Roll("21:10:05", "Bb", 300, 321) +
                              Roll("21:10:30", "Cc", 100, 333) + Roll("21:10:50", "Dd", 10, 321) +
                              Roll("21:10:51", "Ee", 20, 321);

TEST(BrindleScanTimer, EachRangesSetClosesItsTimerAfterItsFirstRoll) {
    const CTempFile log(kTwoItems);
    const SOutputCase cases[] = {
        {"--pane random", "\r\n[Fri Mar 20 21:10:00 2026]\r\n1) Bb rolled 300 (0 - 321).\r\n"
                          "2) Aa rolled 200 (0 - 333).\r\n3) Cc rolled 100 (0 - 333).\r\n"
                          "4) Ee rolled 20 (0 - 321).\r\n5) Dd rolled 10 (0 - 321).\r\n"},
        // Dd's roll is past the first set's timer, not yet the second's.
        {"--timer 45s --pane random",
         "\r\n[Fri Mar 20 21:10:00 2026]\r\n1) Aa rolled 200 (0 - 333).\r\n"
         "2) Cc rolled 100 (0 - 333).\r\n"
         "\r\n[Fri Mar 20 21:10:05 2026]\r\n1) Bb rolled 300 (0 - 321).\r\n"
         "2) Dd rolled 10 (0 - 321).\r\n"
         "\r\n[Fri Mar 20 21:10:51 2026]\r\n1) Ee rolled 20 (0 - 321).\r\n"},
        {"--timer 44s --by-range --pane random",
         "\r\n[Fri Mar 20 21:10:00 2026] range 0 - 333\r\n1) Aa rolled 200 (0 - 333).\r\n"
         "2) Cc rolled 100 (0 - 333).\r\n"
         "\r\n[Fri Mar 20 21:10:05 2026] range 0 - 321\r\n1) Bb rolled 300 (0 - 321).\r\n"
         "\r\n[Fri Mar 20 21:10:50 2026] range 0 - 321\r\n1) Ee rolled 20 (0 - 321).\r\n"
         "2) Dd rolled 10 (0 - 321).\r\n"},
        // A closed set's record never counts down.
        {"--timer 1m --json --pane random",
         "{\"type\":\"rollset\",\"header\":\"[Fri Mar 20 21:10:00 2026]\",\"rolls\":[{\"place\":1,"
         "\"name\":\"Aa\",\"result\":200,\"low\":0,\"high\":333},{\"place\":2,\"name\":\"Cc\","
         "\"result\":100,\"low\":0,\"high\":333}]}\n"
         "{\"type\":\"rollset\",\"header\":\"[Fri Mar 20 21:10:05 2026]\",\"rolls\":[{\"place\":1,"
         "\"name\":\"Bb\",\"result\":300,\"low\":0,\"high\":321},{\"place\":2,\"name\":\"Ee\","
         "\"result\":20,\"low\":0,\"high\":321},{\"place\":3,\"name\":\"Dd\",\"result\":10,"
         "\"low\":0,\"high\":321}]}\n"},
    };
    ExpectOutputs(cases, log.Path().string());
}

std::string OpenRecord(const std::string& roll, int nClosesIn) {
    return std::string("{\"type\":\"open_rollset\",\"header\":\"") + Stamp("21:10:00") +
           "\",\"rolls\":[" + roll + "],\"closes_in\":" + std::to_string(nClosesIn) + "}\n";
}

TEST(BrindleScanTimer, AFollowCountsDownAndClosesEachSetOnTheClock) {
    const CTempFile log(Roll("21:10:00", "Aa", 200, 333));
    CScanProcess scan(
        {"--follow", "--timer", "2s", "--json", "--pane", "random", log.Path().string()});
    const std::string aa = R"({"place":1,"name":"Aa","result":200,"low":0,"high":333})";
    ASSERT_TRUE(scan.WaitForOutputEnding(OpenRecord(aa, 2))) << scan.Out();
    ASSERT_TRUE(scan.WaitForOutputEnding(OpenRecord(aa, 1))) << scan.Out();
    const auto start = std::chrono::steady_clock::now();
    // A second item, called while the first counts down, has a clock of its own.
    log.Append(Roll("21:10:00", "Bb", 300, 321));
    const std::string closed = std::string("{\"type\":\"rollset\",\"header\":\"") +
                               Stamp("21:10:00") + "\",\"rolls\":[" + aa + "]}\n";
    ASSERT_TRUE(scan.WaitForOutputHolding(closed)) << scan.Out();
    // Seen with 1 s left, the set closes about a second on.
    const auto closedAfter = std::chrono::steady_clock::now() - start;
    EXPECT_LT(closedAfter, 2s);
    const std::string bb = R"({"place":1,"name":"Bb","result":300,"low":0,"high":321})";
    EXPECT_NE(scan.Out().find(OpenRecord(aa, 1) + OpenRecord(bb, 2)), std::string::npos)
        << "both open sets, each with its own time left\n"
        << scan.Out();
    ASSERT_TRUE(scan.WaitForOutputEnding(OpenRecord(bb, 1) + "{\"type\":\"rollset\",\"header\":\"" +
                                         Stamp("21:10:00") + "\",\"rolls\":[" + bb + "]}\n"))
        << scan.Out();
    EXPECT_EQ(scan.EndFollow(), 0);
    EXPECT_EQ(scan.Err(), "");
}

TEST(BrindleScanTimer, TheTerminalsOpenSetCountsDown) {
    const CTempFile log(Roll("21:10:00", "Aa", 200, 333));
    CScanProcess scan({"--follow", "--timer", "3s", "--by-range", log.Path().string()},
                      CScanProcess::EErr::Terminal);
    for (const char* pszLeft : {"3", "2", "1"}) {
        // The terminal turns each LF into CR LF.
        EXPECT_TRUE(scan.WaitForErrHolding(std::string("\r\n") + Stamp("21:10:00") +
                                           " range 0 - 333 (open, " + pszLeft +
                                           " s left)\r\n1) Aa rolled 200 (0 - 333).\r\n"))
            << scan.Err();
    }
    EXPECT_TRUE(scan.WaitForOutputEnding(std::string("\n") + Stamp("21:10:00") +
                                         " range 0 - 333\n1) Aa rolled 200 (0 - 333).\n"))
        << scan.Out();
    EXPECT_EQ(scan.EndFollow(), 0);
}

TEST(BrindleScanTimer, TimersOutsideOneSecondToOneHourAndWithAPauseAreUsageErrors) {
    const SUsageCase cases[] = {
        {"a.log --timer", "--timer: a timer is needed, such as 30s or 2m"},
        {"--timer 0s a.log", "--timer: '0s' is no timer from 1s to 1h, such as 30s or 2m"},
        {"--timer 3601s a.log", "--timer: '3601s' is no timer from 1s to 1h, such as 30s or 2m"},
        {"--timer 45 a.log", "--timer: '45' is no timer from 1s to 1h, such as 30s or 2m"},
        {"--timer 45s --pause 30s a.log",
         "--pause and --timer both choose when a roll set closes: give only one"},
        {"--pause 30s --timer 45s a.log",
         "--pause and --timer both choose when a roll set closes: give only one"},
    };
    ExpectUsageErrors(cases);
}

} // namespace
