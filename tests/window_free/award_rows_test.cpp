// The Awards window's rows: the list's order as awards come and change, the
// rows a change reports, and the order a clicked column gives.
#include "awards_window/award_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// SortBy and AwardBefore take a column by its position, so these numbers must follow if the
// columns are ever put in another order.
constexpr std::size_t kItemColumn = 1;
constexpr std::size_t kRollColumn = 4;

// Fields not set here keep their defaults, so two awards made from the same arguments compare
// equal. The tests rely on that when they compare whole awards.
SAward Award(std::int32_t nId, std::string strItem, std::int32_t nRoll) {
    SAward award;
    award.m_nId = nId;
    award.m_strItem = std::move(strItem);
    award.m_nLow = 0;
    award.m_nHigh = 100;
    award.m_nRoll = nRoll;
    award.m_winners = {"Elyssa"};
    return award;
}

// Reads the rows from top to bottom, so the result shows both which awards are listed and in what
// order.
std::vector<std::int32_t> Ids(const CAwardRows& rows) {
    std::vector<std::int32_t> ids;
    for (std::size_t n = 0; n < rows.Size(); ++n) {
        ids.push_back(rows.Row(n).m_nId);
    }
    return ids;
}

// One change to a list already filled: the sort is set, the earlier awards are applied, then the
// last one, and both the order and the reported span are checked.
struct SApplyCase {
    const char* m_pszName;
    // No column means the order of closing, which in these cases is the order of the ids.
    std::optional<std::size_t> m_sortColumn;
    bool m_bDescending;
    std::vector<SAward> m_before; // applied first, in this order
    SAward m_award;               // then this one
    std::vector<std::int32_t> m_rowsAfter;
    // First and last row altered, both included and counted from 0. A single row n is therefore
    // {n, n}.
    SRowSpan m_changed;
};

// A span covers the old row, the new row and all rows between. Sorted by roll, a new 30 among 20,
// 50 and 70 lands in row 1 and pushes two rows down, giving {1, 3}. Renaming Tunic to Amulet moves
// it from row 2 to row 0, giving {0, 2}.
const SApplyCase kApplyCases[] = {
    {"a new award in the order of closing goes last",
     std::nullopt,
     false,
     {Award(1, "Cloak", 50), Award(2, "Ring", 20)},
     Award(3, "Tunic", 70),
     {1, 2, 3},
     {2, 2}},
    {"a change in the order of closing stays in its row",
     std::nullopt,
     false,
     {Award(1, "Cloak", 50), Award(2, "Ring", 20), Award(3, "Tunic", 70)},
     Award(2, "Ember Ring", 20),
     {1, 2, 3},
     {1, 1}},
    {"a new award sorted by roll goes to its place, the rows below move",
     kRollColumn,
     false,
     {Award(1, "Cloak", 50), Award(2, "Ring", 20), Award(3, "Tunic", 70)},
     Award(4, "Boots", 30),
     {2, 4, 1, 3},
     {1, 3}},
    {"a change that keeps its place by item changes its row only",
     kItemColumn,
     false,
     {Award(1, "Cloak", 50), Award(2, "Ring", 20), Award(3, "Tunic", 70)},
     Award(2, "Robe", 20),
     {1, 2, 3},
     {1, 1}},
    {"a renamed item moves up, the rows between move down",
     kItemColumn,
     false,
     {Award(1, "Cloak", 50), Award(2, "Ring", 20), Award(3, "Tunic", 70)},
     Award(3, "Amulet", 70),
     {3, 1, 2},
     {0, 2}},
    {"a renamed item moves down past its neighbours",
     kItemColumn,
     false,
     {Award(1, "Amulet", 50), Award(2, "Cloak", 20), Award(3, "Ring", 70)},
     Award(1, "Sash", 50),
     {2, 3, 1},
     {0, 2}},
    {"sorted down, the highest roll comes first",
     kRollColumn,
     true,
     {Award(1, "Cloak", 50), Award(2, "Ring", 20)},
     Award(3, "Tunic", 70),
     {3, 1, 2},
     {0, 2}},
    {"equal rolls keep the order of closing",
     kRollColumn,
     false,
     {Award(1, "Cloak", 50), Award(2, "Ring", 50)},
     Award(3, "Tunic", 50),
     {1, 2, 3},
     {2, 2}},
};

