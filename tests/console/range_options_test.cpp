// brindle-scan's --by-range, --first-roll-only and --live-rolls on small logs.
#include "run_scan.h"
#include "strict_json.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// One roll in the two-line form, or in the one-line form of current servers.
std::string Roll(const std::string& stamp, const std::string& name, int low, int high, int result) {
    // Both lines carry the same stamp, but only the first holds the name and only the second the
    // result. The scan therefore has to remember the announcement until the result line comes.
    return stamp + " **A Magic Die is rolled by " + name + ".\r\n" + stamp +
           " **It could have been any number from " + std::to_string(low) + " to " +
           std::to_string(high) + ", but this time it turned up a " + std::to_string(result) +
           ".\r\n";
}

// Name, range and result share one line here. With --live-rolls it is a full roll; without the
// option it counts as an announcement and its result is dropped, which the LiveRolls test and the
// JSON test both rely on.
std::string LiveRoll(const std::string& stamp, const std::string& name, int low, int high,
                     int result) {
    return stamp + " **A Magic Die is rolled by " + name + ". It could have been any number from " +
           std::to_string(low) + " to " + std::to_string(high) + ", but this time it turned up a " +
           std::to_string(result) + ".\r\n";
}

// In these logs a roll that follows this line opens a new roll set with its own header: in the
// first test the roll at [T7] is headed [T7], not [T1].
const std::string kWho = "[T9] ---------------------------\r\n";

// The log is a named local so that it lives until RunScan has returned, and RunScan returns only
// once the process has ended. The path goes after the options, quoted for the shell.
SScanRun ScanLog(const std::string& content, const std::string& options) {
    const CTempFile log(content);
    return RunScan(options + " " + Quoted(log.Path().string()));
}

// The roll pane's text: what --pane random prints, CR LF line ends.
std::string RollPane(const std::string& content, const std::string& options) {
    // The pane option is appended to the caller's options, so an empty string gives the plain pane
    // to compare with.
    const SScanRun run = ScanLog(content, options + " --pane random");
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function that
    // returns a string can't do. The test goes on and compares whatever was printed.
    EXPECT_EQ(run.m_nStatus, 0) << options << ": " << run.m_strErr;
    return run.m_strOut;
}

TEST(ByRange, InterleavedRangesSplitInOrderOfFirstAppearance) {
    // Two items rolled at once, no /who between them; then a second set.
    const std::string log =
        Roll("[T1]", "Brogar", 0, 321, 187) + Roll("[T2]", "Tashen", 0, 333, 214) +
        Roll("[T3]", "Quillan", 0, 321, 290) + Roll("[T4]", "Elyssa", 0, 333, 301) +
        Roll("[T5]", "Morwen", 0, 321, 290) + "[T6] --Elyssa has looted a Cloak.--\r\n" + kWho +
        Roll("[T7]", "Kallix", 1, 100, 5);
    // Both blocks of the first set are headed [T1], the set's header, although the first 0 - 333
    // roll came at [T2]. Morwen and Quillan tie at 290, and the later roll, Morwen's at [T5], is
    // listed first. Places start again at 1 in each block.
    EXPECT_EQ(RollPane(log, "--by-range"), "\r\n[T1] range 0 - 321\r\n"
                                           "1) Morwen rolled 290 (0 - 321). (tie)\r\n"
                                           "2) Quillan rolled 290 (0 - 321). (tie)\r\n"
                                           "3) Brogar rolled 187 (0 - 321).\r\n"
                                           "\r\n[T1] range 0 - 333\r\n"
                                           "1) Elyssa rolled 301 (0 - 333).\r\n"
                                           "2) Tashen rolled 214 (0 - 333).\r\n"
                                           "\r\n[T7] range 1 - 100\r\n"
                                           "1) Kallix rolled 5 (1 - 100).\r\n");

    // The two-pane layout keeps its titles, line ends and loot pane.
    const SScanRun both = ScanLog(log, "--by-range");
    EXPECT_EQ(both.m_nStatus, 0);
    // The 28 characters are "/random", two line feeds, the 18 of "[T1] range 0 - 321" and one more
    // line feed: 7 + 2 + 18 + 1. This layout ends its lines in a bare LF, where --pane random
    // writes CR LF. A shorter output makes substr return less, so the comparison fails without
    // throwing.
    EXPECT_EQ(both.m_strOut.substr(0, 28), "/random\n\n[T1] range 0 - 321\n");
    EXPECT_TRUE(both.m_strOut.ends_with("\nlooted\nCloak - Elyssa\n")) << both.m_strOut;
}

