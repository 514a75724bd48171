// When the worker hands a pane's gathered lines to the window, and what a
// hand-over carries: the pane's text and the reports behind it.
#include "night/roll_ranges.h"
#include "scan/pane_batch.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
// Due and Take are given the time, so the tests step through the delay without sleeping.
const CPaneBatch::CClock::time_point kStart{std::chrono::hours(1)};

TEST(PaneBatchTest, TheFirstLineGoesAtOnceThenLinesWaitForTheDelay) {
    CPaneBatch batch;
    EXPECT_FALSE(batch.Due(kStart)) << "nothing to hand over";
    batch.AddText("first\r\n");
    EXPECT_TRUE(batch.Due(kStart));
    // Take also notes the time: the delay for the next lines runs from here.
    EXPECT_EQ(batch.Take(kStart).m_text, L"first\r\n");
    EXPECT_TRUE(batch.Empty());

    batch.AddText("second\r\n");
    batch.AddText("third\r\n");
    // One millisecond short of the delay is too early; the exact delay is enough.
    EXPECT_FALSE(batch.Due(kStart + CPaneBatch::kMaxDelay - 1ms));
    EXPECT_TRUE(batch.Due(kStart + CPaneBatch::kMaxDelay));
    EXPECT_EQ(batch.Take(kStart + CPaneBatch::kMaxDelay).m_text, L"second\r\nthird\r\n");
}

TEST(PaneBatchTest, EachReportTravelsWithItsText) {
    CPaneBatch rolls;
    const SRollSetReport report{"[T]", {RankWholeSet({{"Riviro", 91, 1, 100}})}};
    rolls.Add("\r\n[T]\r\n1) Riviro rolled 91 (1 - 100).\r\n", report);
    const SPaneLines rollLines = rolls.Take(kStart);
    EXPECT_EQ(rollLines.m_text, L"\r\n[T]\r\n1) Riviro rolled 91 (1 - 100).\r\n");
    ASSERT_EQ(rollLines.m_rollSets.size(), 1u);
    EXPECT_EQ(rollLines.m_rollSets[0].m_strHeader, "[T]");
    EXPECT_TRUE(rollLines.m_loot.empty());

    CPaneBatch loot;
    loot.Add("Cap - You\r\n", SLootRecord{"You", "Cap"});
    const SPaneLines lootLines = loot.Take(kStart);
    ASSERT_EQ(lootLines.m_loot.size(), 1u);
    EXPECT_EQ(lootLines.m_loot[0].m_strItem, "Cap");
    EXPECT_TRUE(rolls.Empty() && loot.Empty());
}

// The line count alone makes a batch due, even with no time passed since the last Take.
TEST(PaneBatchTest, AFullBatchIsDueWithoutWaiting) {
    CPaneBatch batch;
    batch.AddText("opening line\r\n");
    // Takes the opening line away first, as a first line is due at once and would hide the effect
    // of the count.
    batch.Take(kStart);
    // Starts at 1, so it adds one line fewer than kMaxLines and the next line fills the batch.
    for (std::size_t i = 1; i < CPaneBatch::kMaxLines; ++i) {
        batch.AddText("x\r\n");
    }
    EXPECT_FALSE(batch.Due(kStart));
    batch.AddText("x\r\n");
    EXPECT_TRUE(batch.Due(kStart));
    // Three characters a line: no line is lost, and the opening one is not handed over twice.
    EXPECT_EQ(batch.Take(kStart).m_text.size(), CPaneBatch::kMaxLines * 3);
}

TEST(PaneBatchTest, KeepsBytesAsUnitsOfTheSameValue) {
    CPaneBatch batch;
    // The length is given because the text holds a NUL, where a plain literal would end. The NUL
    // comes out as U+FFFD, while 0xE1 keeps its value.
    batch.AddText(std::string("Zudad\xE1 \0!\r\n", 11));
    EXPECT_EQ(batch.Take(kStart).m_text, std::wstring(L"Zudad\xE1 \xFFFD!\r\n"));
    // Taking empties the batch, and a Take with nothing gathered gives empty text.
    EXPECT_TRUE(batch.Take(kStart).m_text.empty());
}

} // namespace
