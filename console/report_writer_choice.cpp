#include "report_writer_choice.h"

#include "writers/csv_writer.h"
#include "writers/json_writer.h"
#include "writers/pane_text_writer.h"

std::unique_ptr<CReportWriter> MakeReportWriter(const SScanOptions& options) {
    const bool bCurrentForms = options.m_request.m_reports.m_bCurrentForms;
    switch (options.m_format) {
    case EOutputFormat::Json:
        return std::make_unique<CJsonWriter>(bCurrentForms);
    case EOutputFormat::Csv:
        return std::make_unique<CCsvWriter>(bCurrentForms);
    case EOutputFormat::PaneText:
        break;
    }
    // Both panes in the platform's line ends (stdout is in text mode then),
    // titled unless a follow mixes them; one pane byte for byte as the window
    // holds it.
    const bool bBothPanes = options.m_output == EOutput::BothPanes;
    return std::make_unique<CPaneTextWriter>(bBothPanes ? "\n" : "\r\n",
                                             bBothPanes && !options.m_request.m_bFollow);
}

std::unique_ptr<CAwardWriter> MakeAwardWriter(const SScanOptions& options) {
    switch (options.m_format) {
    case EOutputFormat::Json:
        return std::make_unique<CAwardJsonWriter>();
    case EOutputFormat::Csv:
        return std::make_unique<CAwardCsvWriter>();
    case EOutputFormat::PaneText:
        break;
    }
    return std::make_unique<CAwardTableWriter>();
}
