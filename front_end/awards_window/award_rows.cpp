/*
 * Keeps the ids of the listed awards sorted, beside the list that holds their records and a flag
 * per id for having a row. Apply and Remove change one award and return the span of rows to
 * redraw, while FilterBy and SortBy put the whole order right again. The searches rely on each
 * listed id having a record whose values are those it was sorted by, so ids and records must
 * change in step.
 */
#include "awards_window/award_rows.h"

#include <algorithm>

// An empty span must not reach the min and max: {5, 7} joined with the default {1, 0} would become
// {1, 7}.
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
    // Spans that do not meet come out empty: {2, 3} clipped to 5 and 9 gives {5, 3}.
    return {std::max(m_nFirst, nFirst), std::min(m_nLast, nLast)};
}

bool SRowFilter::Passes(const SAward& award) const {
    return (!m_nNight || award.m_nNight == *m_nNight) &&
           (!m_bNotLootedOnly || award.m_status == EAwardStatus::NotLooted);
}

std::optional<std::size_t> CAwardRows::RowOf(std::int32_t nId) const {
    const SAward* pAward = Find(nId);
    if (pAward == nullptr || !m_hasRow[static_cast<std::size_t>(nId) - 1]) {
        return std::nullopt;
    }
    return PlaceOf(*pAward);
}

// The sort column, its direction and the filter stay as they were for the awards that come next.
void CAwardRows::Clear() {
    m_rows.clear();
    m_list.Clear();
    m_hasRow.clear();
    m_nLastNight = 0;
    m_firstOfNight.clear();
}

bool CAwardRows::Before(const SAward& a, const SAward& b) const {
    // Down swaps the arguments instead of negating the result, since a negated test would place an
    // award before itself, which sorting does not allow. Equal values therefore run from the
    // highest id to the lowest.
    return m_bDescending ? AwardBefore(b, a, m_nColumn) : AwardBefore(a, b, m_nColumn);
}

std::size_t CAwardRows::PlaceOf(const SAward& award) const {
    // A scan's new award mostly goes last: found without a search.
    if (m_rows.empty() || Before(*Find(m_rows.back()), award)) {
        return m_rows.size();
    }
    // Finds the first row that does not come before the award: its own row if it is listed,
    // otherwise the place to insert it.
    const auto place = std::lower_bound(m_rows.begin(), m_rows.end(), award,
                                        [this](std::int32_t nRowId, const SAward& sought) {
                                            return Before(*Find(nRowId), sought);
                                        });
    return static_cast<std::size_t>(place - m_rows.begin());
}

SRowSpan CAwardRows::Apply(SAward award) {
    const std::int32_t nId = award.m_nId;
    if (nId < 1) {
        return {}; // no id: the list keeps none
    }
    const auto index = static_cast<std::size_t>(nId) - 1;
    if (index >= m_hasRow.size()) {
        m_hasRow.resize(index + 1, false);
    }
    m_nLastNight = std::max(m_nLastNight, award.m_nNight);
    if (award.m_nNight > 0) {
        const auto nNight = static_cast<std::size_t>(award.m_nNight);
        if (m_firstOfNight.size() < nNight) {
            m_firstOfNight.resize(nNight, 0);
        }
        std::int32_t& nFirst = m_firstOfNight[nNight - 1];
        // The lowest id wins, whatever order the records arrive in; 0 marks a night that has had
        // no award yet.
        nFirst = nFirst == 0 ? nId : std::min(nFirst, nId);
    }
    const bool bPasses = m_filter.Passes(award);
    bool bHadRow = false;
    std::size_t nOld = 0;
    if (const SAward* pKept = Find(nId); pKept != nullptr && m_hasRow[index]) {
        bHadRow = true;
        nOld = PlaceOf(*pKept); // while the record is the one the order sorted
        // Comparing with the two neighbours is enough to tell whether the row may stay. Sorted by
        // roll, a change from 50 to 60 between rows of 40 and 70 redraws that row alone.
        const bool bAfterPrevious = nOld == 0 || Before(Row(nOld - 1), award);
        const bool bBeforeNext = nOld + 1 == m_rows.size() || Before(award, Row(nOld + 1));
        if (bPasses && bAfterPrevious && bBeforeNext) {
            m_list.Apply(std::move(award));
            return {nOld, nOld};
        }
        // It moves, or the filter leaves it out now.
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(nOld));
        m_hasRow[index] = false;
    }
    // The new record goes in only after the old id has left m_rows; otherwise the search below
    // could meet a row that is out of order.
    m_list.Apply(std::move(award));
    if (!bPasses) {
        // The span reaches one past the rows that remain: with row 2 of five gone it is {2, 4},
        // and row 4 no longer exists.
        return bHadRow ? SRowSpan{nOld, m_rows.size()} : SRowSpan{};
    }
    // Read back from the list, because award has been moved from.
    const std::size_t nNew = PlaceOf(*Find(nId));
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(nNew), nId);
    m_hasRow[index] = true;
    if (!bHadRow) {
        return {nNew, m_rows.size() - 1}; // the rows after it moved down one
    }
    // One id left and one came in, so only the rows between the two places shifted.
    return {std::min(nOld, nNew), std::max(nOld, nNew)};
}

