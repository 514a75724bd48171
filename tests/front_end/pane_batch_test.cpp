// When the worker hands a pane's gathered lines to the window.
#include "pane_batch.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
const CPaneBatch::CClock::time_point kStart{std::chrono::hours(1)};

TEST(PaneBatchTest, TheFirstLineGoesAtOnceThenLinesWaitForTheDelay) {
    CPaneBatch batch;
    EXPECT_FALSE(batch.Due(kStart)) << "nothing to hand over";
    batch.Add("first");
    EXPECT_TRUE(batch.Due(kStart));
    EXPECT_EQ(batch.Take(kStart).m_text, L"first\r\n");
    EXPECT_TRUE(batch.Empty());

    batch.Add("second");
    batch.Add("third");
    EXPECT_FALSE(batch.Due(kStart + CPaneBatch::kMaxDelay - 1ms));
    EXPECT_TRUE(batch.Due(kStart + CPaneBatch::kMaxDelay));
    EXPECT_EQ(batch.Take(kStart + CPaneBatch::kMaxDelay).m_text, L"second\r\nthird\r\n");
}

TEST(PaneBatchTest, RowsAfterTheLastHandOverStillGo) {
    CPaneBatch batch;
    batch.Add("last line");
    batch.Take(kStart);
    batch.AddRows("roll,[T],1,Riviro,91,1,100,,,,,,\r\n");
    EXPECT_FALSE(batch.Empty()) << "the window's last hand-over takes them";
    EXPECT_EQ(batch.Take(kStart).m_strRows, "roll,[T],1,Riviro,91,1,100,,,,,,\r\n");
    EXPECT_TRUE(batch.Empty());
}

TEST(PaneBatchTest, AFullBatchIsDueWithoutWaiting) {
    CPaneBatch batch;
    batch.Add("opening line");
    batch.Take(kStart);
    for (std::size_t i = 1; i < CPaneBatch::kMaxLines; ++i) {
        batch.Add("x");
    }
    EXPECT_FALSE(batch.Due(kStart));
    batch.Add("x");
    EXPECT_TRUE(batch.Due(kStart));
    EXPECT_EQ(batch.Take(kStart).m_text.size(), CPaneBatch::kMaxLines * 3);
}

TEST(PaneBatchTest, KeepsBytesAsUnitsOfTheSameValueAndAsTheyAreToSave) {
    CPaneBatch batch;
    const std::string line("Zudad\xE1 \0!", 9);
    batch.Add(line);
    const std::string row("loot,,,,,,,,Zudad\xC3\xA1 \0!,You,,,\r\n", 31);
    batch.AddRows(row);
    const SPaneLines lines = batch.Take(kStart);
    EXPECT_EQ(lines.m_text, std::wstring(L"Zudad\xE1 \xFFFD!\r\n"));
    EXPECT_EQ(lines.m_strBytes, line + "\r\n");
    EXPECT_EQ(lines.m_strRows, row);
    const SPaneLines next = batch.Take(kStart);
    EXPECT_TRUE(next.m_text.empty() && next.m_strBytes.empty() && next.m_strRows.empty());
}

} // namespace
