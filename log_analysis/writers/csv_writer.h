// The results as a table for a spreadsheet: CSV (RFC 4180, CR LF rows) in
// UTF-8 with a byte-order mark, so that a spreadsheet shows the names'
// Windows-1252 characters right. One row per ranked roll, then one per loot
// message; the columns are those of ResultsTableHead.
#pragma once

#include "report_writer.h"

#include <string>
#include <string_view>

// The byte-order mark and the header row:
// kind,set,rank,name,result,low,high,marks,item,looter,count,source,how
std::string_view ResultsTableHead();

// A "roll" row for each roll of each block: the set's time stamp, the roll's
// place in its block, name, result and range, and its marks, space-separated:
// "repeat" and "tie" by range, "open" for a set still open.
std::string RollSetRows(const SRollSetReport& report);

// A "loot" row: item and looter; with bCurrentForms (which alone reads them
// from the log) also count, source and how ("looted", "given" or
// "need_roll", "greed_roll"), a need or greed roll's winning roll in the
// result column.
std::string LootRow(const SLootRecord& record, bool bCurrentForms);

class CCsvWriter final : public CReportWriter {
public:
    explicit CCsvWriter(bool bCurrentForms) : m_bCurrentForms(bCurrentForms) {}

    std::string Opening() const override { return std::string(ResultsTableHead()); }
    std::string Middle() const override { return {}; }
    std::string RollSet(const SRollSetReport& report) const override { return RollSetRows(report); }
    std::string Loot(const SLootRecord& record) const override {
        return LootRow(record, m_bCurrentForms);
    }
    bool IsRecordStream() const override { return false; }

private:
    bool m_bCurrentForms;
};
