// The limit on the pane batches that the worker has posted and the window has
// not yet freed: a semaphore of kMaxInFlight slots. The worker takes a slot
// before it posts a batch and the batch gives it back when it is freed,
// whoever frees it, so that a huge log's scan holds at most kMaxInFlight
// batches however far the window falls behind. One: with more, a worker that
// gathers lines faster than a pane takes them keeps the window's queue full of
// posted messages, which come before input and paint, and a modal box shows
// only once the queue is empty.
#pragma once

#include "win/handle.h"

#include <memory>
#include <utility>

#include <windows.h>

// One taken slot, given back when it is destroyed; empty when none was taken.
class CBatchSlot {
public:
    CBatchSlot() = default;
    explicit CBatchSlot(std::shared_ptr<const CHandle> pSemaphore)
        : m_pSemaphore(std::move(pSemaphore)) {}
    ~CBatchSlot();
    CBatchSlot(CBatchSlot&&) noexcept = default;
    // Moving into a held slot would lose it.
    CBatchSlot& operator=(CBatchSlot&&) = delete;
    CBatchSlot(const CBatchSlot&) = delete;
    CBatchSlot& operator=(const CBatchSlot&) = delete;

    explicit operator bool() const { return m_pSemaphore != nullptr; }

private:
    std::shared_ptr<const CHandle> m_pSemaphore;
};

class CBatchSlots {
public:
    static constexpr LONG kMaxInFlight = 1;

    CBatchSlots();
    // False when the semaphore could not be made.
    explicit operator bool() const { return static_cast<bool>(*m_pSemaphore); }

    // Waits for a free slot as long as hWindow exists; an empty slot once it
    // has gone, as no batch will be freed any more.
    CBatchSlot Take(HWND hWindow) const;

private:
    // Shared with the slots, which may outlive this owner inside a message.
    std::shared_ptr<const CHandle> m_pSemaphore;
};
