// The command line of brindle-scan, one row per option in OptionTable(): its
// spellings, its argument, its lines of --help and what it sets. Parsing and
// --help are both made from the table, so that neither can drift.
#pragma once

#include "night/award_corrections.h"
#include "scan_request.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

enum class EOutput { BothPanes, RollPane, LootPane };

// What the reports are written as.
enum class EOutputFormat {
    PaneText, // what the panes show
    Json,     // one JSON object per report
    Csv,      // the window's saved table
};

struct SScanOptions {
    SScanRequest m_request; // the log, its read window, --follow and the report options
    EOutput m_output = EOutput::BothPanes;
    EOutputFormat m_format = EOutputFormat::PaneText;
    bool m_bProgress = true;
    // --post-discord: the awards also go to the Discord webhook that
    // BRINDLE_DISCORD_WEBHOOK names.
    bool m_bPostDiscord = false;
    // --archive-before: archive the log's lines before this time instead of
    // scanning it (reading/archive_old_lines.h).
    std::optional<SSinceTime> m_archiveBefore;
    // --corrections: the raid leader's corrections of the awards.
    CAwardCorrections m_corrections;
    bool m_bHelp = false;
    bool m_bVersion = false;
};

// What the options read so far have chosen; made and finished by ParseOptions.
struct SOptionDraft;

enum class EOptionArgument {
    None,  // a switch
    Value, // the next argument is a value, named by the row's m_pszArgument
    Word,  // the next argument is the row's m_pszArgument itself: rows that share
           // a spelling offer a choice of words
};

struct SOptionRow {
    const char* m_pszSpellings; // each spelling, ", " between them
    EOptionArgument m_argument;
    const char* m_pszArgument; // the value's name or the word; empty for a switch
    const char* m_pszHelp;     // its lines of --help, a line feed between them
    // Sets what the option chooses. pValue is the value of a Value row, null
    // when the command line ends after the option; a usage error returns false
    // with the reason in error.
    bool (*m_pSet)(SOptionDraft& draft, const std::string* pValue, std::string& error);
};

// The options in the order of --help.
std::span<const SOptionRow> OptionTable();

// The row's spellings and its argument, as --help and the manual page show them:
// "--last N", "--pane random", "-h, --help".
std::string OptionLabel(const SOptionRow& row);

// Parses the arguments after the program name. On a usage error returns false
// with the reason in error.
bool ParseOptions(const std::vector<std::filesystem::path>& args, SScanOptions& options,
                  std::string& error);

// A path or argument as UTF-8 text, for comparing and for messages.
std::string Utf8(const std::filesystem::path& path);

// The usage text, ending in a line feed.
std::string UsageText();
