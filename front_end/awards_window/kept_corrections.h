// The files where the Awards window keeps what it knows of a log: the
// corrections of its awards (writers/correction_records.h), applied to every
// read of the log, and the awards of its last night as the scan reported them
// (writers/kept_award_records.h), shown again when the program starts; one
// file each per log, named after the log, in the user's folder for Brindle.
// Without windows.h: the window writes them (ReplaceFileWith), this reads
// them.
#pragma once

#include "night/award_corrections.h"
#include "records.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// "<folder>/eqlog_Elyssa_tunare.txt.corrections.jsonl".
std::filesystem::path KeptCorrectionsPath(const std::filesystem::path& folder,
                                          const std::filesystem::path& logPath);
// "<folder>/eqlog_Elyssa_tunare.txt.night.jsonl".
std::filesystem::path KeptNightPath(const std::filesystem::path& folder,
                                    const std::filesystem::path& logPath);

// What a kept file held; none when there is no file. A file that cannot be
// read as such records is renamed to "<file>.damaged-<strTimeTag>" beside
// it (never deleted), and what it held starts empty.
template <typename TKept> struct SKept {
    TKept m_kept;
    std::optional<std::filesystem::path> m_setAside;
};
SKept<CAwardCorrections> ReadKeptCorrections(const std::filesystem::path& file,
                                             const std::string& strTimeTag);
SKept<std::vector<SAward>> ReadKeptNight(const std::filesystem::path& file,
                                         const std::string& strTimeTag);

// The files' texts.
std::string KeptCorrectionsText(const CAwardCorrections& corrections);
std::string KeptNightText(const std::vector<SAward>& awards);
