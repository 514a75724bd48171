#include "console_sink.h"

#include "followed_log.h"
#include "json_reports.h"
#include "night/reports.h"
#include "terminal.h"
#include "writers/results_table.h"
#include "writers/two_pane_text.h"

#include <string>

CConsoleSink::CConsoleSink(const SScanOptions& options, std::FILE* out, std::FILE* err,
                           CLogWatcher* pWatcher)
    : m_options(options), m_pOut(out), m_pErr(err), m_logPath(options.m_request.m_logPath),
      m_pWatcher(pWatcher), m_progressBar(err, options.m_bProgress),
      m_openSet(err, options.m_request.m_bFollow && options.m_format != EOutputFormat::Json &&
                         options.m_output != EOutput::LootPane),
      m_bProgressOnOutputTerminal(options.m_bProgress && IsTerminal(out)),
      m_bLootHeldBack(options.m_output == EOutput::BothPanes && !options.m_request.m_bFollow &&
                      options.m_format != EOutputFormat::Json) {}

void CConsoleSink::OnLogOpened() {
    // The file has opened, so the layout begins, once.
    if (m_bLayoutBegun) {
        return;
    }
    if (m_options.m_format == EOutputFormat::Csv) {
        Print(ResultsTableHead());
        m_bLayoutBegun = true;
    } else if (m_bLootHeldBack) {
        Print(TwoPaneOpening("\n"));
        m_bLayoutBegun = true;
    }
}

void CConsoleSink::OnProgress(std::int32_t nPercent) {
    m_progressBar.Show(nPercent);
}

void CConsoleSink::OnCaughtUp() {
    m_progressBar.Hide(); // the read window is read
}

void CConsoleSink::OnRollSet(const SRollSetReport& report) {
    if (m_options.m_output == EOutput::LootPane) {
        return;
    }
    m_openSet.Clear(); // its block follows
    if (m_options.m_format == EOutputFormat::Json) {
        Print(RollSetJson(report));
    } else if (m_options.m_format == EOutputFormat::Csv) {
        Print(RollSetRows(report));
    } else {
        for (const std::string& line : report.m_lines) {
            Print(PaneLine(line));
        }
    }
    FlushIfFollowing();
}

void CConsoleSink::OnOpenRollSet(const SRollSetReport& report) {
    if (m_options.m_output == EOutput::LootPane) {
        return;
    }
    if (m_options.m_format == EOutputFormat::Json) {
        Print(RollSetJson(report));
        FlushIfFollowing();
    } else {
        m_openSet.Show(report.m_lines);
    }
}

void CConsoleSink::OnLoot(const SLootReport& report) {
    if (m_options.m_output == EOutput::RollPane) {
        return;
    }
    const bool bCurrentForms = m_options.m_request.m_reports.m_bCurrentForms;
    if (m_options.m_format == EOutputFormat::Json) {
        Print(LootJson(report.m_record, bCurrentForms));
        FlushIfFollowing();
        return;
    }
    const std::string text = m_options.m_format == EOutputFormat::Csv
                                 ? LootRow(report.m_record, bCurrentForms)
                                 : PaneLine(report.m_strLine);
    if (m_bLootHeldBack) {
        m_lootPane.Append(text);
    } else {
        Print(text);
    }
    FlushIfFollowing();
}

void CConsoleSink::OnLogSwitched(const std::filesystem::path& logPath) {
    m_logPath = logPath;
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

bool CConsoleSink::Finish() {
    if (m_bLayoutBegun && m_bLootHeldBack) {
        if (m_options.m_format != EOutputFormat::Csv) {
            Print(TwoPaneMiddle("\n"));
        }
        if (!m_lootPane.WriteTo(m_pOut)) {
            return false;
        }
    }
    m_progressBar.Hide();
    m_openSet.Clear();
    return std::fflush(m_pOut) == 0 && !std::ferror(m_pOut);
}

std::string CConsoleSink::PaneLine(std::string_view line) const {
    std::string text(line);
    text += m_options.m_output == EOutput::BothPanes ? "\n" : "\r\n";
    return text;
}

void CConsoleSink::FlushIfFollowing() {
    if (m_options.m_request.m_bFollow) {
        std::fflush(m_pOut);
    }
}

void CConsoleSink::Print(std::string_view text) {
    if (m_bProgressOnOutputTerminal) {
        m_progressBar.Hide(); // both streams share the terminal's line
    }
    m_openSet.Hide(); // the output goes where it was drawn
    std::fwrite(text.data(), 1, text.size(), m_pOut);
}
