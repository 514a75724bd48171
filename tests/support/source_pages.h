// Reading the project's own pages (the guides, the manual page) in the tests
// that hold them against the code.
#pragma once

#include <string>
#include <vector>

// The file's whole text; a failed expectation when it cannot be read.
std::string ReadSourceFile(const char* pszPath);

// The lines of the first Markdown table that follows the line heading (the
// page's first table when heading is empty), its rule line included.
std::vector<std::string> MarkdownTableLines(const std::string& markdown,
                                            const std::string& heading = {});
