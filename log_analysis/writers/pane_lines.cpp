#include "pane_lines.h"

#include <charconv>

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

// " (open, N s left)" while the set counts down, " (open)" while it is open
// otherwise, else nothing.
std::string OpenMark(const SRollSetReport& report) {
    std::string mark;
    if (report.m_nClosesIn) {
        mark = " (open, ";
        AppendNumber(mark, *report.m_nClosesIn);
        mark += " s left)";
    } else if (report.m_bOpen) {
        mark = " (open)";
    }
    return mark;
}

} // namespace

std::string RankedRollLine(const SRankedRoll& ranked) {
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

std::string RollBlockHeading(const SRollSetReport& report, const SRollBlock& block) {
    return Heading(report.m_strHeader, block) + OpenMark(report);
}

std::vector<std::string> RollSetLines(const SRollSetReport& report, ECountdownLine countdown) {
    const bool bOwnLine = countdown == ECountdownLine::kOwnLine && report.m_nClosesIn;
    std::vector<std::string> lines;
    for (const SRollBlock& block : report.m_blocks) {
        lines.emplace_back();
        if (bOwnLine) {
            lines.push_back(Heading(report.m_strHeader, block));
            lines.push_back(OpenMark(report).substr(1)); // without the space before it
        } else {
            lines.push_back(RollBlockHeading(report, block));
        }
        for (const SRankedRoll& ranked : block.m_rolls) {
            lines.push_back(RankedRollLine(ranked));
        }
    }
    return lines;
}

std::string LootLine(const SLootRecord& record) {
    // "%s - %s": the item first, then the looter; then how the loot window
    // handed it out, if it did.
    std::string line = record.m_strItem + " - " + record.m_strLooter;
    if (IsRollWin(record.m_how)) {
        line += record.m_how == ELootHow::NeedRoll ? " (need roll " : " (greed roll ";
        AppendNumber(line, record.m_nRoll);
        line += ")";
    } else if (record.m_how == ELootHow::Given) {
        line += " (given)";
    }
    return line;
}
