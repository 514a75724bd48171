// One message in flight: a pass is out until the message that holds it is
// freed, on whichever thread frees it.
#include "scan/one_in_flight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace {

TEST(OneInFlightTest, ASecondPassComesOnlyOnceTheFirstIsGivenBack) {
    const COneInFlight flight;
    std::optional<CFlightPass> first = flight.TryTake();
    ASSERT_TRUE(first);
    EXPECT_FALSE(flight.TryTake());
    // Moved into a message and freed there: given back once, by the last owner.
    std::optional<CFlightPass> inMessage(std::move(*first));
    first.reset();
    EXPECT_FALSE(flight.TryTake());
    inMessage.reset();
    EXPECT_TRUE(flight.TryTake());
}

// A sender posts numbered messages with their pass into a queue, a receiver
// frees them: never two at once in the queue, and the newest one gets through.
TEST(OneInFlightTest, TwoThreadsNeverHaveTwoMessagesInFlight) {
    struct SMessage {
        int m_nNumber;
        CFlightPass m_pass;
    };
    const COneInFlight flight;
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<SMessage> queue;
    std::atomic<int> nLastShown{-1};
    std::atomic<int> nMostInQueue{0};
    constexpr int kLast = 2000;

    std::thread receiver([&] {
        while (nLastShown != kLast) {
            std::unique_lock lock(mutex);
            posted.wait(lock, [&] { return !queue.empty(); });
            SMessage message = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            nLastShown = message.m_nNumber;
        } // the message, and its pass, freed here
    });
    int nNewest = 0;
    while (nNewest <= kLast) {
        if (std::optional<CFlightPass> pass = flight.TryTake()) {
            const std::lock_guard lock(mutex);
            queue.push_back(SMessage{nNewest, std::move(*pass)});
            nMostInQueue = std::max(nMostInQueue.load(), static_cast<int>(queue.size()));
            posted.notify_one();
            if (nNewest == kLast) {
                break;
            }
        }
        ++nNewest; // a newer one replaces what waits
        if (nNewest > kLast) {
            nNewest = kLast;
        }
    }
    receiver.join();
    EXPECT_EQ(nMostInQueue, 1);
    EXPECT_EQ(nLastShown, kLast);
}

} // namespace
