// brindle-scan's option table against what is written about it: the manual
// page's OPTIONS section and the list of options in docs/brindle-scan.md; and
// the parse of the spellings that no output test covers.
#include "options.h"

#include "source_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The first cells of the Markdown page's first table, where they are code:
// "| `--last N` | ..." gives "--last N".
std::set<std::string> FirstTableOptions(const std::string& markdown) {
    std::set<std::string> options;
    for (const std::string& line : MarkdownTableLines(markdown)) {
        const std::size_t open = line.find('`');
        const std::size_t close = line.find('`', open + 1);
        // The search from 1 skips the bar that opens the row and finds the end of its first cell.
        // A row whose first code stands in a later cell has its closing backtick past that bar and
        // is left out.
        if (open != std::string::npos && close != std::string::npos && close < line.find('|', 1)) {
            options.insert(line.substr(open + 1, close - open - 1));
        }
    }
    return options;
}

// A font macro's line as the page prints it: ".BI \%\-\-last " N"" gives
// "--last N". .B and .I join their words with spaces, the alternating macros
// (.BI, .BR, ...) with nothing.
std::string PrintedTag(const std::string& line) {
    std::istringstream words(line);
    std::string macro;
    words >> macro;
    // The macro's length includes its dot, so ".B" and ".I" have 2 characters and ".BI" or ".BR"
    // 3.
    const std::string joint = macro.size() == 2 ? " " : "";
    std::string printed;
    bool first = true;
    std::string word;
    // std::quoted keeps the spaces inside a quoted argument, so " N" arrives with its leading
    // space and joins to "--last N"; a word without quotes is read up to the next space.
    while (words >> std::quoted(word)) {
        printed += (first ? "" : joint) + word;
        first = false;
    }
    std::string plain;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        // An escape is a backslash and the character after it, and both are consumed here:
        // "\%\-\-last" loses the "\%", turns each "\-" into a hyphen and gives "--last".
        if (printed[i] == '\\' && i + 1 < printed.size()) {
            ++i;
            if (printed[i] == '-') {
                plain += '-';
            } // \% and \& print nothing
        } else {
            plain += printed[i];
        }
    }
    return plain;
}

// The tags of the .TP paragraphs between ".SH OPTIONS" and the next section.
std::set<std::string> ManPageOptions(const std::string& page) {
    std::istringstream lines(page);
    std::set<std::string> tags;
    std::string line;
    bool inOptions = false;
    bool tagNext = false;
    while (std::getline(lines, line)) {
        if (line.starts_with(".SH ")) {
            // A section heading switches the flag both ways, so the heading after OPTIONS ends the
            // collecting.
            inOptions = line == ".SH OPTIONS";
        } else if (inOptions && tagNext) {
            tags.insert(PrintedTag(line));
        }
        // Set at the end of the turn, so that in the next turn it speaks of the line before: the
        // line right after a ".TP" is the tag, and the text below it is passed over.
        tagNext = inOptions && line == ".TP";
    }
    return tags;
}

// Compares both ways with one expectation for each option, so a failure names the option and the
// side that lacks it, where a plain comparison of the sets would print both whole.
void ExpectTheTablesOptions(const std::set<std::string>& written, const char* pszWhere) {
    std::set<std::string> tableOptions;
    for (const SOptionRow& row : OptionTable()) {
        tableOptions.insert(OptionLabel(row));
    }
    for (const std::string& option : tableOptions) {
        EXPECT_TRUE(written.contains(option)) << pszWhere << " lacks " << option;
    }
    for (const std::string& option : written) {
        EXPECT_TRUE(tableOptions.contains(option))
            << pszWhere << " has " << option << ", which the table lacks";
    }
}

TEST(OptionTable, ManPageListsEveryOptionWithItsArgumentAndNoOther) {
    ExpectTheTablesOptions(ManPageOptions(ReadSourceFile(BRINDLE_MAN_PAGE_PATH)),
                           "the manual page");
}

// The labels that begin the lines of the usage's option list.
std::set<std::string> HelpOptions(const std::string& usage) {
    // A usage text without the list's heading makes find return npos, and substr then throws
    // std::out_of_range, which fails the test instead of comparing an empty list.
    std::istringstream lines(usage.substr(usage.find("\noptions:\n")));
    std::set<std::string> labels;
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with("  -")) {
            // Two spaces in a row end the label, while the single space in "--last N" stays in it.
            // The search starts at 2, past the indent, and a label with nothing after it runs to
            // the line's end.
            const std::size_t end = line.find("  ", 2);
            labels.insert(line.substr(2, end == std::string::npos ? end : end - 2));
        }
    }
    return labels;
}

TEST(OptionTable, HelpListsEveryOptionWithItsArgumentAndNoOther) {
    ExpectTheTablesOptions(HelpOptions(UsageText()), "--help");
}

