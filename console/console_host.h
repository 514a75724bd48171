// The scan's owner in a terminal: prints the panes instead of showing them, or
// one JSON record per report.
#pragma once

#include "log_analysis.h"
#include "options.h"
#include "progress_bar.h"
#include "spill_buffer.h"

#include <cstdio>
#include <system_error>

class CConsoleHost final : public CScanHost {
public:
    CConsoleHost(const SScanOptions& options, std::FILE* out, std::FILE* err);

    void ClearPanes() override;
    void SetProgressPos(std::int32_t nPercent) override;
    void RestoreReadCaption() override {} // no button here
    void EnableInputs(std::int32_t /*bEnable*/) override {}
    void AppendToPane(int nID, std::string strLine) override;
    void OnReadError(const std::error_code& error) override { m_readError = error; }
    void OnRollSet(std::string strHeader, const CRollSet& rollSet) override;
    void OnLoot(SLootRecord record) override;

    // After the scan: writes what is still held back; false on a write error.
    bool Finish();
    const std::error_code& ReadError() const { return m_readError; }

private:
    void Print(std::string_view text);
    // The two-pane layout shows pane text with the platform's line ends.
    static std::string WithPlainLineEnds(std::string_view paneText);
    // A follow shows each report as soon as it is made.
    void FlushIfFollowing();

    const SScanOptions m_options;
    std::FILE* m_pOut;
    CProgressBar m_progressBar;
    bool m_bProgressOnOutputTerminal;
    bool m_bRollTitleShown = false;
    CSpillBuffer m_lootPane; // the loot pane comes second in the two-pane layout
    std::error_code m_readError;
};
