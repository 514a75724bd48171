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
    EXPECT_EQ(batch.Take(kStart), L"first\r\n");
    EXPECT_TRUE(batch.Empty());

    batch.Add("second");
    batch.Add("third");
    EXPECT_FALSE(batch.Due(kStart + CPaneBatch::kMaxDelay - 1ms));
    EXPECT_TRUE(batch.Due(kStart + CPaneBatch::kMaxDelay));
    EXPECT_EQ(batch.Take(kStart + CPaneBatch::kMaxDelay), L"second\r\nthird\r\n");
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
    EXPECT_EQ(batch.Take(kStart).size(), CPaneBatch::kMaxLines * 3);
}

TEST(PaneBatchTest, KeepsBytesAsUnitsOfTheSameValue) {
    CPaneBatch batch;
    batch.Add(std::string("Zudad\xE1 \0!", 9));
    EXPECT_EQ(batch.Take(kStart), std::wstring(L"Zudad\xE1 \xFFFD!\r\n"));
}

} // namespace
