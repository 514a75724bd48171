// The command line of brindle-scan.
#pragma once

#include "scan_request.h"

#include <filesystem>
#include <string>
#include <vector>

enum class EOutput { BothPanes, RollPane, LootPane };

// How the reports are written: as the panes' text, JSON records or the
// results table.
enum class EOutputFormat { PaneText, Json, Csv };

struct SScanOptions {
    SScanRequest m_request; // the log, its read window, --follow and the report options
    EOutput m_output = EOutput::BothPanes;
    bool m_bProgress = true;
    EOutputFormat m_format = EOutputFormat::PaneText;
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
