// The command line of brindle-scan.
#pragma once

#include "time_stamp.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

enum class EOutput { BothPanes, RollPane, LootPane };

struct SScanOptions {
    std::filesystem::path m_logPath;
    std::int32_t m_nReadAll = 1;
    std::uint32_t m_nReadSize = 0;
    std::optional<SSinceTime> m_since; // start at a time; not with --last
    EOutput m_output = EOutput::BothPanes;
    bool m_bProgress = true;
    bool m_bByRange = false;       // one block per roll range in each set
    bool m_bFirstRollOnly = false; // only with m_bByRange
    bool m_bLiveRolls = false;     // also read the one-line roll form
    bool m_bFollow = false; // go on reading what the game appends
    bool m_bJson = false;   // one JSON object per report instead of pane text
    bool m_bHelp = false;
    bool m_bVersion = false;
};

// Parses the arguments after the program name. On a usage error returns false
// with the reason in error.
bool ParseOptions(const std::vector<std::filesystem::path>& args, SScanOptions& options,
                  std::string& error);

// A path or argument as UTF-8 text, for comparing and for messages.
std::string Utf8(const std::filesystem::path& path);

// The usage text, ending in a line feed.
std::string UsageText();
