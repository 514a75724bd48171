// What File > Save Results As... writes: the window keeps the reports that its
// panes show, as each pane batch and open set arrives, and a save runs the
// text or the CSV writer over them, so that it needs neither the panes' text
// nor the scan.
#pragma once

#include "pane_batch.h"
#include "writers/report_writer.h"

#include <optional>
#include <string>
#include <vector>

class CSavedResults {
public:
    // bCurrentForms: the scan read current servers' lines, whose loot rows
    // tell more.
    explicit CSavedResults(bool bCurrentForms = false) : m_bCurrentForms(bCurrentForms) {}

    // The reports of a pane batch. A batch of the roll pane ends the open
    // set, as it does in the pane.
    void Add(SPaneLines lines);
    // The open set as the roll pane's tail shows it now; none once the scan
    // has ended.
    void ShowOpenRollSet(SRollSetReport report) { m_openRollSet = std::move(report); }
    void DropOpenRollSet() { m_openRollSet.reset(); }

    // Both panes as brindle-scan prints them, with CR LF.
    std::string Text() const;
    // The results table, as brindle-scan --csv prints it, the open set's rows
    // marked open.
    std::string Table() const;

private:
    std::string Write(const CReportWriter& writer) const;

    bool m_bCurrentForms;
    std::vector<SRollSetReport> m_rollSets;
    std::optional<SRollSetReport> m_openRollSet;
    std::vector<SLootRecord> m_loot;
};
