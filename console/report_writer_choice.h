// Which writer prints brindle-scan's reports: one row per output format.
#pragma once

#include "options.h"
#include "writers/report_writer.h"

#include <memory>

std::unique_ptr<CReportWriter> MakeReportWriter(const SScanOptions& options);
