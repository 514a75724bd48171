// brindle-scan --since: what it prints from a time or a span on, with the
// other options, and the usage errors of its argument.
#include "evening_log.h"
#include "run_scan.h"
#include "scan_process.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Expected text for both panes, so it has the titles and plain LF ends. The absolute time 21:30
// and the span 9s share it, because 21:30:09 less 9 s is 21:30:00.
const std::string kFromHalfPast = "/random\n"
                                  "\n[Mon Feb 16 21:30:02 2009]\n1) Riviro rolled 91 (1 - 100).\n"
                                  "\nlooted\n"
                                  "Cap - Late\n";

TEST(BrindleScanSince, PrintsWhatTheLogSaysFromTheTimeOn) {
    const CTempFile log(kEvening);
    // The set's header is the first roll read, not the first in the log: from 21:00:01 it is
    // 21:00:05 with two rolls, from 21:30 it is 21:30:02 with Riviro's alone. The spans bracket
    // the early ring: 31m reaches back to 20:59:09 and shows it, 30m only to 21:00:09 and drops
    // it. A start past the last stamp is no error: the two titles still print, while a single
    // pane, which has no title, prints nothing.
    const SOutputCase cases[] = {
        {"--since '2009-02-16 21:30'", kFromHalfPast},
        {"--since '2009-02-16 21:00:01'",
         "/random\n"
         "\n[Mon Feb 16 21:00:05 2009]\n1) Riviro rolled 91 (1 - 100).\n"
         "2) Zudada rolled 64 (1 - 100).\n"
         "\nlooted\n"
         "Cap - Late\n"},
        // Spans count back from the last stamp, 21:30:09.
        {"--since 9s", kFromHalfPast},
        {"--since 31m --pane looted", "Ring - Early\r\nCap - Late\r\n"},
        {"--since 30m --pane looted", "Cap - Late\r\n"},
        {"--since 10m --pane looted", "Cap - Late\r\n"},
        {"--since '2009-02-16 21:30:01' --pane random",
         "\r\n[Mon Feb 16 21:30:02 2009]\r\n1) Riviro rolled 91 (1 - 100).\r\n"},
        {"--since '2009-02-16 21:30' --json",
         "{\"type\":\"loot\",\"looter\":\"Late\",\"item\":\"Cap\"}\n"
         "{\"type\":\"rollset\",\"header\":\"[Mon Feb 16 21:30:02 2009]\",\"rolls\":[{\"place\":1,"
         "\"name\":\"Riviro\",\"result\":91,\"low\":1,\"high\":100}]}\n"},
        {"--since '2009-02-16 21:30' --by-range --pane random",
         "\r\n[Mon Feb 16 21:30:02 2009] range 1 - 100\r\n1) Riviro rolled 91 (1 - 100).\r\n"},
        {"--since '2009-02-16 21:30:10'", "/random\n\nlooted\n"},
        {"--since '2009-02-17 00:00' --pane looted", ""},
    };
    ExpectOutputs(cases, log.Path().string());
}

TEST(BrindleScanSince, FollowStartsAtTheTimeAndGoesOn) {
    const CTempFile log(kEvening);
    // The arguments go in as a list, one element each, so the time needs no shell quotes around
    // its space.
    CScanProcess scan(
        {"--follow", "--since", "2009-02-16 21:30", "--pane", "looted", log.Path().string()});
    // Waiting here before appending makes sure the old part of the log has been printed, so the
    // Hat line can only come from following.
    ASSERT_TRUE(scan.WaitForOutputEnding("Cap - Late\r\n"));
    log.Append("[Mon Feb 16 21:31:00 2009] --Later has looted a Hat.--\r\n");
    ASSERT_TRUE(scan.WaitForOutputEnding("Hat - Later\r\n")) << scan.Out();
    // The waits look only at the end of the output; this whole comparison also shows that the
    // early ring was left out.
    EXPECT_EQ(scan.Out(), "Cap - Late\r\nHat - Later\r\n");
    EXPECT_EQ(scan.EndFollow(), 0);
}

TEST(BrindleScanSince, BadTimesAndLastWithSinceAreUsageErrors) {
    // A value of the wrong form and a well-formed one that names no real date or hour get
    // different messages. Without quotes the shell splits the time, so --since takes just
    // '2009-02-16'. The clash with --last holds in either order, and even for --last 0.
    const SUsageCase cases[] = {
        {"--since", "--since needs a time: YYYY-MM-DD HH:MM[:SS], or a span back from the log's "
                    "last time stamp such as 90m, 2h or 1d"},
        {"--since yesterday a.log",
         "--since: 'yesterday' is neither a time YYYY-MM-DD HH:MM[:SS] nor a span back from the "
         "log's last time stamp such as 90m, 2h or 1d"},
        {"--since 2009-02-16 21:30 a.log", "--since: '2009-02-16' is neither a time"},
        {"--since '2009-02-30 21:30' a.log", "--since: '2009-02-30 21:30' names no such date"},
        {"--since '2009-02-16 25:00' a.log",
         "--since: '2009-02-16 25:00' names no such time of day"},
        {"--since 5w a.log",
         "--since: '5w': a span counts seconds (s), minutes (m), hours (h) or days (d)"},
        {"--since 2h --last 5 a.log",
         "--since and --last both choose where reading starts: give only one"},
        {"--last 0 --since 2h a.log",
         "--since and --last both choose where reading starts: give only one"},
    };
    ExpectUsageErrors(cases);
}

} // namespace
