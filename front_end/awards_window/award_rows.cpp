#include "awards_window/award_rows.h"

#include <algorithm>

SRowSpan SRowSpan::Joined(const SRowSpan& other) const {
    if (Empty()) {
        return other;
    }
    if (other.Empty()) {
        return *this;
    }
    return {std::min(m_nFirst, other.m_nFirst), std::max(m_nLast, other.m_nLast)};
}

SRowSpan SRowSpan::Clipped(std::size_t nFirst, std::size_t nLast) const {
    return {std::max(m_nFirst, nFirst), std::min(m_nLast, nLast)};
}

std::optional<std::size_t> CAwardRows::RowOf(std::int32_t nId) const {
    const SAward* pAward = Find(nId);
    if (pAward == nullptr) {
        return std::nullopt;
    }
    return PlaceOf(*pAward);
}

void CAwardRows::Clear() {
    m_rows.clear();
    m_list.Clear();
}

bool CAwardRows::Before(const SAward& a, const SAward& b) const {
    return m_bDescending ? AwardBefore(b, a, m_nColumn) : AwardBefore(a, b, m_nColumn);
}

std::size_t CAwardRows::PlaceOf(const SAward& award) const {
    const auto place = std::lower_bound(m_rows.begin(), m_rows.end(), award,
                                        [this](std::int32_t nRowId, const SAward& sought) {
                                            return Before(*Find(nRowId), sought);
                                        });
    return static_cast<std::size_t>(place - m_rows.begin());
}

SRowSpan CAwardRows::Apply(const SAward& award) {
    const SAward* pKept = Find(award.m_nId);
    if (pKept == nullptr) {
        m_list.Apply(award);
        if (Find(award.m_nId) == nullptr) {
            return {}; // no id: the list keeps none
        }
        const std::size_t nRow = PlaceOf(award);
        m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(nRow), award.m_nId);
        return {nRow, m_rows.size() - 1}; // the rows after it moved down one
    }
    // Found while the record is still the old one, which the order sorted.
    const std::size_t nOld = PlaceOf(*pKept);
    m_list.Apply(award);
    const bool bAfterPrevious = nOld == 0 || Before(Row(nOld - 1), award);
    const bool bBeforeNext = nOld + 1 == m_rows.size() || Before(award, Row(nOld + 1));
    if (bAfterPrevious && bBeforeNext) {
        return {nOld, nOld};
    }
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(nOld));
    const std::size_t nNew = PlaceOf(award);
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(nNew), award.m_nId);
    return {std::min(nOld, nNew), std::max(nOld, nNew)};
}

SRowSpan CAwardRows::Remove(std::int32_t nId) {
    const std::optional<std::size_t> row = RowOf(nId);
    if (!row) {
        return {};
    }
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(*row));
    m_list.Remove(nId);
    return {*row, m_rows.size()}; // the rows after it moved up one; the last is gone
}

std::vector<SAward> CAwardRows::ByClosing() const {
    std::vector<SAward> awards;
    awards.reserve(m_rows.size());
    for (const SAward& award : m_list.Awards()) {
        if (award.m_nId != 0) {
            awards.push_back(award);
        }
    }
    return awards;
}

void CAwardRows::SortBy(std::optional<std::size_t> column, bool bDescending) {
    m_nColumn = column.value_or(kAwardTimeColumn);
    m_bDescending = column && bDescending;
    std::sort(m_rows.begin(), m_rows.end(),
              [this](std::int32_t nA, std::int32_t nB) { return Before(*Find(nA), *Find(nB)); });
}
