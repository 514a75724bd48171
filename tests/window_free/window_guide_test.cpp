// The registry table of the window's guide (docs/window.md) against the
// options' table: each row set by the Options or the View menu names a value
// that the window stores, in the menus' order, and every option has its row.
#include "settings/window_options.h"
#include "source_pages.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::istringstream parts(row.substr(1));
    std::string cell;
    while (std::getline(parts, cell, '|')) {
        const std::size_t first = cell.find_first_not_of(' ');
        const std::size_t last = cell.find_last_not_of(' ');
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    return cells;
}

// The values of the table under the heading whose "set by" cell is an item of
// the Options or the View menu: "| `Follow` | `REG_DWORD` | Options > Follow the Log | ..."
// gives "Follow".
std::vector<std::string> OptionsMenuValues(const std::string& markdown,
                                           const std::string& heading) {
    std::vector<std::string> values;
    for (const std::string& line : MarkdownTableLines(markdown, heading)) {
        const std::vector<std::string> cells = Cells(line);
        if (cells.size() >= 3 &&
            (cells[2].starts_with("Options >") || cells[2].starts_with("View >")) &&
            cells[0].size() > 2 && cells[0].front() == '`' && cells[0].back() == '`') {
            values.push_back(cells[0].substr(1, cells[0].size() - 2));
        }
    }
    return values;
}

std::string Ascii(const wchar_t* pszName) {
    std::string name;
    for (; *pszName != L'\0'; ++pszName) {
        name += static_cast<char>(*pszName);
    }
    return name;
}

TEST(WindowGuide, RegistryTableNamesEveryOptionsValueInTheMenusOrder) {
    std::vector<std::string> stored;
    for (const SOptionRow& row : kOptionTable) {
        stored.push_back(Ascii(row.m_pszValueName));
    }
    stored.push_back(Ascii(kRollPauseValueName));
    stored.push_back(Ascii(kRollTimerValueName));
    EXPECT_EQ(
        OptionsMenuValues(ReadSourceFile(BRINDLE_WINDOW_GUIDE_PATH), "## The registry values"),
        stored);
}

TEST(WindowGuide, TableReadingTakesTheOptionsRowsOfThatTableAlone) {
    const std::string page = "| `Early` | `REG_DWORD` | Options > Early | 1 on |\n"
                             "## The registry values\n\n"
                             "| value | type | set by | what |\n|---|---|---|---|\n"
                             "| `Follow` | `REG_DWORD` | Options > Follow the Log | 1 on |\n"
                             "| `LogPath` | `REG_SZ` | Browse | the path |\n"
                             "| Plain | `REG_DWORD` | Options > Plain | 1 on |\n"
                             "| `RollPause` | `REG_DWORD` | Options > Close Roll Sets | s |\n\n"
                             "| `Later` | `REG_DWORD` | Options > Later | 1 on |\n";
    EXPECT_EQ(OptionsMenuValues(page, "## The registry values"),
              (std::vector<std::string>{"Follow", "RollPause"}));
}

} // namespace