TEST(ByRange, RaisedLowerBoundIsARangeOfItsOwn) {
    // Three ranges that share a bound in pairs: 75 - 999 and 1 - 999 have the same upper bound, 75
    // - 999 and 75 - 1000 the same lower one. A split by one bound alone would put Kallix's 871
    // above Dedudi's 640, or Ysolde's 700 with them.
    const std::string log =
        Roll("[T1]", "Vonda", 75, 999, 512) + Roll("[T2]", "Kallix", 1, 999, 871) +
        Roll("[T3]", "Dedudi", 75, 999, 640) + Roll("[T4]", "Ysolde", 75, 1000, 700);
    EXPECT_EQ(RollPane(log, "--by-range"), "\r\n[T1] range 75 - 999\r\n"
                                           "1) Dedudi rolled 640 (75 - 999).\r\n"
                                           "2) Vonda rolled 512 (75 - 999).\r\n"
                                           "\r\n[T1] range 1 - 999\r\n"
                                           "1) Kallix rolled 871 (1 - 999).\r\n"
                                           "\r\n[T1] range 75 - 1000\r\n"
                                           "1) Ysolde rolled 700 (75 - 1000).\r\n");
}

TEST(ByRange, RepeatRollerMarkedOrLeftOut) {
    // Tashen rolls three times on one item and once on the other; his later
    // rolls on the first item tie with and beat the others.
    const std::string log =
        Roll("[T1]", "Tashen", 0, 333, 100) + Roll("[T2]", "Elyssa", 0, 333, 250) +
        Roll("[T3]", "Tashen", 0, 321, 40) + Roll("[T4]", "Tashen", 0, 333, 250) +
        Roll("[T5]", "Tashen", 0, 333, 330);
    // The mark follows log order, not rank: Tashen's 100 from [T1] is his first roll on 0 - 333
    // and stays unmarked in last place, while 250 and 330 are repeats. Repeats count per range, so
    // his 40 on 0 - 321 is a first roll too. His repeated 250 equals Elyssa's, yet neither line
    // says (tie).
    EXPECT_EQ(RollPane(log, "--by-range"), "\r\n[T1] range 0 - 333\r\n"
                                           "1) Tashen rolled 330 (0 - 333). (repeat)\r\n"
                                           "2) Tashen rolled 250 (0 - 333). (repeat)\r\n"
                                           "3) Elyssa rolled 250 (0 - 333).\r\n"
                                           "4) Tashen rolled 100 (0 - 333).\r\n"
                                           "\r\n[T1] range 0 - 321\r\n"
                                           "1) Tashen rolled 40 (0 - 321).\r\n");
    // Repeats are gone before places are given: Elyssa moves from 3 to 1 and Tashen from 4 to 2,
    // with no gaps. His first roll counts, not his best.
    EXPECT_EQ(RollPane(log, "--by-range --first-roll-only"), "\r\n[T1] range 0 - 333\r\n"
                                                             "1) Elyssa rolled 250 (0 - 333).\r\n"
                                                             "2) Tashen rolled 100 (0 - 333).\r\n"
                                                             "\r\n[T1] range 0 - 321\r\n"
                                                             "1) Tashen rolled 40 (0 - 321).\r\n");
}

TEST(ByRange, OneRangeRanksAsThePane) {
    // Ties, a zero and a negative: only the heading differs from the pane.
    const std::string log = Roll("[T1]", "Zudada", 1, 100, 64) +
                            Roll("[T2]", "Riviro", 1, 100, 91) +
                            Roll("[T3]", "Dedudi", 1, 100, 64) + Roll("[T4]", "Kallix", 1, 100, 0) +
                            Roll("[T5]", "Morwen", 1, 100, -3) + Roll("[T6]", "Vonda", 1, 100, 64) +
                            kWho + Roll("[T7]", "Quillan", 1, 1000, 998);
    // The expected text is built from the plain pane instead of being written out, so the test
    // holds the two outputs to the same ranking, tie marks and line ends whatever those are.
    std::string expected = RollPane(log, "");
    for (const auto& [header, range] : {std::pair{"[T1]", "1 - 100"}, {"[T7]", "1 - 1000"}}) {
        // The line ends on both sides make the match a whole heading line. Each header is searched
        // for afresh, so the text inserted for [T1] does not upset the place found for [T7].
        const std::size_t at = expected.find(std::string("\r\n") + header + "\r\n");
        // Must stop the test here: npos + 2 would wrap round to 1, and the insertion would go to a
        // wrong place near the start.
        ASSERT_NE(at, std::string::npos) << expected;
        // The 2 skips the CR LF before the header and the header's own length follows, so "[T1]"
        // becomes "[T1] range 1 - 100" with its line end still behind it.
        expected.insert(at + 2 + std::string(header).size(), std::string(" range ") + range);
    }
    EXPECT_EQ(RollPane(log, "--by-range"), expected);
    // Nobody rolls twice in this log, so leaving out repeats must change nothing.
    EXPECT_EQ(RollPane(log, "--by-range --first-roll-only"), expected);
}

TEST(ByRange, SetWithoutHeaderIsHeadedByItsRange) {
    // A result before any die announcement: the set has an empty header.
    const std::string log =
        "[T1] **It could have been any number from 1 to 100, but this time it turned up a 7.\r\n";
    // With no announcement both the header and the name are empty: the header leaves a blank line,
    // and the name leaves two spaces after "1)".
    EXPECT_EQ(RollPane(log, ""), "\r\n\r\n1)  rolled 7 (1 - 100).\r\n");
    // The range then stands alone in the heading, with no space in front of it where the header
    // would have been.
    EXPECT_EQ(RollPane(log, "--by-range"), "\r\nrange 1 - 100\r\n1)  rolled 7 (1 - 100).\r\n");
}

