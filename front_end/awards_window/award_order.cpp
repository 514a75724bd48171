/*
 * Decides which of two awards comes first for a given column. CompareBy picks the field and
 * compares it by its kind, and AwardBefore settles equal values by id, so that two different
 * awards never compare as equal.
 */
#include "awards_window/award_order.h"

#include "writers/award_cells.h"

#include <algorithm>
#include <compare>
#include <string_view>
#include <tuple>

namespace {

// Folds only A to Z, whatever the locale; other bytes compare as they are. A text that begins
// another sorts before it.
std::weak_ordering CompareWithoutCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(),
        [&](char x, char y) { return lower(x) <=> lower(y); });
}

// No runner-up sorts below every roll.
std::int64_t RunnerUpRoll(const SAward& award) {
    return award.m_runnerUp ? award.m_runnerUp->m_nRoll : -1;
}

std::weak_ordering CompareBy(const SAward& a, const SAward& b, std::size_t nColumn) {
    switch (nColumn) {
    case kAwardItem:
        return CompareWithoutCase(a.m_strItem, b.m_strItem);
    case kAwardRange:
        // The upper bound counts first: 50-100 comes before 1-200, and 1-100 before 50-100.
        return std::tie(a.m_nHigh, a.m_nLow) <=> std::tie(b.m_nHigh, b.m_nLow);
    case kAwardWinner:
        return CompareWithoutCase(JoinedWinners(a), JoinedWinners(b));
    case kAwardRoll:
        return a.m_nRoll <=> b.m_nRoll;
    case kAwardRunnerUp:
        return RunnerUpRoll(a) <=> RunnerUpRoll(b);
    case kAwardLootedBy:
        return CompareWithoutCase(a.m_strLootedBy, b.m_strLootedBy);
    case kAwardDeclared:
        return CompareWithoutCase(a.m_strDeclared, b.m_strDeclared);
    case kAwardStatus:
        return a.m_status <=> b.m_status;
    case kAwardWinsTonight:
        return a.m_nWinsTonight <=> b.m_nWinsTonight;
    default: // the time: the sets' order of closing
        return std::weak_ordering::equivalent;
    }
}

} // namespace

bool AwardBefore(const SAward& a, const SAward& b, std::size_t nColumn) {
    const std::weak_ordering order = CompareBy(a, b, nColumn);
    // CAwardRows finds a row by binary search, which needs this tie-break to land on one exact
    // award.
    return order != 0 ? order < 0 : a.m_nId < b.m_nId;
}
