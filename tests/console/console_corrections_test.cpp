// brindle-scan --awards --corrections FILE: the raid leader's corrections, as
// the Awards window keeps them, applied to the awards of every read.
#include "night_lines.h"
#include "run_scan.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// It has to stand above kNight: strings like these are built in the order of their definitions,
// and kNight copies this one.
const std::string kSeparator = "---------------------------";

// Elyssa wins three sets: the first a misfire, the second's item is taken by
// Morwen without a hand-out line, the third is named by nothing.
const std::string kNight =
    At("21:10:00", "You tell your raid, 'Cloak of Flames 333'") +
    Roll("21:10:05", "Elyssa", 333, 301) + Roll("21:10:07", "Tashen", 333, 214) +
    At("21:11:00", kSeparator) + At("21:11:30", "--Elyssa has looted a Cloak of Flames.--") +
    At("21:12:00", "You tell your raid, 'Mithril Greaves 321'") +
    Roll("21:12:05", "Elyssa", 321, 290) + Roll("21:12:06", "Morwen", 321, 100) +
    At("21:13:00", kSeparator) + Roll("21:14:05", "Elyssa", 100, 50) + At("21:15:00", kSeparator);

// Both cases begin with this head. The escape \xBF ends at the "i" of id only because that is no
// hex digit; a first column starting with a letter from a to f would be drawn into the escape.
const std::string kCsvHead =
    "\xEF\xBB\xBFid,set,item,named_by,low,high,winners,roll,runner_up,runner_up_roll,status,"
    "looted_by,looted_for,confirmed,night,wins_tonight,copy,copies,lowest_wins,settled_by,"
    "tier,declared,flags,not_counted\r\n";

// A correction finds its award by the set's time and range; night and copy may be given, as in the
// first record, or left out. The ids don't move up when award 1 goes, but wins_tonight does: award
// 2 falls from 2 to 1 and award 3 from 3 to 2. Morwen is not the winner, so her looting gives
// looted_by_other, and the item given by hand leaves named_by empty.
TEST(BrindleScanCorrections, RemoveSetLooterAndNameTheItem) {
    const CTempFile log(kNight);
    // The second record ends in \r\n and an empty line follows it; the reader has to accept both.
    const CTempFile corrections(
        R"({"type":"correction","night":1,"set":"[Fri Mar 20 21:10:05 2026]","low":0,"high":333,"copy":1,"removed":true})"
        "\n"
        R"({"type":"correction","set":"[Fri Mar 20 21:12:05 2026]","low":0,"high":321,"looter":"Morwen"})"
        "\r\n\n"
        R"({"type":"correction","set":"[Fri Mar 20 21:14:05 2026]","low":0,"high":100,"item":"Bone Chips"})"
        "\n");
    // The plain run comes after the corrected one and has to give the scan's own awards, with
    // nothing left over from the corrections.
    const SOutputCase cases[] = {
        // The misfire is gone and Elyssa's later wins count one less; the
        // third award, named, waits for its hand-out.
        {"--current-forms --awards --csv --corrections " + Quoted(corrections.Path().string()),
         kCsvHead +
             "2,[Fri Mar 20 21:12:05 2026],Mithril Greaves,call,0,321,Elyssa,290,Morwen,100,"
             "looted_by_other,Morwen,,true,1,1,1,1,false,,,,,\r\n"
             "3,[Fri Mar 20 21:14:05 2026],Bone Chips,,0,100,Elyssa,50,,,not_looted,,,true,1,2,1,"
             "1,false,,,,,\r\n"},
        // Without the file, as the scan made them.
        {"--current-forms --awards --csv",
         kCsvHead +
             "1,[Fri Mar 20 21:10:05 2026],Cloak of Flames,call,0,333,Elyssa,301,Tashen,214,"
             "looted,Elyssa,,true,1,1,1,1,false,,,,,\r\n"
             "2,[Fri Mar 20 21:12:05 2026],Mithril Greaves,call,0,321,Elyssa,290,Morwen,100,"
             "not_looted,,,true,1,2,1,1,false,,,,,\r\n"
             "3,[Fri Mar 20 21:14:05 2026],,,0,100,Elyssa,50,,,unnamed,,,true,1,3,1,1,false,,,,,"
             "\r\n"},
    };
    ExpectOutputs(cases, log.Path().string());
}

// JSON records are written as awards are made and change, so a removal applied only at the end
// would come too late: the cloak's award would already have been printed when its set closed.
TEST(BrindleScanCorrections, ARemovedAwardIsNeverARecord) {
    const CTempFile log(kNight);
    const CTempFile corrections(
        R"({"type":"correction","set":"[Fri Mar 20 21:10:05 2026]","low":0,"high":333,"removed":true})"
        "\n");
    const SScanRun run =
        RunScan("--current-forms --awards --json --corrections " +
                Quoted(corrections.Path().string()) + " " + Quoted(log.Path().string()));
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strErr;
    EXPECT_EQ(run.m_strOut.find("Cloak of Flames"), std::string::npos) << run.m_strOut;
    // Without this check, a run that printed nothing would pass the one above.
    EXPECT_NE(run.m_strOut.find("Mithril Greaves"), std::string::npos) << run.m_strOut;
}

TEST(BrindleScanCorrections, UsageErrors) {
    const CTempFile damaged(R"({"type":"correction","set":"[x]","low":0,"high":333})"
                            "\n"
                            R"({"type":"correction","set":"[x]","low":0,)"
                            "\n");
    const CTempFile good(R"({"type":"correction","set":"[x]","low":0,"high":333})"
                         "\n");
    // No a.log is made here either. The last case ends with the option itself, so that no argument
    // is left to be taken as its file.
    const SUsageCase cases[] = {
        {"--corrections " + Quoted(good.Path().string()) + " a.log",
         "--corrections needs --awards"},
        {"--awards --corrections " + Quoted(damaged.Path().string()) + " a.log",
         "--corrections: " + damaged.Path().string() + ", line 2: not a correction record"},
        {"--awards --corrections /nonexistent-brindle-corrections a.log",
         "--corrections: /nonexistent-brindle-corrections cannot be read"},
        {"--awards a.log --corrections", "--corrections needs the corrections' file"},
    };
    ExpectUsageErrors(cases);
}

} // namespace
