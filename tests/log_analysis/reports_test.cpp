/*
 * Checks the text that roll-set and loot reports leave in the panes of a recording sink. The
 * expected ranking comes from a slow, plain ordered insertion; the small cases hold it against
 * hand-written name orders, and the 2000-roll test then uses it as its only reference. Text from
 * several reports to one sink piles up in call order, which the edge-case tests compare as one
 * string.
 */
#include "log_analysis.h"
#include "recording_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The ranking as players know it: each roll, in log order, goes in ahead of
// the first ranked roll whose result it equals or beats.
CRollSet RankByInsertion(const CRollSet& rolls) {
    // Results 64, 91, 64 grow the set as 64, then 91 64, then 91 64 64 with the newest 64 ahead of
    // the older one, because an equal result ends the walk.
    CRollSet ranked;
    for (const SRollRecord& roll : rolls) {
        auto at = ranked.begin();
        while (at != ranked.end() && roll.m_nResult < at->m_nResult) {
            ++at;
        }
        ranked.insert(at, roll);
    }
    return ranked;
}

// The order list needs one name per roll, since the check indexes it by rank without testing its
// length.
struct SRankCase {
    const char* name;
    CRollSet rolls;
    std::vector<std::string> order; // names, highest first
};

TEST(Reports, RankingHighestFirstLaterTiesFirst) {
    const SRankCase cases[] = {
        {"one roll", {{"A", 5, 1, 100}}, {"A"}},
        {"ties: the later roll above",
         {{"Zudada", 64, 1, 100}, {"Riviro", 91, 1, 100}, {"Dedudi", 64, 1, 100}},
         {"Riviro", "Dedudi", "Zudada"}},
        {"all equal: reverse log order",
         {{"A", 7, 1, 10}, {"B", 7, 1, 10}, {"C", 7, 1, 10}, {"D", 7, 1, 10}},
         {"D", "C", "B", "A"}},
        {"negatives and zero below positives",
         {{"N", -3, -5, 0}, {"Z", 0, 0, 10}, {"P", 1, 1, 2}, {"M", -2147483647 - 1, 0, 0}},
         {"P", "Z", "N", "M"}},
        {"bare numbers across ranges",
         {{"Low", 99, 1, 100}, {"High", 150, 1, 1000}, {"Odd", 120, 200, 100}},
         {"High", "Odd", "Low"}},
        {"same name twice", {{"A", 3, 1, 10}, {"A", 9, 1, 10}}, {"A", "A"}},
    };
    for (const SRankCase& c : cases) {
        CRecordingSink sink;
        const CRollSet before = c.rolls;
        ReportRollSet(sink, sink.m_request.m_reports, "[h]", c.rolls);

        std::string expected = "\r\n[h]\r\n";
        const CRollSet ranked = RankByInsertion(c.rolls);
        for (std::size_t k = 0; k < ranked.size(); ++k) {
            ASSERT_EQ(ranked[k].m_strName, c.order[k]) << c.name;
            // Names alone cannot tell two rolls by the same player apart, so the whole line with
            // result and range is compared too.
            expected += std::to_string(k + 1) + ") " + ranked[k].m_strName + " rolled " +
                        std::to_string(ranked[k].m_nResult) + " (" +
                        std::to_string(ranked[k].m_nLow) + " - " +
                        std::to_string(ranked[k].m_nHigh) + ").\r\n";
        }
        EXPECT_EQ(sink.m_strRollPane, expected) << c.name;
        ASSERT_EQ(c.rolls.size(), before.size());
        for (std::size_t k = 0; k < before.size(); ++k) {
            EXPECT_EQ(c.rolls[k].m_strName, before[k].m_strName)
                << "the set itself is not reordered";
        }
    }
}

TEST(Reports, LargeSetRanksLikeOrderedInsertion) {
    CRollSet rolls;
    for (int i = 0; i < 2000; ++i) {
        std::string name = "R";
        name += std::to_string(i);
        // 7919 leaves 1 when divided by 37, so the results run -5, -4 up to 31 and start over.
        // Each value comes up 54 or 55 times, which makes ties plentiful; R1997, the last roll of
        // 31, ranks first.
        rolls.push_back({name, (i * 7919) % 37 - 5, 1, 100});
    }
    CRecordingSink sink;
    ReportRollSet(sink, sink.m_request.m_reports, "", rolls);
    const CRollSet ranked = RankByInsertion(rolls);
    // The empty line and the header, then the rolls.
    ASSERT_EQ(sink.m_calls.size(), 2 + ranked.size());
    for (std::size_t k = 0; k < ranked.size(); ++k) {
        // The space after the name keeps R1 from matching a line for R10.
        std::string prefix = "append random ";
        prefix += std::to_string(k + 1) + ") " + ranked[k].m_strName + " ";
        ASSERT_EQ(sink.m_calls[k + 2].rfind(prefix, 0), 0u) << sink.m_calls[k + 2];
    }
}

TEST(Reports, BlockFormatEdges) {
    CRecordingSink sink;
    ReportRollSet(sink, sink.m_request.m_reports, "",
                  {{"A", 1, 1, 2}});                          // an empty header still gets its line
    ReportRollSet(sink, sink.m_request.m_reports, "[h]", {}); // no rolls: just the two lines
    EXPECT_EQ(sink.m_strRollPane, "\r\n\r\n1) A rolled 1 (1 - 2).\r\n\r\n[h]\r\n");
}

// An empty item or looter still leaves the separator in the line.
TEST(Reports, LootLineItemFirst) {
    CRecordingSink sink;
    ReportLoot(sink, {"Zudada", "Bone Chips"});
    ReportLoot(sink, {"You", "Bone Chips"});
    ReportLoot(sink, {"", "Cap"});
    ReportLoot(sink, {"Riviro", ""});
    EXPECT_EQ(sink.m_strLootPane,
              "Bone Chips - Zudada\r\nBone Chips - You\r\nCap - \r\n - Riviro\r\n");
    EXPECT_TRUE(sink.m_strRollPane.empty());
}

} // namespace
