// The file where the Awards window keeps a log's corrections of its awards
// (writers/correction_records.h), so that a re-read of the log, also after a
// restart, shows the awards as the raid leader left them: one file per log,
// named after the log, in the user's folder for Brindle. Without windows.h:
// the window writes it (ReplaceFileWith), this reads it.
#pragma once

#include "night/award_corrections.h"

#include <filesystem>
#include <optional>
#include <string>

// "<folder>/eqlog_Elyssa_tunare.txt.corrections.jsonl".
std::filesystem::path KeptCorrectionsPath(const std::filesystem::path& folder,
                                          const std::filesystem::path& logPath);

struct SKeptCorrections {
    CAwardCorrections m_corrections;
    // A damaged file was set aside under this name (never deleted); the
    // corrections start empty.
    std::optional<std::filesystem::path> m_setAside;
};

// The corrections kept in file; none when there is no file. A file that
// cannot be read as corrections is renamed to
// "<file>.damaged-<strTimeTag>" beside it.
SKeptCorrections ReadKeptCorrections(const std::filesystem::path& file,
                                     const std::string& strTimeTag);

// The file's text for the corrections.
std::string KeptCorrectionsText(const CAwardCorrections& corrections);
