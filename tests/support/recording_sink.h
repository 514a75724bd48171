// A scan sink for tests: records every report the scan makes, in order, and
// can act at chosen moments (cancel, grow the file) through hooks.
#pragma once

#include "log_analysis.h"
#include "night/reports.h"

#include <functional>
#include <string>
#include <vector>

// The panes' control numbers, as the recorded calls name them.
inline constexpr int kRollPaneId = 1004; // the "/random" pane
inline constexpr int kLootPaneId = 1003; // the "looted" pane

class CRecordingSink : public CScanSink {
public:
    SScanRequest m_request;
    CCancelFlag m_bCancel{0};

    // Every call, in order, as one text each: "clear", "progress 12",
    // "caught up", "append 1004 <line>" for each line of a roll report,
    // "append 1003 <line>" for a loot report, "open <line>" for each line of
    // an open set's report, "error".
    std::vector<std::string> m_calls;
    std::string m_strRollPane; // the panes' text, each line with CR LF
    std::string m_strLootPane;
    std::vector<std::int32_t> m_progress; // positions sent during the scan
    std::vector<SRollSetReport> m_rollSets;
    std::vector<SLootRecord> m_loot;

    // Run after the operation has been recorded.
    std::function<void(int nID, const std::string& strLine)> m_onAppend;
    std::function<void()> m_onClear;
    std::function<void(std::int32_t)> m_onProgress;

    void OnLogOpened() override;
    void OnProgress(std::int32_t nPercent) override;
    void OnCaughtUp() override;
    void OnRollSet(const SRollSetReport& report) override;
    void OnOpenRollSet(const SRollSetReport& report) override;
    void OnLoot(const SLootReport& report) override;
    void OnReadError(const std::error_code& error) override;

    // Runs the scan of m_request on this thread.
    void Scan();

private:
    void Append(int nID, const std::string& strLine);
};
