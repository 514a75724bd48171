// brindle-scan --json: one object per report in report order, text read as
// Windows-1252 and written as escaped UTF-8, and every line strict JSON.
#include "run_scan.h"
#include "strict_json.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Zudada and Dedudi tie at 64, and kRollSetJson fixes how a tie is reported: Dedudi, who rolled
// last, stands above Zudada, who rolled first, and they take places 2 and 3 instead of sharing
// one. The line of dashes at the end closes the set after the two loot lines.
const std::string kWorkedExample =
    "[Mon Feb 16 21:34:50 2009] **A Magic Die is rolled by Zudada.\r\n"
    "[Mon Feb 16 21:34:50 2009] **It could have been any number from 1 to 100, but this time it "
    "turned up a 64.\r\n"
    "[Mon Feb 16 21:34:53 2009] **A Magic Die is rolled by Riviro.\r\n"
    "[Mon Feb 16 21:34:53 2009] **It could have been any number from 1 to 100, but this time it "
    "turned up a 91.\r\n"
    "[Mon Feb 16 21:34:55 2009] **A Magic Die is rolled by Dedudi.\r\n"
    "[Mon Feb 16 21:34:55 2009] **It could have been any number from 1 to 100, but this time it "
    "turned up a 64.\r\n"
    "[Mon Feb 16 21:35:02 2009] --Riviro has looted a Bone Chips.--\r\n"
    "[Mon Feb 16 21:35:05 2009] --You have looted a Bone Chips.--\r\n"
    "[Mon Feb 16 21:35:10 2009] ---------------------------\r\n";

// The header is the stamp of the set's first roll, 21:34:50, though its last roll came at
// 21:34:55. The line feed has a literal of its own, because inside a raw string \n would stay a
// backslash and an n.
const std::string kRollSetJson =
    R"({"type":"rollset","header":"[Mon Feb 16 21:34:50 2009]","rolls":[)"
    R"({"place":1,"name":"Riviro","result":91,"low":1,"high":100},)"
    R"({"place":2,"name":"Dedudi","result":64,"low":1,"high":100},)"
    R"({"place":3,"name":"Zudada","result":64,"low":1,"high":100}]})"
    "\n";
const std::string kLootJson = R"({"type":"loot","looter":"Riviro","item":"Bone Chips"})"
                              "\n"
                              R"({"type":"loot","looter":"You","item":"Bone Chips"})"
                              "\n";

// Splits at LF. The LF that ends the text adds no empty line after it, but an empty line in
// between is kept and so reaches the checker. Empty text gives no lines, so a loop over the result
// then checks nothing: the callers also compare the text or count the records.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(BrindleScanJson, WorkedExampleInReportOrderAndByPane) {
    const CTempFile log(kWorkedExample);
    const std::string path = Quoted(log.Path().string());
    const SScanRun both = RunScan("--json " + path);
    EXPECT_EQ(both.m_nStatus, 0);
    // The rolls come first in the log, but their record waits for the separator that closes the
    // set, so both loot records precede it.
    EXPECT_EQ(both.m_strOut, kLootJson + kRollSetJson);
    EXPECT_EQ(RunScan("--json --pane random " + path).m_strOut, kRollSetJson);
    EXPECT_EQ(RunScan("--pane looted --json " + path).m_strOut, kLootJson);
}

TEST(BrindleScanJson, QuotesBackslashesControlAndHighBytesAreEscaped) {
    // A loot line whose looter holds a quote and a backslash and whose item
    // holds control bytes, a lone CR, DEL and Windows-1252 letters; a roll whose
    // name holds a quote and a byte above 0x7F.
    const CTempFile log("[T] --Vo\"n\\da has looted a \t\x01\x1f\b\f\r\x7f\xe9\xff\x80.--\r\n"
                        "[T] **A Magic Die is rolled by \"Zo\xeb\".\r\n"
                        "[T] **It could have been any number from 1 to 100, but this time it "
                        "turned up a 7.\r\n");
    // No separator follows the roll in this log, so its set is reported because the log ends.
    const SScanRun run = RunScan("--json " + Quoted(log.Path().string()));
    EXPECT_EQ(run.m_strOut, R"({"type":"loot","looter":"Vo\"n\\da","item":"\t\u0001\u001f\b\f\r)"
                            "\x7f\xc3\xa9\xc3\xbf\xe2\x82\xac\"}\n"
                            R"({"type":"rollset","header":"[T]","rolls":[{"place":1,"name":"\"Zo)"
                            "\xc3\xab"
                            R"(\"","result":7,"low":1,"high":100}]})"
                            "\n");
    for (const std::string& line : Lines(run.m_strOut)) {
        EXPECT_TRUE(IsStrictJson(line)) << line;
    }
}

