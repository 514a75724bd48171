// Which writer prints brindle-scan's reports: one row per output format.
#pragma once

#include "options.h"
#include "writers/award_writer.h"
#include "writers/report_writer.h"

#include <memory>

std::unique_ptr<CReportWriter> MakeReportWriter(const SScanOptions& options);

// With --awards: the writer of the awards, one row per output format.
std::unique_ptr<CAwardWriter> MakeAwardWriter(const SScanOptions& options);