SRowSpan CAwardRows::Remove(std::int32_t nId) {
    // Looked up before the record goes, as the search compares by it.
    const std::optional<std::size_t> row = RowOf(nId);
    m_list.Remove(nId);
    if (!row) {
        return {};
    }
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(*row));
    m_hasRow[static_cast<std::size_t>(nId) - 1] = false;
    return {*row, m_rows.size()}; // the rows after it moved up one; the last is gone
}

void CAwardRows::FilterBy(const SRowFilter& filter) {
    m_filter = filter;
    m_rows.clear();
    for (const SAward& award : m_list.Awards()) {
        // Records with id 0 are passed over, as they have no place in m_hasRow. For the others
        // Apply has already made m_hasRow long enough.
        const bool bPasses = award.m_nId != 0 && m_filter.Passes(award);
        if (award.m_nId != 0) {
            m_hasRow[static_cast<std::size_t>(award.m_nId) - 1] = bPasses;
        }
        if (bPasses) {
            m_rows.push_back(award.m_nId);
        }
    }
    std::stable_sort(m_rows.begin(), m_rows.end(), [this](std::int32_t nA, std::int32_t nB) {
        return Before(*Find(nA), *Find(nB));
    });
}

std::int32_t CAwardRows::NewestListed() const {
    // From the end: the newest awards are those most likely listed.
    for (std::size_t k = m_hasRow.size(); k > 0; --k) {
        if (m_hasRow[k - 1]) {
            // The index is id - 1, so k is itself the id: flags of yes, no, yes, no give 3.
            return static_cast<std::int32_t>(k);
        }
    }
    return 0;
}

const SAward* CAwardRows::FirstOfNight(std::int32_t nNight) const {
    if (nNight < 1 || static_cast<std::size_t>(nNight) > m_firstOfNight.size()) {
        return nullptr;
    }
    const std::int32_t nFirst = m_firstOfNight[static_cast<std::size_t>(nNight) - 1];
    return nFirst == 0 ? nullptr : Find(nFirst);
}

std::vector<SAward> CAwardRows::ByClosing() const {
    std::vector<SAward> awards;
    awards.reserve(m_rows.size());
    // Walks the list and not m_rows, so the column sorted by has no effect.
    for (const SAward& award : m_list.Awards()) {
        if (award.m_nId != 0 && m_hasRow[static_cast<std::size_t>(award.m_nId) - 1]) {
            awards.push_back(award);
        }
    }
    return awards;
}

void CAwardRows::SortBy(std::optional<std::size_t> column, bool bDescending) {
    m_nColumn = column.value_or(kAwardTimeColumn);
    // Without a column the order is always up, whatever bDescending says. Both members are set
    // before the sort, which reads them through Before.
    m_bDescending = column && bDescending;
    std::sort(m_rows.begin(), m_rows.end(),
              [this](std::int32_t nA, std::int32_t nB) { return Before(*Find(nA), *Find(nB)); });
}
