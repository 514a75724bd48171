// What File > Save Results As... writes: the window keeps, beside the panes'
// text, the same lines as the log's bytes and their table rows, as each pane
// batch arrives, so that a save needs neither the panes' text nor the scan.
#pragma once

#include "pane_batch.h"

#include <string>

class CSavedResults {
public:
    // A batch of the roll pane (bRollPane) or the loot pane.
    void Add(bool bRollPane, const SPaneLines& lines);

    // Both panes as brindle-scan prints them, with CR LF.
    std::string Text() const;
    // The results table, as brindle-scan --csv prints it.
    std::string Table() const;

private:
    std::string m_strRollBytes;
    std::string m_strLootBytes;
    std::string m_strRollRows;
    std::string m_strLootRows;
};
