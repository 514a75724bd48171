// The fuzz target's second reading of an archived input: the gzip file's text
// inflated in one go, by the rules the reader keeps (members one after
// another; bytes after the last that begin no member are padding), so that a
// clean archive's scan can be held to every invariant of a plain log's.
#pragma once

#include "fuzz_case.h"

#include <optional>
#include <string>
#include <string_view>

// Whether the log file of the case begins as an archive does.
bool IsArchiveInput(const SFuzzCase& fuzzCase);

// The inflated text of a whole, undamaged gzip file, of at most a bounded
// length; nothing for damage, a zip or a text too long to check.
std::optional<std::string> InflatedGzip(std::string_view file);

// The case as the reader sees the archive's inflated text: its read window
// over that text, its progress base the reader's.
SFuzzCase InflatedCase(const SFuzzCase& fuzzCase, std::string_view inflated);
