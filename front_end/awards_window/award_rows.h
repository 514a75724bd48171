// The Awards window's rows: the last record of each award, in the order the
// list shows them (the order the sets closed, or sorted by a column, up or
// down), so that the list asks for a row and has it at once. A new or
// changed award finds its place by a binary search and says which rows it
// changed, so that a night of many thousand awards takes a change without a
// pass over the list. Without windows.h: the window only shows it.
#pragma once

#include "awards_window/award_order.h"
#include "night/award_list.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Rows m_nFirst to m_nLast, both included; none when empty.
struct SRowSpan {
    std::size_t m_nFirst = 1;
    std::size_t m_nLast = 0;

    bool Empty() const { return m_nFirst > m_nLast; }
    // The span from the first of either to the last of either.
    SRowSpan Joined(const SRowSpan& other) const;
    // The rows of the span from nFirst to nLast.
    SRowSpan Clipped(std::size_t nFirst, std::size_t nLast) const;
    bool operator==(const SRowSpan&) const = default;
};

// Which awards have rows: those of one night, or of every night; and only
// those whose item is still to be handed out, or all.
struct SRowFilter {
    std::optional<std::int32_t> m_nNight;
    bool m_bNotLootedOnly = false;

    bool Passes(const SAward& award) const;
    bool operator==(const SRowFilter&) const = default;
};

class CAwardRows {
public:
    std::size_t Size() const { return m_rows.size(); }
    bool Empty() const { return m_rows.empty(); }
    const SAward& Row(std::size_t nRow) const { return *m_list.Find(m_rows[nRow]); }
    const SAward* Find(std::int32_t nId) const { return m_list.Find(nId); }
    // The row of award nId, found by its place in the order; none for an
    // award the filter leaves out.
    std::optional<std::size_t> RowOf(std::int32_t nId) const;

    void Clear();
    // The award's last record: a new row, or the row of its id changed (and
    // moved, when the order says so; gone or back, when the filter says so).
    // Returns the rows that show something else now; none for an award
    // without an id.
    SRowSpan Apply(SAward award);
    // The row of award nId goes; returns the rows that show something else
    // now (it and those after it), none when it had no row.
    SRowSpan Remove(std::int32_t nId);
    // Sorted by the column (AwardBefore), up or down; none: the order the sets
    // closed.
    void SortBy(std::optional<std::size_t> column, bool bDescending);

    // The awards with rows now, as the filter says.
    void FilterBy(const SRowFilter& filter);
    const SRowFilter& Filter() const { return m_filter; }
    // The nights of the awards kept, from 1 to the last.
    std::int32_t LastNight() const { return m_nLastNight; }
    // The award with a row whose set closed last; 0 for none.
    std::int32_t NewestListed() const;
    // The first award kept of night nNight; null for none.
    const SAward* FirstOfNight(std::int32_t nNight) const;

    // The awards with rows in the order the sets closed, for what reads them
    // all.
    std::vector<SAward> ByClosing() const;

private:
    bool Before(const SAward& a, const SAward& b) const;
    std::size_t PlaceOf(const SAward& award) const;

    CAwardList m_list;                // each award's last record, by id
    std::vector<std::int32_t> m_rows; // the ids of the awards with rows, in the list's order
    std::vector<bool> m_hasRow;       // by id - 1: whether it has a row
    SRowFilter m_filter;
    std::int32_t m_nLastNight = 0;
    std::vector<std::int32_t> m_firstOfNight; // by night - 1: its first award's id, 0 for none
    std::size_t m_nColumn = kAwardTimeColumn;
    bool m_bDescending = false;
};
