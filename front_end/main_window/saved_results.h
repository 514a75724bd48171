// What File > Save Results As... writes: the window keeps the reports that its
// panes show, as each pane batch and open set arrives, and a save runs the
// text or the CSV writer over them, so that it needs neither the panes' text
// nor the scan.
#pragma once

#include "scan/pane_batch.h"
#include "writers/report_writer.h"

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
    // The open sets as the roll pane's tail shows them now; none once the
    // scan has ended.
    void ShowOpenRollSets(std::vector<SRollSetReport> reports) {
        m_openRollSets = std::move(reports);
    }
    void DropOpenRollSets() { m_openRollSets.clear(); }

    // Both panes as brindle-scan prints them, with CR LF.
    std::string Text() const;
    // The results table, as brindle-scan --csv prints it, the open set's rows
    // marked open.
    std::string Table() const;

private:
    std::string Write(const CReportWriter& writer) const;

    bool m_bCurrentForms;
    std::vector<SRollSetReport> m_rollSets;
    std::vector<SRollSetReport> m_openRollSets;
    std::vector<SLootRecord> m_loot;
};
