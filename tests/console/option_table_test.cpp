// brindle-scan's option table against what is written about it: the README's
// usage block and the manual page's OPTIONS section; and the parse of the
// spellings that no output test covers.
#include "options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadSourceFile(const char* pszPath) {
    std::ifstream file(pszPath, std::ios::binary);
    EXPECT_TRUE(file) << "cannot read " << pszPath;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The first fenced block after the heading.
std::string FencedBlockAfter(const std::string& markdown, const std::string& heading) {
    const std::size_t section = markdown.find("\n" + heading + "\n");
    const std::string fence = "```\n";
    const std::size_t start = markdown.find(fence, section);
    const std::size_t end = markdown.find("\n" + fence, start);
    if (section == std::string::npos || start == std::string::npos || end == std::string::npos) {
        ADD_FAILURE() << "no fenced block after " << heading;
        return {};
    }
    return markdown.substr(start + fence.size(), end + 1 - start - fence.size());
}

// A font macro's line as the page prints it: ".BI \%\-\-last " N"" gives
// "--last N". .B and .I join their words with spaces, the alternating macros
// (.BI, .BR, ...) with nothing.
std::string PrintedTag(const std::string& line) {
    std::istringstream words(line);
    std::string macro;
    words >> macro;
    const std::string joint = macro.size() == 2 ? " " : "";
    std::string printed;
    bool first = true;
    std::string word;
    while (words >> std::quoted(word)) {
        printed += (first ? "" : joint) + word;
        first = false;
    }
    std::string plain;
    for (std::size_t i = 0; i < printed.size(); ++i) {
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
            inOptions = line == ".SH OPTIONS";
        } else if (inOptions && tagNext) {
            tags.insert(PrintedTag(line));
        }
        tagNext = inOptions && line == ".TP";
    }
    return tags;
}

TEST(OptionTable, ReadmeUsageIsTheHelpByteForByte) {
    EXPECT_EQ(FencedBlockAfter(ReadSourceFile(BRINDLE_README_PATH), "## brindle-scan"),
              UsageText());
}

TEST(OptionTable, ManPageListsEveryOptionWithItsArgumentAndNoOther) {
    const std::set<std::string> manOptions = ManPageOptions(ReadSourceFile(BRINDLE_MAN_PAGE_PATH));
    std::set<std::string> tableOptions;
    for (const SOptionRow& row : OptionTable()) {
        tableOptions.insert(OptionLabel(row));
    }
    for (const std::string& option : tableOptions) {
        EXPECT_TRUE(manOptions.contains(option)) << "the manual page lacks " << option;
    }
    for (const std::string& option : manOptions) {
        EXPECT_TRUE(tableOptions.contains(option))
            << "the manual page has " << option << ", which the table lacks";
    }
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
