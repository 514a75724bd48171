// The range model that the range reports render.
#include "night/reports.h"
#include "night/roll_ranges.h"
#include "writers/pane_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "place name result repeat? tie?" for each roll of a block.
std::vector<std::string> Describe(const SRollBlock& block) {
    std::vector<std::string> rolls;
    for (const SRankedRoll& ranked : block.m_rolls) {
        // An empty name leaves two spaces between place and result, and a name's trailing space
        // shows the same way: "Tashen " with 30 reads "1 Tashen  30".
        rolls.push_back(std::to_string(ranked.m_nPlace) + " " + ranked.m_roll.m_strName + " " +
                        std::to_string(ranked.m_roll.m_nResult) +
                        (ranked.m_bRepeat ? " repeat" : "") + (ranked.m_bTie ? " tie" : ""));
    }
    return rolls;
}

TEST(RollRanges, RangesByBothBoundsNamesByExactBytes) {
    // Three spellings differ by case or a trailing space and count as three players; two rolls
    // with an empty name count as one player rolling twice. Tashen's 40 and 50 belong to other
    // ranges, so they are no repeats there.
    const CRollSet set = {
        {"Tashen", 10, 1, 100}, {"tashen", 20, 1, 100},  {"Tashen ", 30, 1, 100},
        {"Tashen", 40, 0, 100}, {"Tashen", 50, 1, 1000}, {"Tashen", 5, 1, 100},
        {"", 7, 1, 100},        {"", 7, 1, 100},
    };
    const CRollSet before = set;
    const std::vector<SRollBlock> blocks = SplitByRange(set, false);
    // Blocks come in the order their ranges first appear in the set: 1 - 100, 0 - 100, 1 - 1000.
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].m_nLow, 1);
    EXPECT_EQ(blocks[0].m_nHigh, 100);
    // The two sevens get no tie mark because 30 is the top result. The later one ranks higher, so
    // the repeat stands above the roll it repeats.
    EXPECT_EQ(Describe(blocks[0]),
              (std::vector<std::string>{"1 Tashen  30", "2 tashen 20", "3 Tashen 10", "4  7 repeat",
                                        "5  7", "6 Tashen 5 repeat"}));
    EXPECT_EQ(blocks[1].m_nLow, 0);
    EXPECT_EQ(Describe(blocks[1]), (std::vector<std::string>{"1 Tashen 40"}));
    EXPECT_EQ(blocks[2].m_nHigh, 1000);
    EXPECT_EQ(Describe(blocks[2]), (std::vector<std::string>{"1 Tashen 50"}));

    // Leaving the repeats out numbers the places anew.
    const std::vector<SRollBlock> firsts = SplitByRange(set, true);
    ASSERT_EQ(firsts.size(), 3u);
    EXPECT_EQ(Describe(firsts[0]),
              (std::vector<std::string>{"1 Tashen  30", "2 tashen 20", "3 Tashen 10", "4  7"}));

    ASSERT_EQ(set.size(), before.size());
    for (std::size_t k = 0; k < set.size(); ++k) {
        EXPECT_EQ(set[k].m_strName, before[k].m_strName) << "the set itself is not changed";
        EXPECT_EQ(set[k].m_nResult, before[k].m_nResult);
    }
}

TEST(RollRanges, EveryBlockKeepsItsFirstRoll) {
    // Every range's first roll is kept, so no block is empty; an empty set
    // gives no block at all.
    EXPECT_TRUE(SplitByRange({}, true).empty());
    // The first roll stays even when the repeat is better: 1 is kept and 2 is dropped.
    const std::vector<SRollBlock> blocks = SplitByRange({{"A", 1, 1, 2}, {"A", 2, 1, 2}}, true);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(Describe(blocks[0]), (std::vector<std::string>{"1 A 1"}));
}

// All rolls of a case share one range, since only a single block is expected and compared.
struct STieCase {
    const char* name;
    CRollSet rolls; // one range
    bool bFirstRollOnly;
    std::vector<std::string> block;
};

TEST(RollRanges, TiesAreTheRollsThatShareTheTopResult) {
    // A top result needs at least two rolls in the block to be a tie. Repeats are left out before
    // ties are counted: A's two fifties tie when both are kept, but the one that remains under
    // first-roll-only stands alone.
    const STieCase cases[] = {
        {"two at the top",
         {{"A", 90, 1, 100}, {"B", 40, 1, 100}, {"C", 90, 1, 100}},
         false,
         {"1 C 90 tie", "2 A 90 tie", "3 B 40"}},
        {"one at the top, two below it",
         {{"A", 90, 1, 100}, {"B", 40, 1, 100}, {"C", 40, 1, 100}},
         false,
         {"1 A 90", "2 C 40", "3 B 40"}},
        {"all three",
         {{"A", 7, 1, 10}, {"B", 7, 1, 10}, {"C", 7, 1, 10}},
         false,
         {"1 C 7 tie", "2 B 7 tie", "3 A 7 tie"}},
        {"a repeat that ties",
         {{"A", 50, 1, 100}, {"A", 50, 1, 100}},
         false,
         {"1 A 50 repeat tie", "2 A 50 tie"}},
        {"the repeat left out: no tie", {{"A", 50, 1, 100}, {"A", 50, 1, 100}}, true, {"1 A 50"}},
    };
    for (const STieCase& c : cases) {
        const std::vector<SRollBlock> blocks = SplitByRange(c.rolls, c.bFirstRollOnly);
        ASSERT_EQ(blocks.size(), 1u) << c.name;
        EXPECT_EQ(Describe(blocks[0]), c.block) << c.name;
    }
    // A whole set, as the plain pane ranks it, marks nothing.
    for (const SRankedRoll& ranked : RankWholeSet(cases[0].rolls).m_rolls) {
        // These are the rolls of the first case, whose two nineties were marked as a tie when
        // split by range, so the missing marks come from the whole-set ranking and not from the
        // data.
        EXPECT_FALSE(ranked.m_bTie || ranked.m_bRepeat);
    }
}

TEST(RollRanges, MarksFollowTheRollLineRepeatFirst) {
    // The second 322 is both a repeat and a tie and ranks first as the later roll, so one line
    // shows the order of both marks.
    const std::vector<SRollBlock> blocks =
        SplitByRange({{"Tashen", 322, 0, 333}, {"Tashen", 322, 0, 333}}, false);
    EXPECT_EQ(RollSetLines({"[T1]", blocks}),
              (std::vector<std::string>{"", "[T1] range 0 - 333",
                                        "1) Tashen rolled 322 (0 - 333). (repeat) (tie)",
                                        "2) Tashen rolled 322 (0 - 333). (tie)"}));
}

} // namespace