TEST(LiveRolls, OneLineRollsJoinTwoLineRollsInTheirSet) {
    const std::string log =
        "[T0] Ysolde tells the raid, 'Runed Bolster, 1000'\r\n" +
        LiveRoll("[T1]", "Riviro", 1, 1000, 11) + Roll("[T2]", "Morwen", 1, 1000, 766) +
        LiveRoll("[T3]", "Zudada", 1, 1000, 904) + LiveRoll("[T4]", "Riviro", 1, 1000, 998) +
        LiveRoll("[T5]", "Kallix", 1, 100, 50) + kWho;
    // Without --by-range all rolls of the set are ranked by result alone, so Kallix's 50 of 100
    // stands above Riviro's 11 of 1000. Riviro's second roll is listed with no repeat mark.
    EXPECT_EQ(RollPane(log, "--live-rolls"), "\r\n[T1]\r\n"
                                             "1) Riviro rolled 998 (1 - 1000).\r\n"
                                             "2) Zudada rolled 904 (1 - 1000).\r\n"
                                             "3) Morwen rolled 766 (1 - 1000).\r\n"
                                             "4) Kallix rolled 50 (1 - 100).\r\n"
                                             "5) Riviro rolled 11 (1 - 1000).\r\n");
    // Riviro's 11 came before his 998, so the 998 is dropped and he falls to third. Both of his
    // rolls are one-line rolls, which shows that repeats are found among those as well.
    EXPECT_EQ(RollPane(log, "--live-rolls --by-range --first-roll-only"),
              "\r\n[T1] range 1 - 1000\r\n"
              "1) Zudada rolled 904 (1 - 1000).\r\n"
              "2) Morwen rolled 766 (1 - 1000).\r\n"
              "3) Riviro rolled 11 (1 - 1000).\r\n"
              "\r\n[T1] range 1 - 100\r\n"
              "1) Kallix rolled 50 (1 - 100).\r\n");
    // Without the option the one-line rolls are die announcements only; the
    // first of them still sets the set's header, as in the window.
    EXPECT_EQ(RollPane(log, ""), "\r\n[T1]\r\n1) Morwen rolled 766 (1 - 1000).\r\n");
}

TEST(ByRange, FirstRollOnlyWithoutByRangeIsAUsageError) {
    // The test writes no a.log; the reason expected below is about the options, so the run has to
    // refuse them before it complains of a file.
    const SScanRun run = RunScan("--first-roll-only a.log");
    EXPECT_EQ(run.m_nStatus, 2);
    EXPECT_EQ(run.m_strOut, "");
    ExpectUsageError(run, "--first-roll-only needs --by-range");
}

TEST(ByRange, AsJsonEachBlockIsARollSetAndEachRollCarriesItsRangeRepeatAndTieFlags) {
    const std::string log = Roll("[T1]", "Tashen", 0, 333, 100) +
                            LiveRoll("[T2]", "Brogar", 0, 321, 187) +
                            Roll("[T3]", "Tashen", 0, 333, 250) + kWho;
    // Tashen's later roll has the better result, so the repeat comes first with place 1 and his
    // first roll second. The object is one line in the output: the raw strings join without a
    // break, and the only newline is the last piece.
    const std::string first =
        R"({"type":"rollset","header":"[T1]","rolls":[)"
        R"({"place":1,"name":"Tashen","result":250,"low":0,"high":333,"range":{"low":0,"high":333},"repeat":true,"tie":false},)"
        R"({"place":2,"name":"Tashen","result":100,"low":0,"high":333,"range":{"low":0,"high":333},"repeat":false,"tie":false}]})"
        "\n";
    // Brogar's roll came in the same set, so this second object has the header [T1] again; only
    // the range of its rolls tells the two apart.
    const std::string second =
        R"({"type":"rollset","header":"[T1]","rolls":[)"
        R"({"place":1,"name":"Brogar","result":187,"low":0,"high":321,"range":{"low":0,"high":321},"repeat":false,"tie":false}]})"
        "\n";
    const SScanRun run = ScanLog(log, "--json --by-range --live-rolls");
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strErr;
    EXPECT_EQ(run.m_strOut, first + second);
    // Takes the output apart at each newline and checks the piece before it. Text after the last
    // newline would not be looked at here, but the exact comparison above already rules it out.
    for (std::size_t begin = 0, end; (end = run.m_strOut.find('\n', begin)) != std::string::npos;
         begin = end + 1) {
        EXPECT_TRUE(IsStrictJson(run.m_strOut.substr(begin, end - begin)));
    }

    // Without the one-line form Brogar's roll is no roll; the first roll only
    // counts once the repeat is left out.
    EXPECT_EQ(
        ScanLog(log, "--json --by-range --first-roll-only").m_strOut,
        R"({"type":"rollset","header":"[T1]","rolls":[)"
        R"({"place":1,"name":"Tashen","result":100,"low":0,"high":333,"range":{"low":0,"high":333},"repeat":false,"tie":false}]})"
        "\n");
}

} // namespace