TEST(BrindleScanJson, EveryLineOfRandomBytesIsStrictJson) {
    // Names, items and time stamps of random bytes: every byte but LF, which
    // ends the line, and Ctrl-Z, which ends the file.
    std::mt19937 random(11);
    // Gives 0 to 11 bytes, so a name, item or stamp may be empty. The seed is fixed and the
    // standard defines the generator's sequence, so each run builds the same log and a failure can
    // be repeated.
    const auto randomText = [&random] {
        std::string text(random() % 12, ' ');
        for (char& c : text) {
            do {
                c = static_cast<char>(random() % 256);
            } while (c == '\n' || c == '\x1a');
        }
        return text;
    };
    std::string content;
    // The views point into strings that randomText() returned as temporaries. Those live until the
    // end of the whole addLine call, so the parts must be copied here and never kept.
    const auto addLine = [&content](std::initializer_list<std::string_view> parts) {
        for (std::string_view part : parts) {
            content.append(part);
        }
    };
    int reports = 0;
    for (int i = 0; i < 2000; ++i) {
        switch (random() % 4) {
        // A line of this kind must give exactly one record, even if its looter or item came out
        // empty. Random text has at most 11 bytes, too few to hold a second " has looted a ".
        case 0:
            addLine({"[", randomText(), "] --", randomText(), " has looted a ", randomText(),
                     ".--\r\n"});
            ++reports;
            break;
        // Cases 1 and 2 are the two halves of a roll, but they come in random order and with
        // random bytes where the numbers belong. How many sets result can't be told in advance, so
        // they are not counted in reports.
        case 1:
            addLine({"[", randomText(), "] **A Magic Die is rolled by ", randomText(), ".\n"});
            break;
        case 2:
            addLine({"[T] **It could have been any number from ", randomText(), " to ",
                     randomText(), ", but this time it turned up a ", randomText(), ".\n"});
            break;
        default:
            addLine({"[T] ----------------\r\n"});
        }
    }
    const CTempFile log(content);
    const SScanRun run = RunScan("--json " + Quoted(log.Path().string()));
    ASSERT_EQ(run.m_nStatus, 0);
    int loot = 0;
    for (const std::string& line : Lines(run.m_strOut)) {
        EXPECT_TRUE(IsStrictJson(line)) << line;
        // Adds 1 for each loot record; the comma in the prefix ends the type's value, so no longer
        // type name can match.
        loot += line.starts_with(R"({"type":"loot",)");
    }
    // Without this count a scan that dropped lines, or printed nothing, would pass, since the loop
    // only checks the lines that are there.
    EXPECT_EQ(loot, reports);
}

struct SJsonCase {
    const char* text;
    bool valid;
};

// The tests above are worth only as much as this checker: one that took too much would let bad
// output through. So most rows are near misses that must be refused, such as 01, which has a
// leading zero, beside 0.5e3, which is allowed. The row without a note, F4 90 80 80, would decode
// to U+110000, one past the last code point, U+10FFFF.
TEST(StrictJson, AcceptsOnlyStrictJsonInUtf8) {
    const SJsonCase cases[] = {
        {R"({})", true},
        {R"( {"a":[1,-2,0.5e3,true,null],"b":{"c":"\u00e9\"\\\/"}} )", true},
        {"\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb2\"", true},
        {R"({"a":1,})", false},
        {R"({'a':1})", false},
        {R"({"a":01})", false},
        {R"({"a":1} {})", false},
        {R"("\q")", false},
        {R"("\u12")", false},
        {R"(NaN)", false},
        {"\"\x01\"", false},         // a raw control byte
        {"\"\xe9\"", false},         // a Latin-1 byte that is no UTF-8
        {"\"\xc0\xa9\"", false},     // overlong
        {"\"\xed\xa0\x80\"", false}, // a surrogate
        {"\"\xf4\x90\x80\x80\"", false},
        {"\"abc", false},
    };
    for (const SJsonCase& c : cases) {
        EXPECT_EQ(IsStrictJson(c.text), c.valid) << c.text;
    }
}

} // namespace
