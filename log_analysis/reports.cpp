// The two report writers: ranked roll blocks for the roll pane and one line per
// loot message for the loot pane.
#include "log_analysis.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

void AppendNumber(std::string& text, std::int32_t value) {
    char digits[16];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    text.append(digits, result.ptr);
}

// "%d) %s rolled %d (%d - %d)."
std::string FormatRollLine(int place, const SRollRecord& roll) {
    std::string line;
    line.reserve(roll.m_strName.size() + 48);
    AppendNumber(line, place);
    line += ") ";
    line += roll.m_strName;
    line += " rolled ";
    AppendNumber(line, roll.m_nResult);
    line += " (";
    AppendNumber(line, roll.m_nLow);
    line += " - ";
    AppendNumber(line, roll.m_nHigh);
    line += ").";
    return line;
}

} // namespace

// Highest result first; among equal results the later roll comes first. This
// is the order that inserting each roll, in log order, ahead of the first
// ranked roll whose result it equals or beats gives, reached in n log n so that
// a long set without a /who separator stays fast.
CRollSet RankRollSet(const CRollSet& rollSet) {
    CRollSet ranked(rollSet.rbegin(), rollSet.rend());
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const SRollRecord& a, const SRollRecord& b) {
                         return a.m_nResult > b.m_nResult;
                     });
    return ranked;
}

void ReportRollSet(CScanHost& owner, std::string strHeader, const CRollSet& rollSet) {
    const CRollSet ranked = RankRollSet(rollSet);
    owner.AppendToPane(kRollPaneId, "\r\n" + strHeader);
    for (std::size_t k = 0; k < ranked.size(); ++k) {
        owner.AppendToPane(kRollPaneId, FormatRollLine(static_cast<int>(k + 1), ranked[k]));
    }
}

void ReportLoot(CScanHost& owner, SLootRecord record) {
    // "%s - %s": the item first, then the looter.
    owner.AppendToPane(kLootPaneId, record.m_strItem + " - " + record.m_strLooter);
}

void CScanHost::OnRollSet(std::string strHeader, const CRollSet& rollSet) {
    ReportRollSet(*this, std::move(strHeader), rollSet);
}

void CScanHost::OnLoot(SLootRecord record) {
    ReportLoot(*this, std::move(record));
}
