#include "scan/batch_slots.h"

namespace {

// How often a worker that waits for a slot looks whether the window is gone.
constexpr DWORD kWindowCheckMilliseconds = 100;

} // namespace

CBatchSlot::~CBatchSlot() {
    if (m_pSemaphore) {
        ReleaseSemaphore(m_pSemaphore->Get(), 1, nullptr);
    }
}

CBatchSlots::CBatchSlots()
    : m_pSemaphore(std::make_shared<const CHandle>(
          CreateSemaphoreW(nullptr, kMaxInFlight, kMaxInFlight, nullptr))) {}

CBatchSlot CBatchSlots::Take(HWND hWindow) const {
    for (;;) {
        const DWORD nResult = WaitForSingleObject(m_pSemaphore->Get(), kWindowCheckMilliseconds);
        if (nResult == WAIT_OBJECT_0) {
            return CBatchSlot(m_pSemaphore);
        }
        if (nResult != WAIT_TIMEOUT || !IsWindow(hWindow)) {
            return CBatchSlot();
        }
    }
}
