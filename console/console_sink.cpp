/*
 * Turns the scan's calls into terminal output along three routes. Roll sets and loot become text
 * or records through the report writer and go to the output stream; open sets are either printed
 * as records or handed to a view on the error stream; awards pass the corrections first, then go
 * to the award writer or the kept list, and to Discord where that is set. Text printed through the
 * shared print step first hides what the bar and the view have drawn, so drawings and report don't
 * mix. Finish belongs after the last call of the scan and after NameItems, since it writes what
 * was kept back and makes the last post.
 */
#include "console_sink.h"

#include "followed_log.h"
#include "night/award_book.h"
#include "report_writer_choice.h"
#include "terminal.h"
#include "writers/left_out_text.h"
#include "writers/pane_lines.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

// The open set's view and the loot flag ask m_pWriter while they are being initialised, which
// works because the class declares m_pWriter ahead of both. Moving that member below them would
// read a pointer not yet set.
CConsoleSink::CConsoleSink(const SScanOptions& options, std::FILE* out, std::FILE* err,
                           CLogWatcher* pWatcher, CDiscordPosting* pDiscord)
    : m_options(options), m_pWriter(MakeReportWriter(options)),
      m_pAwardWriter(options.m_request.m_bAwards ? MakeAwardWriter(options) : nullptr), m_pOut(out),
      m_pErr(err), m_logPath(options.m_request.m_logPath), m_pWatcher(pWatcher),
      m_pDiscord(pDiscord), m_progressBar(err, options.m_bProgress),
      m_openSet(err, options.m_request.m_bFollow && !m_pWriter->IsRecordStream() &&
                         options.m_output != EOutput::LootPane && !options.m_request.m_bAwards),
      m_bProgressOnOutputTerminal(options.m_bProgress && IsTerminal(out)),
      m_bLootHeldBack(options.m_output == EOutput::BothPanes && !options.m_request.m_bFollow &&
                      !m_pWriter->IsRecordStream() && !options.m_request.m_bAwards),
      m_corrected(options.m_corrections, options.m_request.m_characters) {}

void CConsoleSink::OnLogOpened() {
    // The file has opened, so the layout begins, once.
    if (!m_bLayoutBegun) {
        // Set with awards too, although no opening is printed then: Finish reads this flag, so a
        // log that never opened gets neither an award table nor held-back loot.
        m_bLayoutBegun = true;
        if (const std::string opening = m_pWriter->Opening();
            !opening.empty() && !m_options.m_request.m_bAwards) {
            Print(opening);
        }
    }
}

void CConsoleSink::OnProgress(std::int32_t nPercent) {
    m_progressBar.Show(nPercent);
}

void CConsoleSink::OnCaughtUp() {
    m_progressBar.Hide(); // the read window is read
    if (m_pDiscord != nullptr && m_options.m_request.m_bFollow) {
        FlushIfFollowing(); // what was read before the post's lines on stderr
        // Until here ShowAward has only handed awards to m_pDiscord. From now on OnAward posts
        // after each one, and the call below sends what has gathered.
        m_bPostEachAward = true;
        m_bPostedAll = m_pDiscord->PostNight(false);
    }
}

void CConsoleSink::OnRollSet(const SRollSetReport& report) {
    if (m_options.m_output == EOutput::LootPane || m_options.m_request.m_bAwards) {
        return;
    }
    m_openSet.Clear(); // its block follows
    Print(m_pWriter->RollSet(report));
    FlushIfFollowing();
}

// With a record stream each open set is printed like a closed one. Otherwise the lines of all
// reports are joined into one list, so the view gets the whole drawing in a single call, and an
// empty vector of reports gives it an empty list.
void CConsoleSink::OnOpenRollSets(const std::vector<SRollSetReport>& reports) {
    if (m_options.m_output == EOutput::LootPane || m_options.m_request.m_bAwards) {
        return;
    }
    if (m_pWriter->IsRecordStream()) {
        for (const SRollSetReport& report : reports) {
            Print(m_pWriter->RollSet(report));
        }
        FlushIfFollowing();
        return;
    }
    std::vector<std::string> lines;
    for (const SRollSetReport& report : reports) {
        std::vector<std::string> setLines = RollSetLines(report);
        lines.insert(lines.end(), std::make_move_iterator(setLines.begin()),
                     std::make_move_iterator(setLines.end()));
    }
    m_openSet.Show(std::move(lines));
}

void CConsoleSink::OnLoot(const SLootRecord& record) {
    if (m_options.m_output == EOutput::RollPane || m_options.m_request.m_bAwards) {
        return;
    }
    const std::string text = m_pWriter->Loot(record);
    // Only a plain two-pane scan holds loot back. Records, a follow and a lone loot pane print it
    // at once, in the order of the log.
    if (m_bLootHeldBack) {
        m_lootPane.Append(text);
    } else {
        Print(text);
    }
    FlushIfFollowing();
}

