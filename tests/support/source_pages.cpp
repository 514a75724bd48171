/*
 * Reads a page as text and picks one table out of it by its lines.
 */
#include "source_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

std::string ReadSourceFile(const char* pszPath) {
    // Binary mode keeps the line ends as they are in the file.
    std::ifstream file(pszPath, std::ios::binary);
    EXPECT_TRUE(file) << "cannot read " << pszPath;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> MarkdownTableLines(const std::string& markdown,
                                            const std::string& heading) {
    // A missing heading gives npos, which min turns into the text's size, so the search runs over
    // nothing and returns no lines.
    std::istringstream lines(
        heading.empty()
            ? markdown
            : markdown.substr(std::min(markdown.find("\n" + heading + "\n"), markdown.size())));
    std::vector<std::string> table;
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with("|")) {
            table.push_back(line);
        } else if (!table.empty()) {
            break;
        }
    }
    return table;
}