// GoogleTest finds this by the type's namespace and prints the case's name on a failure instead of
// the bytes of the struct.
void PrintTo(const SApplyCase& test, std::ostream* pOut) {
    *pOut << test.m_pszName;
}

class AwardRowsApplyTest : public ::testing::TestWithParam<SApplyCase> {};

TEST_P(AwardRowsApplyTest, RowsAndChangedSpan) {
    const SApplyCase& test = GetParam();
    CAwardRows rows;
    // The sort is set while the list is still empty, so each Apply has to find the right place
    // itself and no later sort can mend a wrong one.
    rows.SortBy(test.m_sortColumn, test.m_bDescending);
    for (const SAward& award : test.m_before) {
        rows.Apply(award);
    }
    EXPECT_EQ(rows.Apply(test.m_award), test.m_changed);
    EXPECT_EQ(Ids(rows), test.m_rowsAfter);
    // An ASSERT, because the next line reads through the pointer.
    ASSERT_NE(rows.Find(test.m_award.m_nId), nullptr);
    EXPECT_EQ(*rows.Find(test.m_award.m_nId), test.m_award);
    // RowOf must undo Row for each listed award, also for the rows that merely moved when the last
    // award came in.
    for (std::size_t n = 0; n < rows.Size(); ++n) {
        EXPECT_EQ(rows.RowOf(rows.Row(n).m_nId), n);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AwardRowsApplyTest, ::testing::ValuesIn(kApplyCases), [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so each other
        // character becomes an underscore. Two case names must still differ after that. The cast
        // is needed because isalnum is undefined for a negative char.
        std::string name = info.param.m_pszName;
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

// A long night of new and changed awards in every order: the rows stay those
// of a sort from scratch, and each change reports every row it altered.
TEST(AwardRowsTest, ManyChangesKeepTheOrderOfAFreshSortAndReportEveryAlteredRow) {
    // Six names and nine rolls over hundreds of awards make equal keys common, so the order among
    // equals is tested too.
    const char* const items[] = {"Cloak", "ring", "Tunic", "amulet", "Boots", ""};
    // A fixed seed gives the same sequence on each run, so a failing step can be reached again.
    std::mt19937 random(3);
    for (const std::optional<std::size_t> column :
         {std::optional<std::size_t>(), std::optional<std::size_t>(kItemColumn),
          std::optional<std::size_t>(kRollColumn)}) {
        for (const bool bDescending : {false, true}) {
            CAwardRows rows;
            rows.SortBy(column, bDescending);
            std::vector<SAward> kept;
            for (int nStep = 0; nStep < 400; ++nStep) {
                // The first step has to be a new award, as there is none to change yet and the
                // modulo below would divide by zero. After that about one step in three changes an
                // award already there.
                const bool bNew = kept.empty() || random() % 3 != 0;
                const auto nId = bNew ? static_cast<std::int32_t>(kept.size() + 1)
                                      : static_cast<std::int32_t>(random() % kept.size() + 1);
                const SAward award =
                    Award(nId, items[random() % std::size(items)], static_cast<int>(random() % 9));
                // Copied before Apply, because the rows as they were are needed below to tell
                // which ones it altered.
                const std::vector<SAward> before = [&] {
                    std::vector<SAward> shown;
                    for (std::size_t n = 0; n < rows.Size(); ++n) {
                        shown.push_back(rows.Row(n));
                    }
                    return shown;
                }();
                if (bNew) {
                    kept.push_back(award);
                } else {
                    // Ids are given out from 1 without gaps, so award nId sits at index nId - 1.
                    kept[static_cast<std::size_t>(nId - 1)] = award;
                }
                const SRowSpan changed = rows.Apply(award);

                std::vector<SAward> expected = kept;
                // Swapping the arguments reverses the whole order, equal keys included. Without a
                // column the time column is used and bDescending has no effect, so the order of
                // closing is never turned round.
                std::sort(expected.begin(), expected.end(), [&](const SAward& a, const SAward& b) {
                    const std::size_t nColumn = column.value_or(kAwardTimeColumn);
                    return bDescending && column ? AwardBefore(b, a, nColumn)
                                                 : AwardBefore(a, b, nColumn);
                });
                ASSERT_EQ(rows.Size(), expected.size());
                for (std::size_t n = 0; n < expected.size(); ++n) {
                    ASSERT_EQ(rows.Row(n), expected[n]) << "step " << nStep << ", row " << n;
                    // A row past the old end counts as altered. That is tested first, which also
                    // keeps before[n] within range.
                    const bool bAltered = n >= before.size() || !(before[n] == expected[n]);
                    if (bAltered) {
                        // This asks only that the span covers each altered row; a wider one would
                        // pass. The exact spans are checked by the cases of AwardRowsApplyTest.
                        EXPECT_TRUE(!changed.Empty() && changed.m_nFirst <= n &&
                                    n <= changed.m_nLast)
                            << "step " << nStep << ", row " << n << " altered outside the span";
                    }
                }
            }
        }
    }
}

TEST(AwardRowsTest, ASortAndClearAndTheOrderOfClosingForWhatReadsThemAll) {
    CAwardRows rows;
    for (const SAward& award :
         {Award(1, "Cloak", 50), Award(2, "Ring", 20), Award(3, "Tunic", 70)}) {
        rows.Apply(award);
    }
    // Unlike the cases above, this sorts awards already in the list: rolls 70, 50 and 20 give ids
    // 3, 1, 2.
    rows.SortBy(kRollColumn, true);
    EXPECT_EQ(Ids(rows), (std::vector<std::int32_t>{3, 1, 2}));
    rows.SortBy(kItemColumn, false);
    EXPECT_EQ(Ids(rows), (std::vector<std::int32_t>{1, 2, 3}));
    // The rows now read 2, 1, 3, so the check below can tell the order of closing from the order
    // shown.
    rows.SortBy(kRollColumn, false);
    std::vector<std::int32_t> closing;
    for (const SAward& award : rows.ByClosing()) {
        closing.push_back(award.m_nId);
    }
    EXPECT_EQ(closing, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(rows.RowOf(9), std::nullopt);
    rows.Clear();
    EXPECT_TRUE(rows.Empty());
    // Clear drops the awards themselves and not just their rows, which a filter alone would do.
    EXPECT_EQ(rows.Find(1), nullptr);
}

// Works on its own copy of the award and returns it, so calls can be nested around Award.
SAward OfNight(SAward award, std::int32_t nNight, EAwardStatus status) {
    award.m_nNight = nNight;
    award.m_status = status;
    return award;
}

TEST(AwardRowsTest, TheFilterKeepsRowsForOneNightOrTheAwardsNotLootedYet) {
    const std::vector<SAward> awards = {
        OfNight(Award(1, "Cloak", 50), 1, EAwardStatus::Looted),
        OfNight(Award(2, "Ring", 20), 1, EAwardStatus::NotLooted),
        OfNight(Award(3, "Tunic", 70), 2, EAwardStatus::NotLooted),
        OfNight(Award(4, "Hat", 10), 2, EAwardStatus::Tie),
        OfNight(Award(5, "Boots", 30), 3, EAwardStatus::NotLooted),
    };
    struct SCase {
        const char* m_pszName;
        SRowFilter m_filter;
        std::vector<std::int32_t> m_rows; // sorted by the roll, highest first
    };
    // Both conditions of a filter must hold. Award 4 is a tie and so does not count as not looted
    // yet, which is why the third case lists 3, 5, 2 without it.
    const SCase cases[] = {
        {"every night", {std::nullopt, false}, {3, 1, 5, 2, 4}},
        {"the second night", {2, false}, {3, 4}},
        {"not looted yet", {std::nullopt, true}, {3, 5, 2}},
        {"the first night, not looted yet", {1, true}, {2}},
        {"a night without awards", {7, false}, {}},
    };
    for (const SCase& c : cases) {
        // Setting the filter before or after the awards come must give the same rows: the first
        // way tests Apply, the second FilterBy on a filled list.
        for (const bool bFilterFirst : {true, false}) {
            CAwardRows rows;
            rows.SortBy(kRollColumn, true);
            if (bFilterFirst) {
                rows.FilterBy(c.m_filter);
            }
            for (const SAward& award : awards) {
                rows.Apply(award);
            }
            if (!bFilterFirst) {
                rows.FilterBy(c.m_filter);
            }
            EXPECT_EQ(Ids(rows), c.m_rows) << c.m_pszName << (bFilterFirst ? ", first" : "");
            for (const std::int32_t nId : {1, 2, 3, 4, 5}) {
                const bool bListed =
                    std::find(c.m_rows.begin(), c.m_rows.end(), nId) != c.m_rows.end();
                EXPECT_EQ(rows.RowOf(nId).has_value(), bListed) << c.m_pszName << " " << nId;
            }
            // The last night is 3 under each filter, even one that lists no row, so it comes from
            // all awards kept. The newest listed award does follow the filter, and is 0 when
            // nothing is listed.
            EXPECT_EQ(rows.LastNight(), 3);
            EXPECT_EQ(rows.NewestListed(),
                      c.m_rows.empty() ? 0 : *std::max_element(c.m_rows.begin(), c.m_rows.end()));
            // Award 3 is found for night 2 even while the filter shows only night 1. A night
            // without awards gives null, so a caller has to check before reading.
            EXPECT_EQ(rows.FirstOfNight(2)->m_nId, 3);
            EXPECT_EQ(rows.FirstOfNight(7), nullptr);
        }
    }
}

TEST(AwardRowsTest, AnAwardHandedOutLeavesTheRowsNotLootedYetAndComesBack) {
    CAwardRows rows;
    rows.FilterBy({std::nullopt, true});
    rows.Apply(OfNight(Award(1, "Cloak", 50), 1, EAwardStatus::NotLooted));
    rows.Apply(OfNight(Award(2, "Ring", 20), 1, EAwardStatus::NotLooted));
    rows.Apply(OfNight(Award(3, "Tunic", 70), 1, EAwardStatus::NotLooted));
    // Award 2 leaves row 1 and award 3 moves up into it. The span also takes in row 2, which the
    // shorter list no longer has, so a reader of spans must allow for rows past the new end.
    EXPECT_EQ(rows.Apply(OfNight(Award(2, "Ring", 20), 1, EAwardStatus::Looted)), (SRowSpan{1, 2}));
    EXPECT_EQ(Ids(rows), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(rows.RowOf(2), std::nullopt);
    EXPECT_NE(rows.Find(2), nullptr) << "kept, without a row";
    // The award had no row before and gets none now, so no row is altered and the span is empty.
    EXPECT_TRUE(rows.Apply(OfNight(Award(2, "Ring", 20), 1, EAwardStatus::Looted)).Empty());
    // Award 2 returns to its place by closing, not to the end: it takes row 1 and pushes award 3
    // down to row 2.
    EXPECT_EQ(rows.Apply(OfNight(Award(2, "Ring", 20), 1, EAwardStatus::NotLooted)),
              (SRowSpan{1, 2}));
    EXPECT_EQ(Ids(rows), (std::vector<std::int32_t>{1, 2, 3}));
    rows.FilterBy({});
    EXPECT_EQ(Ids(rows), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST(AwardRowsTest, ARemovedAwardLeavesItsRowAndTheOrder) {
    CAwardRows rows;
    for (const SAward& award : {Award(1, "Cloak", 50), Award(2, "Ring", 20), Award(3, "Tunic", 70),
                                Award(4, "Hat", 10)}) {
        rows.Apply(award);
    }
    rows.SortBy(kRollColumn, true); // 3, 1, 2, 4
    // Award 1 was in row 1 of four, so rows 1 and 2 get new awards and row 3 disappears. The span
    // counts rows of the list as it was before.
    EXPECT_EQ(rows.Remove(1), (SRowSpan{1, 3}));
    EXPECT_EQ(Ids(rows), (std::vector<std::int32_t>{3, 2, 4}));
    EXPECT_EQ(rows.Find(1), nullptr);
    EXPECT_EQ(rows.RowOf(4), 2u);
    // Removing an id that is not there is allowed and alters no row.
    EXPECT_TRUE(rows.Remove(1).Empty()) << "gone already";
    std::vector<std::int32_t> closing;
    for (const SAward& award : rows.ByClosing()) {
        closing.push_back(award.m_nId);
    }
    // The award has left the order of closing as well, not just the sorted rows.
    EXPECT_EQ(closing, (std::vector<std::int32_t>{2, 3, 4}));
    // Read again, it comes back to its place.
    EXPECT_EQ(rows.Apply(Award(1, "Cloak", 50)), (SRowSpan{1, 3}));
    // With roll 50 it belongs between 70 and 20 again, so it gets row 1 back and not the last row.
    EXPECT_EQ(Ids(rows), (std::vector<std::int32_t>{3, 1, 2, 4}));
}

} // namespace