void CConsoleSink::OnAward(const SAward& award) {
    // The corrections are known before the scan: a removed award never shows.
    // Without any, an award shows as the scan made it, and is not kept twice.
    if (m_corrected.Corrections().Empty()) {
        ShowAward(award);
    } else {
        // One award can lead to several shown ones or to none, so the post below stands outside
        // the loop and runs once for the whole change.
        for (const SAward& shown : m_corrected.Apply(award).m_shown) {
            ShowAward(shown);
        }
    }
    if (m_pDiscord != nullptr && m_bPostEachAward) {
        m_bPostedAll = m_pDiscord->PostNight(false);
    }
}

// Needs m_pAwardWriter, which is null unless awards were asked for. Records leave at once, while
// for a table the award goes into m_awards, where a later state can still change it before Finish
// prints.
void CConsoleSink::ShowAward(const SAward& award) {
    if (m_pAwardWriter->IsRecordStream()) {
        Print(m_pAwardWriter->Award(award));
        FlushIfFollowing();
    } else {
        m_awards.Apply(award);
    }
    if (m_pDiscord != nullptr) {
        m_pDiscord->Apply(award);
    }
}

void CConsoleSink::NameItems(CAwardBook* pAwardBook) {
    if (pAwardBook == nullptr) {
        return;
    }
    for (const SItemCorrection& item : m_corrected.ItemsToName()) {
        // The awards that the book returns take the same way as those of the scan, through the
        // corrections and on to the table, the records and Discord. This has to happen before
        // Finish, or the table would be printed without the names.
        for (const SAward& award : pAwardBook->CorrectItem(item.m_nAwardId, item.m_strItem)) {
            OnAward(award);
        }
    }
}

void CConsoleSink::OnLogSwitched(const std::filesystem::path& logPath) {
    m_logPath = logPath;
    // The watcher is pointed at the new log here, so the next WaitForLogChange waits on that one.
    if (m_pWatcher != nullptr) {
        m_pWatcher->Watch(logPath);
    }
    FlushIfFollowing(); // the old log's last reports before the line that ends them
    PrintFollowedLog(m_pErr, logPath);
}

void CConsoleSink::WaitForLogChange() {
    m_openSet.Draw(); // back below what was printed meanwhile
    if (m_pWatcher != nullptr) {
        m_pWatcher->Wait();
    } else {
        CScanSink::WaitForLogChange();
    }
}

// The steps run in the order the reader sees them: the table or the held-back loot, then the
// drawings removed, then the flush, and the Discord post last. The result speaks of the output
// stream alone; how the post went is kept in m_bPostedAll.
bool CConsoleSink::Finish() {
    if (m_options.m_request.m_bAwards) {
        if (const std::string leftOut = LeftOutText(m_leftOut, "--current-forms");
            !leftOut.empty()) {
            std::fprintf(m_pErr, "brindle-scan: %s\n", leftOut.c_str());
        }
    }
    if (m_pAwardWriter && !m_pAwardWriter->IsRecordStream() && m_bLayoutBegun) {
        // An award that --corrections removed leaves a gap of id 0 in the list:
        // only then is the table given a copy without them.
        const std::vector<SAward>& awards = m_awards.Awards();
        // With ids 1, 0, 3 in the list, the table is given a copy holding 1 and 3. Without a 0 the
        // list itself is passed and nothing is copied.
        const auto removed = [](const SAward& award) { return award.m_nId == 0; };
        if (std::none_of(awards.begin(), awards.end(), removed)) {
            Print(m_pAwardWriter->Table(awards, "\n"));
        } else {
            std::vector<SAward> shown;
            std::remove_copy_if(awards.begin(), awards.end(), std::back_inserter(shown), removed);
            Print(m_pAwardWriter->Table(shown, "\n"));
        }
    }
    if (m_bLayoutBegun && m_bLootHeldBack) {
        if (const std::string middle = m_pWriter->Middle(); !middle.empty()) {
            Print(middle);
        }
        if (!m_lootPane.WriteTo(m_pOut)) {
            return false;
        }
    }
    m_progressBar.Hide();
    m_openSet.Clear();
    // Print doesn't look at what fwrite returns. The stream's error flag stays set after a failed
    // write, so ferror reports here a failure from any earlier point, even if this flush succeeds.
    const bool bWritten = std::fflush(m_pOut) == 0 && !std::ferror(m_pOut);
    if (m_pDiscord != nullptr) {
        // Flushed first, so the report is already out while the post waits for an answer.
        m_bPostedAll = m_pDiscord->PostNight(true);
    }
    return bWritten;
}

// Without a follow the text may stay in the stream's buffer until Finish, which saves a flush for
// each report.
void CConsoleSink::FlushIfFollowing() {
    if (m_options.m_request.m_bFollow) {
        std::fflush(m_pOut);
    }
}

// Report text should go out through here: a direct write to m_pOut could land in the middle of a
// drawn bar or open set. The bar is hidden only if the output is a terminal as well, since
// otherwise the two don't meet.
void CConsoleSink::Print(std::string_view text) {
    if (m_bProgressOnOutputTerminal) {
        m_progressBar.Hide(); // both streams share the terminal's line
    }
    m_openSet.Hide(); // the output goes where it was drawn
    std::fwrite(text.data(), 1, text.size(), m_pOut);
}
