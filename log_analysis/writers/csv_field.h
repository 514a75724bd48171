// One field of a CSV row (RFC 4180) from the log's bytes, written as UTF-8.
#pragma once

#include <string>
#include <string_view>

// Appends bytes as a field, each byte its Windows-1252 character in UTF-8;
// quoted only where the field needs it: a comma, a quote or a line break.
void AppendCsvField(std::string& row, std::string_view bytes);
