// The whole scan through a recording owner: the reader's line rules, the read
// window, the progress protocol, cancel and close.
#include "log_analysis.h"
#include "reading/read_window.h"
#include "recording_sink.h"
#include "scan_fixture.h"
#include "temp_file.h"
#include "worked_example.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

std::string CrLf(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text.append(line).append("\r\n");
    }
    return text;
}

TEST(Scan, WorkedExampleByteForByte) {
    const auto sink = ScanContent(kWorkedExample);
    EXPECT_EQ(sink->m_strRollPane,
              "\r\n[Mon Feb 16 21:34:50 2009]\r\n1) Riviro rolled 91 (1 - 100).\r\n"
              "2) Zudada rolled 64 (1 - 100).\r\n");
    EXPECT_EQ(sink->m_strLootPane, "Bone Chips - Riviro\r\nBone Chips - You\r\n");
    // Loot goes out while its line is read, the block when the set ends; each
    // line moves the figure after it is handled (524 bytes in all).
    const Calls expected = {
        "clear",
        "progress 12",
        "progress 32",
        "progress 44",
        "progress 65",
        "append looted Bone Chips - Riviro",
        "progress 77",
        "append looted Bone Chips - You",
        "progress 89",
        "append random ",
        "append random [Mon Feb 16 21:34:50 2009]",
        "append random 1) Riviro rolled 91 (1 - 100).",
        "append random 2) Zudada rolled 64 (1 - 100).",
        "progress 100",
    };
    EXPECT_EQ(sink->m_calls, expected);
}

TEST(Scan, ReportExampleTiesAndOpenSetAtTheEnd) {
    const auto sink = ScanContent(CrLf({
        "[Mon Feb 16 21:34:50 2009] **A Magic Die is rolled by Zudada.",
        "[Mon Feb 16 21:34:50 2009] **It could have been any number from 1 to 100, but this time "
        "it turned up a 64.",
        "[Mon Feb 16 21:34:53 2009] **A Magic Die is rolled by Riviro.",
        "[Mon Feb 16 21:34:53 2009] **It could have been any number from 1 to 100, but this time "
        "it turned up a 91.",
        "[Mon Feb 16 21:34:55 2009] **A Magic Die is rolled by Dedudi.",
        "[Mon Feb 16 21:34:55 2009] **It could have been any number from 1 to 100, but this time "
        "it turned up a 64.",
    }));
    // No separator: the set still open at the end is reported once.
    EXPECT_EQ(sink->m_strRollPane,
              "\r\n[Mon Feb 16 21:34:50 2009]\r\n1) Riviro rolled 91 (1 - 100).\r\n"
              "2) Dedudi rolled 64 (1 - 100).\r\n3) Zudada rolled 64 (1 - 100).\r\n");
}

struct SLineEndCase {
    const char* name;
    std::string content;
    std::string lootPane; // one loot line per line read, so the lines show
};

TEST(Scan, ReaderLineRules) {
    const std::string loot = " --A has looted a ";
    const SLineEndCase cases[] = {
        {"CR LF", loot + "x.--\r\n" + loot + "y.--\r\n", "x - A\r\ny - A\r\n"},
        {"LF", loot + "x.--\n" + loot + "y.--\n", "x - A\r\ny - A\r\n"},
        {"last line without LF", loot + "x.--\n" + loot + "y.--", "x - A\r\ny - A\r\n"},
        {"lone CR stays in the line", loot + "x\ry.--\r\n", "x\ry - A\r\n"},
        {"only one CR dropped", " --A\r has looted a x.--\r\r\n", "x - A\r\r\n"},
        {"Ctrl-Z ends the file", loot + "x.--\r\n" + loot + "y\x1a.--\r\n" + loot + "z.--\r\n",
         "x - A\r\n - A\r\n"}, // the line before Ctrl-Z ends there, without its ".--"
        {"NUL and high bytes are characters", loot + std::string("\0\xff.--\n", 5),
         std::string("\0\xff - A\r\n", 8)},
    };
    for (const SLineEndCase& c : cases) {
        const auto sink = ScanContent(c.content);
        EXPECT_EQ(sink->m_strLootPane, c.lootPane) << c.name;
    }
}

TEST(Scan, EmptyFileClearsThePanesOnly) {
    const auto sink = ScanContent("");
    EXPECT_EQ(sink->m_calls, Calls{"clear"});
}

TEST(Scan, MissingFileLeavesThePanesAndReportsTheError) {
    CRecordingSink sink;
    sink.m_request.m_logPath =
        std::filesystem::temp_directory_path() / "brindle-no-such-dir" / "eqlog.txt";
    sink.Scan();
    EXPECT_EQ(sink.m_calls, Calls{"error"});
}

TEST(Scan, DirectoryIsNotALog) {
    CRecordingSink sink;
    sink.m_request.m_logPath = std::filesystem::temp_directory_path();
    sink.Scan();
    EXPECT_EQ(sink.m_calls, Calls{"error"});
}

struct SWindowCase {
    std::uint64_t length;
    std::int32_t readAll; // the main window's two inputs
    std::uint32_t readSize;
    std::uint64_t size;
    std::uint64_t offset;
};

