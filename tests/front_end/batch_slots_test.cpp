// The bound on the pane batches in flight, against a window that is gone: a
// batch whose post fails is freed by its sender and gives its slot back.
#include "resource.h"
#include "scan/batch_slots.h"
#include "scan/window_scan_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

HWND GoneWindow() {
    const HWND hWnd = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    DestroyWindow(hWnd);
    return hWnd;
}

} // namespace

TEST(BatchSlots, ABatchThatCannotBePostedIsFreedAndGivesItsSlotBack) {
    const CBatchSlots slots;
    ASSERT_TRUE(slots);
    const HWND hGone = GoneWindow();
    for (int i = 0; i < 3 * CBatchSlots::kMaxInFlight; ++i) {
        CBatchSlot slot = slots.Take(hGone);
        ASSERT_TRUE(slot) << "no slot free for batch " << i;
        EXPECT_FALSE(
            PostWithPayload(hGone, kMsgPaneBatch,
                            std::make_unique<SPaneBatch>(SPaneBatch{
                                IDC_LOOTED, SPaneLines{.m_text = L"line\r\n"}, std::move(slot)})));
    }
}

TEST(BatchSlots, GivesNoMoreThanTheBoundUntilOneIsFreed) {
    const CBatchSlots slots;
    const HWND hGone = GoneWindow();
    std::vector<CBatchSlot> taken;
    for (int i = 0; i < CBatchSlots::kMaxInFlight; ++i) {
        taken.push_back(slots.Take(hGone));
        ASSERT_TRUE(taken.back()) << "slot " << i;
    }
    // None is free, and with the window gone none will be: the worker's wait ends.
    EXPECT_FALSE(slots.Take(hGone));
    taken.pop_back();
    EXPECT_TRUE(slots.Take(hGone));
}
