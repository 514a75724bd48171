// When the worker hands a pane's gathered lines to the window.
#include "pane_batch.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
const CPaneBatch::CClock::time_point kStart{std::chrono::hours(1)};

TEST(PaneBatchTest, TheFirstLineGoesAtOnceThenLinesWaitForTheDelay) {
    CPaneBatch batch;
    EXPECT_FALSE(batch.Due(kStart)) << "nothing to hand over";
    batch.AddText("first\r\n");
    EXPECT_TRUE(batch.Due(kStart));
    EXPECT_EQ(batch.Take(kStart).m_text, L"first\r\n");
    EXPECT_TRUE(batch.Empty());

    batch.AddText("second\r\n");
    batch.AddText("third\r\n");
    EXPECT_FALSE(batch.Due(kStart + CPaneBatch::kMaxDelay - 1ms));
    EXPECT_TRUE(batch.Due(kStart + CPaneBatch::kMaxDelay));
    EXPECT_EQ(batch.Take(kStart + CPaneBatch::kMaxDelay).m_text, L"second\r\nthird\r\n");
}

TEST(PaneBatchTest, AFullBatchIsDueWithoutWaiting) {
    CPaneBatch batch;
    batch.AddText("opening line\r\n");
    batch.Take(kStart);
    for (std::size_t i = 1; i < CPaneBatch::kMaxLines; ++i) {
        batch.AddText("x\r\n");
    }
    EXPECT_FALSE(batch.Due(kStart));
    batch.AddText("x\r\n");
    EXPECT_TRUE(batch.Due(kStart));
    EXPECT_EQ(batch.Take(kStart).m_text.size(), CPaneBatch::kMaxLines * 3);
}

TEST(PaneBatchTest, KeepsBytesAsUnitsOfTheSameValueAndTheReportsToSave) {
    CPaneBatch batch;
    const std::string line("Zudad\xE1 \0!\r\n", 11);
    const SLootRecord record{"Zudad\xE1", "Rusty Dagger"};
    batch.Add(line, record);
    const SPaneLines lines = batch.Take(kStart);
    EXPECT_EQ(lines.m_text, std::wstring(L"Zudad\xE1 \xFFFD!\r\n"));
    ASSERT_EQ(lines.m_loot.size(), 1U);
    EXPECT_EQ(lines.m_loot[0].m_strLooter, record.m_strLooter);
    EXPECT_EQ(lines.m_loot[0].m_strItem, record.m_strItem);
    const SPaneLines next = batch.Take(kStart);
    EXPECT_TRUE(next.m_text.empty() && next.m_loot.empty() && next.m_rollSets.empty());
}

} // namespace
