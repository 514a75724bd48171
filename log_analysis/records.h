// The records a scan makes of the log's lines: a /random roll, and an item
// changing hands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One /random roll as the log reports it.
struct SRollRecord {
    std::string m_strName;
    std::int32_t m_nResult = 0;
    std::int32_t m_nLow = 0;
    std::int32_t m_nHigh = 0;
    double m_dExtra = 0.0;     // always zero; kept for record compatibility
    std::int32_t m_nExtra = 0; // always zero; kept for record compatibility
};

// The rolls collected since the last report, in log order.
using CRollSet = std::vector<SRollRecord>;

// How an item changed hands: looted from a corpse or chest, handed out through
// the loot window, or won on a need or greed roll there.
enum class ELootHow { Looted, Given, NeedRoll, GreedRoll };

// One "looted" message.
struct SLootRecord {
    std::string m_strLooter;
    std::string m_strItem;
    double m_dExtra = 0.0;
    std::int32_t m_nExtra = 0;
    // Read from current servers' loot lines only (SReportOptions::m_bCurrentForms):
    // how many were looted, which m_strItem then begins with, and what from.
    // Both have initialisers, so that {looter, item} still sets a whole record.
    std::int32_t m_nCount = 1;
    std::string m_strSource{}; // "a frozen chest", "Velden Dragonbane's corpse"; empty if none
    ELootHow m_how = ELootHow::Looted;
    std::int32_t m_nRoll = 0; // the winning need or greed roll; 0 for other ways
};
