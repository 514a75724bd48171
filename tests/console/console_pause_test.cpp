// brindle-scan --pause: roll sets that also close on a pause between rolls,
// in the panes, JSON and a follow, and the usage errors of its argument.
#include "evening_log.h"
#include "follow_lines.h"
#include "run_scan.h"
#include "scan_process.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// kEvening's two rolls lie 29 minutes and 57 seconds apart.
const std::string kOneSet = "\r\n[Mon Feb 16 21:00:05 2009]\r\n1) Riviro rolled 91 (1 - 100).\r\n"
                            "2) Zudada rolled 64 (1 - 100).\r\n";
// Split, each roll is ranked alone, so both are number 1 and the second block carries its own
// roll's stamp. In one set, 91 goes above 64 under the first roll's stamp.
const std::string kTwoSets = "\r\n[Mon Feb 16 21:00:05 2009]\r\n1) Zudada rolled 64 (1 - 100).\r\n"
                             "\r\n[Mon Feb 16 21:30:02 2009]\r\n1) Riviro rolled 91 (1 - 100).\r\n";

// The gap is 29 * 60 + 57 = 1797 seconds. A pause of exactly 1797s keeps one set and 1796s makes
// two, so only a gap longer than the pause splits. In minutes, 30m (1800 seconds) keeps one set
// and 29m (1740) makes two.
TEST(BrindleScanPause, ARollMoreThanThePauseAfterTheLastOneOpensANewSet) {
    const CTempFile log(kEvening);
    const SOutputCase cases[] = {
        {"--pane random", kOneSet},
        {"--pause 1797s --pane random", kOneSet},
        {"--pause 30m --pane random", kOneSet},
        {"--pause 1796s --pane random", kTwoSets},
        {"--pause 29m --pane random", kTwoSets},
        {"--pause 1h --pause 1s --pane random", kTwoSets}, // the last one counts
        {"--pause 29m --by-range --pane random",
         "\r\n[Mon Feb 16 21:00:05 2009] range 1 - 100\r\n1) Zudada rolled 64 (1 - 100).\r\n"
         "\r\n[Mon Feb 16 21:30:02 2009] range 1 - 100\r\n1) Riviro rolled 91 (1 - 100).\r\n"},
        {"--pause 29m --current-forms --pane random", kTwoSets},
        {"--pause 29m --json --pane random",
         "{\"type\":\"rollset\",\"header\":\"[Mon Feb 16 21:00:05 2009]\",\"rolls\":[{\"place\":1,"
         "\"name\":\"Zudada\",\"result\":64,\"low\":1,\"high\":100}]}\n"
         "{\"type\":\"rollset\",\"header\":\"[Mon Feb 16 21:30:02 2009]\",\"rolls\":[{\"place\":1,"
         "\"name\":\"Riviro\",\"result\":91,\"low\":1,\"high\":100}]}\n"},
        {"--pause 1m --since '2009-02-16 21:30' --pane random",
         "\r\n[Mon Feb 16 21:30:02 2009]\r\n1) Riviro rolled 91 (1 - 100).\r\n"},
    };
    ExpectOutputs(cases, log.Path().string());
}

TEST(BrindleScanPause, AFollowClosesTheOpenSetOnceThePauseHasPassed) {
    // kRoll's stamps cannot be read: only the clock closes its set.
    const CTempFile log(kRoll);
    // One second is the shortest pause accepted, which keeps the wait short.
    CScanProcess scan({"--follow", "--pause", "1s", "--pane", "random", log.Path().string()});
    // The first block must be out before the next roll is appended; otherwise that roll could join
    // the set while it is still open. The log holds no separator, so the block can come only from
    // the pause.
    ASSERT_TRUE(scan.WaitForOutputEnding("\r\n[T1]\r\n1) Zudada rolled 64 (1 - 100).\r\n"))
        << scan.Out();
    // The next roll opens a set of its own, which the clock closes in turn.
    log.Append(kRoll);
    // Both blocks are expected in full, so a second roll that was added to the first set would
    // fail here.
    ASSERT_TRUE(scan.WaitForOutputEnding("\r\n[T1]\r\n1) Zudada rolled 64 (1 - 100).\r\n"
                                         "\r\n[T1]\r\n1) Zudada rolled 64 (1 - 100).\r\n"))
        << scan.Out();
    EXPECT_EQ(scan.EndFollow(), 0);
    EXPECT_EQ(scan.Err(), "");
}

// The cases lie on both sides of the range: 0s is just below 1s, and 3601s just above the 3600
// seconds of 1h. A bare 30 is refused because it has no unit, and so is a date and time of the
// kind --since takes. With no argument at all, the message asks for a pause instead of quoting
// one.
TEST(BrindleScanPause, PausesOutsideOneSecondToOneHourAreUsageErrors) {
    const SUsageCase cases[] = {
        {"a.log --pause", "--pause: a pause is needed, such as 30s or 2m"},
        {"--pause 0s a.log", "--pause: '0s' is no pause from 1s to 1h, such as 30s or 2m"},
        {"--pause 3601s a.log", "--pause: '3601s' is no pause from 1s to 1h, such as 30s or 2m"},
        {"--pause 2h a.log", "--pause: '2h' is no pause from 1s to 1h, such as 30s or 2m"},
        {"--pause 5w a.log", "--pause: '5w' is no pause from 1s to 1h, such as 30s or 2m"},
        {"--pause 30 a.log", "--pause: '30' is no pause from 1s to 1h, such as 30s or 2m"},
        {"--pause '2009-02-16 21:30' a.log",
         "--pause: '2009-02-16 21:30' is no pause from 1s to 1h, such as 30s or 2m"},
    };
    ExpectUsageErrors(cases);
}

} // namespace
