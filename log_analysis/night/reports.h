// The reports a scan makes, as data: a closed roll set ranked into blocks, or
// the open one as it would close now. A loot message is reported as its
// record. The writers (writers/) make each output format's text of them.
#pragma once

#include "log_analysis.h"
#include "roll_ranges.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SRollSetReport {
    // Time stamp of the set's first die announcement; with current servers'
    // lines, of its first counted roll.
    std::string m_strHeader;
    std::vector<SRollBlock> m_blocks;
    // The set is still open: a follow shows it as it would close now.
    bool m_bOpen = false;
    // An open set that closes on a timer: the whole seconds it has left.
    std::optional<std::int32_t> m_nClosesIn{};
};

// A roll set ranked into the report that options choose; bOpen marks a set
// that is still open.
SRollSetReport MakeRollSetReport(const SReportOptions& options, std::string strHeader,
                                 const CRollSet& rollSet, bool bOpen);

// How the item changed hands, as the reports for other tools name it:
// "looted", "given", "need_roll" or "greed_roll".
std::string_view LootHowName(ELootHow how);

// The item was won on a roll in the loot window, which gives its winning roll.
bool IsRollWin(ELootHow how);
