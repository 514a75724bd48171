// The scan's sink in a terminal: prints each report with the writer that the
// options choose (the panes' text, JSON records or the results table), and
// does the terminal's own jobs: the progress bar and the open set's drawing.
#pragma once

#include "discord_posting.h"
#include "log_analysis.h"
#include "log_watcher.h"
#include "night/award_list.h"
#include "night/corrected_awards.h"
#include "open_set_view.h"
#include "options.h"
#include "progress_bar.h"
#include "spill_buffer.h"
#include "writers/award_writer.h"
#include "writers/report_writer.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

class CConsoleSink final : public CScanSink {
public:
    // pWatcher tells a follow when to look at the log again; null without
    // --follow. pDiscord posts the awards; null without --post-discord.
    CConsoleSink(const SScanOptions& options, std::FILE* out, std::FILE* err, CLogWatcher* pWatcher,
                 CDiscordPosting* pDiscord = nullptr);

    void OnLogOpened() override;
    void OnProgress(std::int32_t nPercent) override;
    void OnCaughtUp() override;
    void OnRollSet(const SRollSetReport& report) override;
    // A record of its own each with --json; else the sets' lines drawn on a
    // terminal's stderr.
    void OnOpenRollSets(const std::vector<SRollSetReport>& reports) override;
    void OnLoot(const SLootRecord& record) override;
    void OnReadError(const std::error_code& error) override { m_readError = error; }
    // With --awards, said once on stderr when the scan ends.
    void OnCurrentFormsLeftOut(const SCurrentFormsLeftOut& leftOut) override {
        m_leftOut = leftOut;
    }
    // As --corrections leaves it: a record of its own with --json; otherwise
    // kept for the table at the end. With --post-discord and --follow, posted
    // once the log is caught up.
    void OnAward(const SAward& award) override;
    // At each look of a follow: the items that --corrections names.
    std::vector<SItemCorrection> TakeItemCorrections() override {
        return m_corrected.ItemsToName();
    }
    // One line on stderr names the log followed from now on.
    void OnLogSwitched(const std::filesystem::path& logPath) override;
    // Of several logs, the one the read error names.
    void OnReadErrorLog(const std::filesystem::path& logPath) override { m_logPath = logPath; }
    void WaitForLogChange() override;

    // After the scan: the items that --corrections names go to the scan's
    // award book (null without awards), which checks their hand-outs again.
    void NameItems(CAwardBook* pAwardBook);
    // After the scan: writes what is still held back; false on a write error.
    bool Finish();
    const std::error_code& ReadError() const { return m_readError; }
    // The log read last: the request's, the one the follow moved to, or of
    // several logs, the one a read error came from.
    const std::filesystem::path& LogPath() const { return m_logPath; }
    // With --post-discord: every award's row reached Discord.
    bool PostedAll() const { return m_bPostedAll; }

private:
    void Print(std::string_view text);
    // A follow shows each report as soon as it is made.
    void FlushIfFollowing();
    // An award as the corrections leave it: printed, kept for the table,
    // offered to Discord.
    void ShowAward(const SAward& award);

    const SScanOptions m_options;
    const std::unique_ptr<CReportWriter> m_pWriter;
    const std::unique_ptr<CAwardWriter> m_pAwardWriter; // with --awards, else null
    std::FILE* m_pOut;
    std::FILE* m_pErr;
    std::filesystem::path m_logPath;
    CLogWatcher* m_pWatcher;
    CDiscordPosting* m_pDiscord;
    // A follow posts each award as it comes once the log's lines before the
    // follow are read; those go in one post, not one each.
    bool m_bPostEachAward = false;
    bool m_bPostedAll = true;
    CProgressBar m_progressBar;
    COpenSetView m_openSet;
    bool m_bProgressOnOutputTerminal;
    // Both panes without --follow: the roll pane's lines (or rows) come first,
    // so the loot pane's wait until the scan ends.
    const bool m_bLootHeldBack;
    bool m_bLayoutBegun = false; // the log opened: the writer's opening is printed
    CSpillBuffer m_lootPane;
    CCorrectedAwards m_corrected; // the awards as --corrections leaves them
    CAwardList m_awards;          // with --awards and a table: each as last shown
    SCurrentFormsLeftOut m_leftOut;
    std::error_code m_readError;
};