TEST(Scan, ReadWindow) {
    const SWindowCase cases[] = {
        {5'000'000, 1, 2, 5'000'000, 0}, // whole file, whatever the size
        {5'000'000, 7, 2, 5'000'000, 0}, // any nonzero mode reads it whole
        {5'000'000, 0, 0, 5'000'000, 0}, // Last 0 reads the whole file
        {5'000'000, 0, 2, 2'000'000, 3'000'000},
        {5'000'000, 0, 5, 5'000'000, 0}, // a tail as long as the file
        {5'000'000, 0, 9, 5'000'000, 0},
        {0, 0, 3, 0, 0},
        // 4295 megabytes and more: formed in 64 bits, no 32-bit wrap.
        {10'000'000'000, 0, 4295, 4'295'000'000, 5'705'000'000},
        {10'000'000'000'000'000, 0, 4294967295u, 4'294'967'295'000'000, 5'705'032'705'000'000},
    };
    for (const SWindowCase& c : cases) {
        const SReadSpan span = ReadSpan(c.length, ReadWindowOfInputs(c.readAll, c.readSize), 0);
        EXPECT_EQ(span.m_nSize, c.size) << c.length << " " << c.readSize;
        EXPECT_EQ(span.m_nOffset, c.offset) << c.length << " " << c.readSize;
    }
}

TEST(Scan, TailWindowStartsInsideALine) {
    // The last 1,000,000 bytes begin inside a loot line, just after its
    // looter: the rest of that line is the first line read and still counts.
    const std::string filler = CrLf({"[T] You hit a gnoll for 12 points of damage."});
    const std::string lootLine = "[T] --Early has looted a Ring.--\r\n";
    const std::size_t cutAt = lootLine.find(" has looted a ");
    std::string trailer;
    while (trailer.size() + lootLine.size() - cutAt < 1'000'000) {
        trailer += filler;
    }
    trailer.resize(1'000'000 - (lootLine.size() - cutAt) - 2);
    trailer += "\r\n";
    const auto sink = ScanContent(filler + filler + lootLine + trailer, [](CRecordingSink& h) {
        h.m_request.m_readWindow = SLastMegabytes{1};
    });
    EXPECT_EQ(sink->m_strLootPane, "Ring - \r\n"); // no " --" left: the looter is empty
    // Exactly the window was read, in CR LF lines: the figure ends at 100.
    ASSERT_FALSE(sink->m_progress.empty());
    EXPECT_EQ(sink->m_progress.back(), 100);
}

TEST(Scan, ProgressGrowsStrictlyAndMayPassOneHundred) {
    std::string content;
    for (int i = 0; i < 500; ++i) {
        content += "[T] line " + std::to_string(i) + "\n"; // bare LF: one byte more per line
    }
    const auto sink = ScanContent(content);
    ASSERT_FALSE(sink->m_progress.empty());
    for (std::size_t i = 1; i < sink->m_progress.size(); ++i) {
        EXPECT_GT(sink->m_progress[i], sink->m_progress[i - 1]);
    }
    EXPECT_GT(sink->m_progress.back(), 100);
}

TEST(Scan, LinesAppendedWhileReadingAreRead) {
    const CTempFile log(CrLf({"[T] --A has looted a First.--"}));
    CRecordingSink sink;
    sink.m_request.m_logPath = log.Path();
    sink.m_onAppend = [&log](EPane, const std::string& line) {
        if (line == "First - A") {
            log.Append(CrLf({"[T] --B has looted a Second.--"}));
        }
    };
    sink.Scan();
    EXPECT_EQ(sink.m_strLootPane, "First - A\r\nSecond - B\r\n");
}

TEST(Scan, ReadWindowOfZeroSendsNoProgress) {
    // Empty when its length is taken; it grows once the panes are cleared.
    const CTempFile log;
    CRecordingSink sink;
    sink.m_request.m_logPath = log.Path();
    sink.m_onClear = [&log] { log.Append(CrLf({"[T] --A has looted a Cap.--", "[T] chat"})); };
    sink.Scan();
    EXPECT_EQ(sink.m_strLootPane, "Cap - A\r\n");
    EXPECT_TRUE(sink.m_progress.empty());
}

TEST(Scan, CancelStopsAfterTheCurrentLineAndReportsTheOpenSet) {
    const std::string content = CrLf({
        "[T1] **A Magic Die is rolled by Aaa.",
        "[T1] **It could have been any number from 1 to 100, but this time it turned up a 5.",
        "[T2] --Aaa has looted a Cap.--",
        "[T3] **A Magic Die is rolled by Bbb.",
        "[T3] **It could have been any number from 1 to 100, but this time it turned up a 99.",
        "[T4] --Bbb has looted a Ring.--",
    });
    const auto sink = ScanContent(content, [](CRecordingSink& h) {
        h.m_onAppend = [&h](EPane pane, const std::string&) {
            if (pane == EPane::Looted) {
                h.m_bCancel = 1;
            }
        };
    });
    EXPECT_EQ(sink->m_strLootPane, "Cap - Aaa\r\n");
    EXPECT_EQ(sink->m_strRollPane, "\r\n[T1]\r\n1) Aaa rolled 5 (1 - 100).\r\n");
    EXPECT_EQ(sink->m_calls.back(), "append random 1) Aaa rolled 5 (1 - 100).")
        << "the open set is the last report";
}

TEST(Scan, CancelledBeforeItStartsReadsNoLine) {
    const auto sink = ScanContent(kWorkedExample, [](CRecordingSink& h) { h.m_bCancel = 1; });
    EXPECT_EQ(sink->m_calls, Calls{"clear"});
}

} // namespace