TEST(OptionTable, GuideListsEveryOptionWithItsArgumentAndNoOther) {
    ExpectTheTablesOptions(FirstTableOptions(ReadSourceFile(BRINDLE_SCAN_GUIDE_PATH)),
                           "docs/brindle-scan.md");
}

// Checks the reader that the guide's test relies on: code in the text before the table, in a
// second cell and in a later table must not count, nor a first cell of plain words.
TEST(OptionTable, GuideListReadsTheFirstTablesCodeCellsAlone) {
    const std::string page = "Text with `--json` in it.\n\n"
                             "| option | told in |\n|---|---|\n"
                             "| `--last N` | [Part](#part) |\n"
                             "| `-h, --help` | the `usage` |\n"
                             "| plain words | `--pane looted` |\n\n"
                             "| `--csv` | a later table |\n";
    EXPECT_EQ(FirstTableOptions(page), (std::set<std::string>{"--last N", "-h, --help"}));
}

TEST(OptionTable, TagsPrintAsTheManPageShowsThem) {
    EXPECT_EQ(PrintedTag(R"(.BI \%\-\-last " N")"), "--last N");
    EXPECT_EQ(PrintedTag(R"(.BR \-h ", " \%\-\-help)"), "-h, --help");
    EXPECT_EQ(PrintedTag(R"(.B \%\-\-pane random)"), "--pane random");
}

struct SParseCase {
    std::vector<std::string> args;
    bool bParsed;
    std::string logOrError; // the log's path when parsed, else the usage error
};

// After "--" an argument that looks like an option is the log's path, and a lone "-" is a path
// too. Repeating one format is accepted but mixing the two is not. "--pane" takes the next
// argument as its value even when that is "--pane", and "--help" does not hide a later unknown
// option.
TEST(OptionTable, SpellingsEndOfOptionsAndFormatChoice) {
    const SParseCase cases[] = {
        {{"--", "-odd.log"}, true, "-odd.log"},
        {{"-", "--"}, true, "-"},
        {{"--", "--help"}, true, "--help"},
        {{"--json", "--json", "a.log"}, true, "a.log"},
        {{"--json", "--csv", "--json", "a.log"},
         false,
         "--json and --csv both choose the output's form: give only one"},
        {{"--pane", "--pane", "random", "a.log"}, false, "--pane needs 'random' or 'looted'"},
        {{"--help", "--verbose"}, false, "unknown option '--verbose'"},
        {{"--help=yes"}, false, "unknown option '--help=yes'"},
        {{"-h,"}, false, "unknown option '-h,'"},
    };
    for (const SParseCase& c : cases) {
        SScanOptions options;
        std::string error;
        const std::vector<std::filesystem::path> args(c.args.begin(), c.args.end());
        EXPECT_EQ(ParseOptions(args, options, error), c.bParsed) << c.args.front();
        // One column serves both outcomes: the path is compared when the case should parse, the
        // error text when it should not.
        EXPECT_EQ(c.bParsed ? Utf8(options.m_request.m_logPath) : error, c.logOrError);
    }
}

TEST(OptionTable, EachSpellingOfHelpAndTheChosenFormat) {
    for (const char* pszHelp : {"-h", "--help"}) {
        SScanOptions options;
        std::string error;
        ASSERT_TRUE(ParseOptions({pszHelp}, options, error)) << error;
        EXPECT_TRUE(options.m_bHelp);
    }
    SScanOptions options;
    std::string error;
    ASSERT_TRUE(ParseOptions({"--csv", "a.log"}, options, error)) << error;
    EXPECT_EQ(options.m_format, EOutputFormat::Csv);
}

// Spans are compared in seconds, so "2m" must give 120 and "1h" 3600. Where an option is given
// twice the first value must leave no trace: 30s and then 1h closes on a pause of 3600.
TEST(OptionTable, PauseOrTimerIsTheRequestsOneClosingTheLastGivenCounting) {
    struct SCase {
        std::vector<std::string> args;
        CCloseRollSets closing;
    };
    const SCase cases[] = {
        {{"a.log"}, SCloseAtWho{}},
        {{"--pause", "30s", "a.log"}, SCloseOnPause{30}},
        {{"--timer", "2m", "a.log"}, SCloseOnTimer{120}},
        {{"--pause", "30s", "--pause", "1h", "a.log"}, SCloseOnPause{3600}},
        {{"--timer", "45s", "--timer", "1m", "a.log"}, SCloseOnTimer{60}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        SScanOptions options;
        std::string error;
        const std::vector<std::filesystem::path> args(c.args.begin(), c.args.end());
        ASSERT_TRUE(ParseOptions(args, options, error)) << error;
        EXPECT_EQ(options.m_request.m_reports.m_closeRollSets, c.closing);
    }
}

} // namespace
