// A scan sink for tests: records every report the scan makes, in order, and
// can act at chosen moments (cancel, grow the file) through hooks.
#pragma once

#include "log_analysis.h"
#include "night/award_list.h"
#include "night/reports.h"
#include "writers/pane_lines.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The two panes, as the recorded calls name them: "random" and "looted".
enum class EPane { Random, Looted };

class CRecordingSink : public CScanSink {
public:
    SScanRequest m_request;
    CCancelFlag m_bCancel{0};

    // Every call, in order, as one text each: "clear", "progress 12",
    // "caught up", "append random <line>" for each pane line of a roll
    // report, "append looted <line>" for a loot report, "open <line>" for
    // each line of an open set's report, "error".
    std::vector<std::string> m_calls;
    std::string m_strRollPane; // the panes' text, each line with CR LF
    std::string m_strLootPane;
    std::vector<std::int32_t> m_progress; // positions sent during the scan
    std::error_code m_readError;          // the last read error reported
    std::vector<SRollSetReport> m_rollSets;
    std::vector<SLootRecord> m_loot;
    // With m_request.m_bAwards: each award's last report, by id, and the
    // book the scan left, for corrections after it.
    CAwardList m_awards;
    CAwardBookPtr m_pAwardBook;
    std::int32_t m_nAwardReports = 0;
    // For each award, in id order: how many roll sets had been reported when
    // it was made (its set is the last of them).
    std::vector<std::size_t> m_awardMadeAfter;

    // Run after the operation has been recorded.
    std::function<void(EPane pane, const std::string& strLine)> m_onAppend;
    std::function<void()> m_onClear;
    std::function<void(std::int32_t)> m_onProgress;

    void OnLogOpened() override;
    void OnProgress(std::int32_t nPercent) override;
    void OnCaughtUp() override;
    void OnRollSet(const SRollSetReport& report) override;
    void OnOpenRollSets(const std::vector<SRollSetReport>& reports) override;
    void OnLoot(const SLootRecord& record) override;
    void OnReadError(const std::error_code& error) override;
    void OnAward(const SAward& award) override;

    // Runs the scan of m_request on this thread.
    void Scan();
    // After the scan: the user's name for an award's item, applied to the
    // book, each changed award reported as the scan would.
    void CorrectItem(std::int32_t nId, std::string item);
    const std::vector<SAward>& Awards() const { return m_awards.Awards(); }

private:
    void Append(EPane pane, const std::string& strLine);
};
