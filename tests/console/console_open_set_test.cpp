// brindle-scan --follow and its open roll set: drawn on stderr below the
// output only when stderr is a terminal, never into a pipe, and with --json an
// "open_rollset" record each time the set changes.
#include "follow_lines.h"
#include "scan_process.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

const std::string kSecondRoll =
    "[T2] **A Magic Die is rolled by Riviro.\r\n"
    "[T2] **It could have been any number from 1 to 100, but this time it turned up a 91.\r\n";

struct STerminalCase {
    const char* pszName;
    CScanProcess::EErr err;
    bool bDrawn;
};

// The most columns that a row of text takes on a terminal: rows end at CR or
// LF, and escape sequences take none.
std::size_t WidestRow(const std::string& text) {
    std::size_t widest = 0;
    std::size_t row = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            row = 0;
        } else if (text[i] == '\x1b') {
            while (i < text.size() && !std::isalpha(static_cast<unsigned char>(text[i]))) {
                ++i;
            }
        } else {
            widest = std::max(widest, ++row);
        }
    }
    return widest;
}

void ExpectDrawn(CScanProcess& scan, bool bDrawn, const std::string& text) {
    if (bDrawn) {
        EXPECT_TRUE(scan.WaitForErrHolding(text)) << scan.Err();
    } else {
        EXPECT_EQ(scan.Err(), "");
    }
}

TEST(BrindleScanOpenSet, DrawnOnStderrOnlyWhenItIsATerminal) {
    const STerminalCase cases[] = {
        {"stderr a terminal", CScanProcess::EErr::Terminal, true},
        {"stderr a pipe", CScanProcess::EErr::Pipe, false},
    };
    // The terminal turns each LF into CR LF.
    const std::string first = "\r\n[T1] (open)\r\n1) Zudada rolled 64 (1 - 100).\r\n";
    const std::string grown = "\x1b[3A\x1b[J\r\n[T1] (open)\r\n1) Riviro rolled 91 (1 - 100).\r\n"
                              "2) Zudada rolled 64 (1 - 100).\r\n";
    const std::string block =
        "\n[T1]\n1) Riviro rolled 91 (1 - 100).\n2) Zudada rolled 64 (1 - 100).\n";
    for (const STerminalCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CTempFile log(kRoll);
        CScanProcess scan({"--follow", log.Path().string()}, c.err);
        // Asleep in its wait: what it draws of the set is written by then.
        ASSERT_TRUE(scan.WaitUntilFollowing());
        ExpectDrawn(scan, c.bDrawn, first);
        log.Append(kSecondRoll);
        ASSERT_TRUE(scan.WaitUntilFollowing());
        ExpectDrawn(scan, c.bDrawn, grown);
        // The set closes: its block goes to stdout, and its drawing is erased
        // before it.
        log.Append(kSeparator);
        ASSERT_TRUE(scan.WaitForOutputEnding(block)) << scan.Out();
        EXPECT_EQ(scan.Out(), block);
        if (c.bDrawn) {
            EXPECT_TRUE(scan.Err().ends_with(grown + "\r\x1b[4A\x1b[J")) << scan.Err();
        } else {
            EXPECT_EQ(scan.Err(), "");
        }
        EXPECT_EQ(scan.EndFollow(), 0);
    }
}

// The progress bar of the read before the follow, then the open set.
TEST(BrindleScanOpenSet, CutToTheTerminalsWindowSoThatItsRowsCanBeTakenBack) {
    struct SWindowCase {
        const char* pszName;
        SWindowSize window;
        std::string drawn; // as the terminal gets it, each LF a CR LF
        int nRows;
    };
    const SWindowCase cases[] = {
        {"a terminal that tells no size",
         {0, 0},
         "\r\n[T1] (open)\r\n1) Riviro rolled 91 (1 - 100).\r\n2) Zudada rolled 64 (1 - 100).\r\n",
         4},
        {"lines as wide as the window",
         {31, 24},
         "\r\n[T1] (open)\r\n1) Riviro rolled 91 (1 - 100).\r\n2) Zudada rolled 64 (1 - 100).\r\n",
         4},
        {"a narrow window",
         {20, 24},
         "\r\n[T1] (open)\r\n1) Riviro rolled 91\r\n2) Zudada rolled 64\r\n",
         4},
        {"a window one row too short", {80, 4}, "\r\n[T1] (open)\r\n...\r\n", 3},
        {"a window of one row", {80, 1}, "", 0},
    };
    for (const SWindowCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CTempFile log(kRoll + kSecondRoll);
        CScanProcess scan({"--follow", log.Path().string()}, CScanProcess::EErr::Terminal,
                          c.window);
        ASSERT_TRUE(scan.WaitUntilFollowing());
        EXPECT_TRUE(scan.WaitForErrorEnding(c.drawn)) << scan.Err();
        // Closing the set takes back exactly the rows drawn.
        log.Append(kSeparator);
        ASSERT_TRUE(scan.WaitForOutputEnding("2) Zudada rolled 64 (1 - 100).\n")) << scan.Out();
        const std::string erased =
            c.nRows == 0 ? "" : "\r\x1b[" + std::to_string(c.nRows) + "A\x1b[J";
        EXPECT_TRUE(scan.Err().ends_with(c.drawn + erased)) << scan.Err();
        if (c.window.m_nColumns > 0) {
            EXPECT_LT(WidestRow(scan.Err()), c.window.m_nColumns) << scan.Err();
        }
        EXPECT_EQ(scan.EndFollow(), 0);
    }
}

TEST(BrindleScanOpenSet, JsonFollowWritesARecordEachTimeTheOpenSetChanges) {
    const CTempFile log(kRoll + Loot("A", "Cap"));
    CScanProcess scan({"--json", "--follow", log.Path().string()});
    const std::string zudada = R"({"place":1,"name":"Zudada","result":64,"low":1,"high":100})";
    const std::string both = R"({"place":1,"name":"Riviro","result":91,"low":1,"high":100},)"
                             R"({"place":2,"name":"Zudada","result":64,"low":1,"high":100})";
    const std::string loot = R"({"type":"loot","looter":"A","item":"Cap"})"
                             "\n";
    const std::string open1 =
        R"({"type":"open_rollset","header":"[T1]","rolls":[)" + zudada + "]}\n";
    ASSERT_TRUE(scan.WaitForOutputEnding(open1)) << scan.Out();
    // A line that leaves the set as it was writes no record.
    log.Append(Loot("B", "Hat"));
    const std::string loot2 = R"({"type":"loot","looter":"B","item":"Hat"})"
                              "\n";
    ASSERT_TRUE(scan.WaitForOutputEnding(loot2)) << scan.Out();
    ASSERT_TRUE(scan.WaitUntilFollowing());
    log.Append(kSecondRoll);
    const std::string open2 = R"({"type":"open_rollset","header":"[T1]","rolls":[)" + both + "]}\n";
    ASSERT_TRUE(scan.WaitForOutputEnding(open2)) << scan.Out();
    log.Append(kSeparator);
    const std::string closed = R"({"type":"rollset","header":"[T1]","rolls":[)" + both + "]}\n";
    ASSERT_TRUE(scan.WaitForOutputEnding(closed)) << scan.Out();
    EXPECT_EQ(scan.Out(), loot + open1 + loot2 + open2 + closed);
    EXPECT_EQ(scan.EndFollow(), 0);
    EXPECT_EQ(scan.Out(), loot + open1 + loot2 + open2 + closed); // Ctrl-C: nothing open
}

} // namespace
