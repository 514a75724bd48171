// The panes' text: each report's lines as its pane shows them, with a line
// end after each; with titles, the two panes as one text, "/random", the roll
// pane's lines, an empty line, "looted", the loot pane's lines. brindle-scan
// prints it so, and the window saves it so (CR LF).
#pragma once

#include "report_writer.h"

#include <string>
#include <string_view>

class CPaneTextWriter final : public CReportWriter {
public:
    CPaneTextWriter(std::string_view lineEnd, bool bTitles)
        : m_strLineEnd(lineEnd), m_bTitles(bTitles) {}

    std::string Opening() const override;
    std::string Middle() const override;
    std::string RollSet(const SRollSetReport& report) const override;
    std::string Loot(const SLootRecord& record) const override;
    bool IsRecordStream() const override { return false; }

private:
    std::string m_strLineEnd;
    bool m_bTitles;
};
