// The report writers: ranked roll blocks for the roll pane and one line per
// loot message for the loot pane.
#include "reports.h"

#include <charconv>
#include <utility>

namespace {

void AppendNumber(std::string& text, std::int32_t value) {
    char digits[16];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    text.append(digits, result.ptr);
}

// A block of one range is headed "HEADER range LOW - HIGH"; the whole set by
// the header alone.
std::string Heading(const std::string& strHeader, const SRollBlock& block) {
    if (!block.m_bRange) {
        return strHeader;
    }
    std::string heading = strHeader;
    if (!heading.empty()) {
        heading += ' ';
    }
    heading += "range ";
    AppendNumber(heading, block.m_nLow);
    heading += " - ";
    AppendNumber(heading, block.m_nHigh);
    return heading;
}

// One ranked roll as the roll pane writes it: "%d) %s rolled %d (%d - %d).",
// then its marks.
std::string FormatRollLine(const SRankedRoll& ranked) {
    const SRollRecord& roll = ranked.m_roll;
    std::string line;
    line.reserve(roll.m_strName.size() + 64);
    AppendNumber(line, ranked.m_nPlace);
    line += ") ";
    line += roll.m_strName;
    line += " rolled ";
    AppendNumber(line, roll.m_nResult);
    line += " (";
    AppendNumber(line, roll.m_nLow);
    line += " - ";
    AppendNumber(line, roll.m_nHigh);
    line += ").";
    if (ranked.m_bRepeat) {
        line += " (repeat)";
    }
    if (ranked.m_bTie) {
        line += " (tie)";
    }
    return line;
}

} // namespace

std::vector<std::string> RollSetLines(const std::string& strHeader,
                                      const std::vector<SRollBlock>& blocks, bool bOpen) {
    std::vector<std::string> lines;
    for (const SRollBlock& block : blocks) {
        lines.emplace_back();
        lines.push_back(Heading(strHeader, block));
        if (bOpen) {
            lines.back() += " (open)";
        }
        for (const SRankedRoll& ranked : block.m_rolls) {
            lines.push_back(FormatRollLine(ranked));
        }
    }
    return lines;
}

SRollSetReport MakeRollSetReport(const SReportOptions& options, std::string strHeader,
                                 const CRollSet& rollSet, bool bOpen) {
    SRollSetReport report;
    if (options.m_bByRange) {
        report.m_blocks = SplitByRange(rollSet, options.m_bFirstRollOnly);
    } else {
        report.m_blocks.push_back(RankWholeSet(rollSet));
    }
    report.m_lines = RollSetLines(strHeader, report.m_blocks, bOpen);
    report.m_strHeader = std::move(strHeader);
    report.m_bOpen = bOpen;
    return report;
}

void ReportRollSet(CScanSink& sink, const SReportOptions& options, std::string strHeader,
                   const CRollSet& rollSet) {
    sink.OnRollSet(MakeRollSetReport(options, std::move(strHeader), rollSet, false));
}

void ReportLoot(CScanSink& sink, SLootRecord record) {
    SLootReport report;
    // "%s - %s": the item first, then the looter; then how the loot window
    // handed it out, if it did.
    report.m_strLine = record.m_strItem + " - " + record.m_strLooter;
    if (IsRollWin(record.m_how)) {
        report.m_strLine += record.m_how == ELootHow::NeedRoll ? " (need roll " : " (greed roll ";
        AppendNumber(report.m_strLine, record.m_nRoll);
        report.m_strLine += ")";
    } else if (record.m_how == ELootHow::Given) {
        report.m_strLine += " (given)";
    }
    report.m_record = std::move(record);
    sink.OnLoot(report);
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
        break;
    }
    return "looted";
}
