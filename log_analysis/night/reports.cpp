/*
 * Ranks roll sets into report values and hands closed sets and loot records to the sink. Open and
 * closed sets pass through the same ranking, so they differ only in the open flag.
 */
#include "reports.h"

#include "roll_ranges.h"

#include <utility>

SRollSetReport MakeRollSetReport(const SReportOptions& options, std::string strHeader,
                                 const CRollSet& rollSet, bool bOpen) {
    SRollSetReport report;
    if (options.m_bByRange) {
        report.m_blocks = SplitByRange(rollSet, options.m_bFirstRollOnly);
    } else {
        // The first-roll option has no effect here: the whole set keeps every roll, with none
        // flagged as a repeat or a tie.
        report.m_blocks.push_back(RankWholeSet(rollSet));
    }
    report.m_strHeader = std::move(strHeader);
    report.m_bOpen = bOpen;
    return report;
}

void ReportRollSet(CScanSink& sink, const SReportOptions& options, std::string strHeader,
                   const CRollSet& rollSet) {
    sink.OnRollSet(MakeRollSetReport(options, std::move(strHeader), rollSet, false));
}

void ReportLoot(CScanSink& sink, SLootRecord record) {
    sink.OnLoot(record);
}

bool IsRollWin(ELootHow how) {
    return how == ELootHow::NeedRoll || how == ELootHow::GreedRoll;
}

std::string_view LootHowName(ELootHow how) {
    switch (how) {
    case ELootHow::Given:
        return "given";
    case ELootHow::NeedRoll:
        return "need_roll";
    case ELootHow::GreedRoll:
        return "greed_roll";
    case ELootHow::Looted:
        // Shares the return below with any value outside the enumerators.
        break;
    }
    return "looted";
}
