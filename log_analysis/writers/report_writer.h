// A scan's reports as the text of one output format. A front end chooses one
// writer and prints or saves what it returns; it formats nothing itself.
#pragma once

#include "night/reports.h"

#include <string>

class CReportWriter {
public:
    virtual ~CReportWriter() = default;

    // Before the first report: titles or a header row, or nothing.
    virtual std::string Opening() const = 0;
    // Where the roll pane's reports are written before the loot pane's: what
    // comes between the two.
    virtual std::string Middle() const = 0;
    // A closed roll set, or the open one (report.m_bOpen) as it stands.
    virtual std::string RollSet(const SRollSetReport& report) const = 0;
    virtual std::string Loot(const SLootRecord& record) const = 0;
    // Each report is a record of its own, written in report order, the open
    // set's changes too (JSON); otherwise the output is the two panes, the
    // roll pane's reports first.
    virtual bool IsRecordStream() const = 0;
};
