// The two report writers: ranked roll blocks for the roll pane and one line per
// loot message for the loot pane.
#include "reports.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <utility>

namespace {

void AppendNumber(std::string& text, std::int32_t value) {
    char digits[16];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    text.append(digits, result.ptr);
}

} // namespace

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

// Sorting the reversed positions stably by result gives the order that
// inserting each roll, in log order, ahead of the first ranked roll whose
// result it equals or beats gives, reached in n log n so that a long set
// without a /who separator stays fast.
std::vector<std::size_t> RankedOrder(const CRollSet& rollSet) {
    std::vector<std::size_t> order(rollSet.size());
    std::iota(order.rbegin(), order.rend(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&rollSet](std::size_t a, std::size_t b) {
        return rollSet[a].m_nResult > rollSet[b].m_nResult;
    });
    return order;
}

void ReportRollSet(CScanHost& owner, std::string strHeader, const CRollSet& rollSet) {
    const std::vector<std::size_t> order = RankedOrder(rollSet);
    owner.AppendToPane(kRollPaneId, "\r\n" + strHeader);
    for (std::size_t k = 0; k < order.size(); ++k) {
        owner.AppendToPane(kRollPaneId, FormatRollLine(static_cast<int>(k + 1), rollSet[order[k]]));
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
