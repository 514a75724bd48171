// The reports a scan makes: a closed roll set as ranked blocks, and a loot
// message; each as records (for JSON and other tools) and as the lines that
// its pane shows, without line ends (each front end adds its own).
#pragma once

#include "log_analysis.h"
#include "roll_ranges.h"

#include <string>
#include <string_view>
#include <vector>

struct SRollSetReport {
    // Time stamp of the set's first die announcement; with current servers'
    // lines, of its first counted roll.
    std::string m_strHeader;
    std::vector<SRollBlock> m_blocks;
    // The roll pane's lines: per block an empty line, its heading, its rolls.
    std::vector<std::string> m_lines;
    // The set is still open: each heading ends in " (open)".
    bool m_bOpen = false;
};

struct SLootReport {
    SLootRecord m_record;
    // The loot pane's line: "ITEM - LOOTER", with " (need roll ROLL)",
    // " (greed roll ROLL)" or " (given)" after it for an item that the loot window handed out.
    std::string m_strLine;
};

// The roll pane's lines for the blocks of one roll set; with bOpen each
// heading is marked as the heading of a set still open.
std::vector<std::string> RollSetLines(const std::string& strHeader,
                                      const std::vector<SRollBlock>& blocks, bool bOpen = false);

// A roll set ranked into the report that options choose; bOpen marks a set
// that is still open.
SRollSetReport MakeRollSetReport(const SReportOptions& options, std::string strHeader,
                                 const CRollSet& rollSet, bool bOpen);

// How the item changed hands, as the reports for other tools name it:
// "looted", "given", "need_roll" or "greed_roll".
std::string_view LootHowName(ELootHow how);

// The item was won on a roll in the loot window, which gives its winning roll.
bool IsRollWin(ELootHow how);
