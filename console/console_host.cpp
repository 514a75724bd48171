/*
 * Turns a scan's reports into text on one output stream, as pane lines or as JSON, with rolls
 * split by range on request. Most text is written as it comes, but in the titled layout of both
 * panes the loot lines wait in m_lootPane until Finish writes them below the rolls. ClearPanes
 * must therefore run before Finish: the roll title it prints is also the sign that there is a loot
 * part to write.
 */
#include "console_host.h"

#include "json_reports.h"
#include "range_report.h"
#include "roll_ranges.h"
#include "terminal.h"

#include <utility>

CConsoleHost::CConsoleHost(const SScanOptions& options, std::FILE* out, std::FILE* err)
    : m_options(options),
      m_pOut(out),
      m_progressBar(err, options.m_bProgress),
      m_bProgressOnOutputTerminal(options.m_bProgress && IsTerminal(out)) {
    m_strLogPath = options.m_logPath;
    m_nReadAll = options.m_nReadAll;
    m_nReadSize = options.m_nReadSize;
    m_since = options.m_since;
    m_bOneLineRolls = options.m_bLiveRolls;
}

void CConsoleHost::ClearPanes() {
    // The panes start empty here; the file has opened, so the layout begins.
    // A follow cannot hold the loot pane back for a layout with titles.
    const bool bTitledLayout = m_options.m_output == EOutput::BothPanes && !m_options.m_bFollow &&
                               !m_options.m_bJson;
    // A repeated call prints no second title.
    if (bTitledLayout && !m_bRollTitleShown) {
        Print("/random\n");
        m_bRollTitleShown = true;
    }
}

void CConsoleHost::SetProgressPos(std::int32_t nPercent) {
    if (nPercent == 0) {
        m_progressBar.Hide(); // the scan has ended
    } else {
        m_progressBar.Show(nPercent);
    }
}

void CConsoleHost::AppendToPane(int nID, std::string strLine) {
    if (m_bClosing != 0) {
        return;
    }
    strLine += "\r\n";
    // Output of a single pane keeps the CR LF added above; output of both panes gets bare line
    // feeds.
    switch (m_options.m_output) {
    case EOutput::RollPane:
        if (nID == kRollPaneId) {
            Print(strLine);
        }
        break;
    case EOutput::LootPane:
        if (nID == kLootPaneId) {
            Print(strLine);
        }
        break;
    case EOutput::BothPanes:
        // In a follow, loot lines go out at once among the rolls, in order of arrival.
        if (nID == kRollPaneId || m_options.m_bFollow) {
            Print(WithPlainLineEnds(strLine));
        } else {
            m_lootPane.Append(WithPlainLineEnds(strLine));
        }
        break;
    }
}

void CConsoleHost::OnRollSet(std::string strHeader, const CRollSet& rollSet) {
    if (m_options.m_bJson) {
        // JSON bypasses AppendToPane, so the choice of pane has to be made here as well.
        if (m_options.m_output != EOutput::LootPane) {
            Print(m_options.m_bByRange
                      ? RangeBlocksJson(strHeader, SplitByRange(rollSet, m_options.m_bFirstRollOnly))
                      : RollSetJson(strHeader, rollSet) + "\n");
        }
    } else if (m_options.m_bByRange) {
        ReportRangeBlocks(*this, strHeader, SplitByRange(rollSet, m_options.m_bFirstRollOnly));
    } else {
        CScanHost::OnRollSet(std::move(strHeader), rollSet);
    }
    FlushIfFollowing();
}

void CConsoleHost::OnLoot(SLootRecord record) {
    if (!m_options.m_bJson) {
        CScanHost::OnLoot(std::move(record));
    } else if (m_options.m_output != EOutput::RollPane) {
        Print(LootJson(record) + "\n");
    }
    FlushIfFollowing();
}

bool CConsoleHost::Finish() {
    if (m_options.m_output == EOutput::BothPanes && m_bRollTitleShown) {
        Print("\nlooted\n");
        if (!m_lootPane.WriteTo(m_pOut)) {
            return false;
        }
    }
    m_progressBar.Hide();
    // Print ignores what fwrite returns, so failed writes surface here: fflush reports those still
    // buffered, ferror the earlier ones.
    return std::fflush(m_pOut) == 0 && !std::ferror(m_pOut);
}

void CConsoleHost::FlushIfFollowing() {
    // Without this, stdio could hold a report in its buffer until later ones fill it.
    if (m_options.m_bFollow) {
        std::fflush(m_pOut);
    }
}

void CConsoleHost::Print(std::string_view text) {
    if (m_bProgressOnOutputTerminal) {
        m_progressBar.Hide(); // both streams share the terminal's line
    }
    std::fwrite(text.data(), 1, text.size(), m_pOut);
}

// Copies the text between CR LF pairs: for "a\r\nb\r\n" begin goes 0, 3, 6 and the result is
// "a\nb\n". A lone CR or LF stays, as does a tail without a line end.
std::string CConsoleHost::WithPlainLineEnds(std::string_view paneText) {
    std::string text;
    text.reserve(paneText.size());
    for (std::size_t begin = 0; begin < paneText.size();) {
        const std::size_t lineEnd = paneText.find("\r\n", begin);
        if (lineEnd == std::string_view::npos) {
            text += paneText.substr(begin);
            break;
        }
        text += paneText.substr(begin, lineEnd - begin);
        text += '\n';
        begin = lineEnd + 2;
    }
    return text;
}
