// The reports a scan makes, as data: a closed roll set ranked into blocks, or
// the open one as it would close now. A loot message is reported as its
// record. The writers (writers/) make each output format's text of them.
#pragma once

#include "log_analysis.h"
#include "records.h"
#include "scan_request.h"

#include <string>
#include <string_view>

// A roll set ranked into the report that options choose; bOpen marks a set
// that is still open.
SRollSetReport MakeRollSetReport(const SReportOptions& options, std::string strHeader,
                                 const CRollSet& rollSet, bool bOpen);

// Ranks a closed roll set into the report that options choose and hands it to
// sink.
void ReportRollSet(CScanSink& sink, const SReportOptions& options, std::string strHeader,
                   const CRollSet& rollSet);

// Hands one loot message to sink.
void ReportLoot(CScanSink& sink, SLootRecord record);

// How the item changed hands, as the reports for other tools name it:
// "looted", "given", "need_roll" or "greed_roll".
std::string_view LootHowName(ELootHow how);

// The item was won on a roll in the loot window, which gives its winning roll.
bool IsRollWin(ELootHow how);
