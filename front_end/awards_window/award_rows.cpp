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

const SAward* CAwardRows::Find(std::int32_t nId) const {
    const auto place = m_byId.find(nId);
    return place == m_byId.end() ? nullptr : &place->second;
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
    m_byId.clear();
}

bool CAwardRows::Before(const SAward& a, const SAward& b) const {
    return m_bDescending ? AwardBefore(b, a, m_nColumn) : AwardBefore(a, b, m_nColumn);
}

std::size_t CAwardRows::PlaceOf(const SAward& award) const {
    const auto place = std::lower_bound(
        m_rows.begin(), m_rows.end(), &award,
        [this](const SAward* pRow, const SAward* pAward) { return Before(*pRow, *pAward); });
    return static_cast<std::size_t>(place - m_rows.begin());
}

SRowSpan CAwardRows::Apply(const SAward& award) {
    const auto [place, bNew] = m_byId.try_emplace(award.m_nId, award);
    SAward& kept = place->second;
    if (bNew) {
        const std::size_t nRow = PlaceOf(kept);
        m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(nRow), &kept);
        return {nRow, m_rows.size() - 1}; // the rows after it moved down one
    }
    // Found while the record is still the old one, which the order sorted.
    const std::size_t nOld = PlaceOf(kept);
    kept = award;
    const bool bAfterPrevious = nOld == 0 || Before(*m_rows[nOld - 1], kept);
    const bool bBeforeNext = nOld + 1 == m_rows.size() || Before(kept, *m_rows[nOld + 1]);
    if (bAfterPrevious && bBeforeNext) {
        return {nOld, nOld};
    }
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(nOld));
    const std::size_t nNew = PlaceOf(kept);
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(nNew), &kept);
    return {std::min(nOld, nNew), std::max(nOld, nNew)};
}

void CAwardRows::SortBy(std::optional<std::size_t> column, bool bDescending) {
    m_nColumn = column.value_or(kAwardTimeColumn);
    m_bDescending = column && bDescending;
    std::sort(m_rows.begin(), m_rows.end(),
              [this](const SAward* pA, const SAward* pB) { return Before(*pA, *pB); });
}

std::vector<SAward> CAwardRows::ByClosing() const {
    std::vector<const SAward*> rows = m_rows;
    std::sort(rows.begin(), rows.end(),
              [](const SAward* pA, const SAward* pB) { return pA->m_nId < pB->m_nId; });
    std::vector<SAward> awards;
    awards.reserve(rows.size());
    for (const SAward* pAward : rows) {
        awards.push_back(*pAward);
    }
    return awards;
}
