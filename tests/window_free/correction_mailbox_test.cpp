// What passes between the window and its scan's worker besides the posts: the
// user's corrections through the mailbox, tagged with their scan, and the
// scan's award book handed over at its end. Driven from two threads, as the
// window and its worker do (and under ThreadSanitizer in its preset).
#include "night/award_book.h"
#include "scan/correction_mailbox.h"
#include "temp_file.h"
#include "timed_night.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(CorrectionMailboxTest, OnlyTheOpenScansCorrectionsAreTakenAndOnlyByItsScan) {
    CCorrectionMailbox mailbox;
    mailbox.Open(1);
    mailbox.Post(1, {3, "Cloak of Flames"});
    mailbox.Post(1, {4, "Ember Ring"});
    EXPECT_EQ(mailbox.Take(2), std::vector<SItemCorrection>{}); // another scan's worker
    EXPECT_EQ(mailbox.Take(1),
              (std::vector<SItemCorrection>{{3, "Cloak of Flames"}, {4, "Ember Ring"}}));
    EXPECT_EQ(mailbox.Take(1), std::vector<SItemCorrection>{}); // each is taken once
    mailbox.Post(1, {5, "Fungi Tunic"});
    mailbox.Open(2); // what waited for scan 1 goes with it
    mailbox.Post(1, {6, "Rusty Dagger"});
    mailbox.Post(2, {7, "Mithril Greaves"});
    EXPECT_EQ(mailbox.Take(1), std::vector<SItemCorrection>{});
    EXPECT_EQ(mailbox.Take(2), (std::vector<SItemCorrection>{{7, "Mithril Greaves"}}));
}

// A called cloak that nobody takes, and a set that no call names, whose dagger
// Morwen takes after it closed.
const std::string kNight = TimedLine(0, "You tell your raid, 'Cloak of Flames 333'") +
                           TimedRoll(10, "Elyssa", 333, 301) + TimedRoll(12, "Tashen", 333, 214) +
                           TimedWho(60) + TimedRoll(300, "Nasti", 100, 88) +
                           TimedRoll(304, "Morwen", 100, 61) + TimedWho(360) +
                           TimedLine(1500, "--Morwen has looted a Rusty Dagger.--");

// The window's side as its message queue: what the worker hands over, waited
// for with a generous deadline.
class CWindowStandIn {
public:
    void Post(const std::function<void()>& change) {
        {
            const std::lock_guard lock(m_mutex);
            change();
        }
        m_changed.notify_all();
    }
    bool WaitFor(const std::function<bool()>& condition) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, 20s, condition);
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<SAward> m_awards;        // as the worker reported them, in order
    std::optional<CAwardBookPtr> m_book; // once the scan has ended
};

// The worker's sink, as the window's own takes corrections and posts awards.
class CMailboxSink final : public CScanSink {
public:
    CMailboxSink(CWindowStandIn& window, std::shared_ptr<CCorrectionMailbox> pMailbox,
                 std::uint64_t nScan)
        : m_window(window), m_pMailbox(std::move(pMailbox)), m_nScan(nScan) {}

    void OnLogOpened() override {}
    void OnProgress(std::int32_t) override {}
    void OnRollSet(const SRollSetReport&) override {}
    void OnLoot(const SLootRecord&) override {}
    void OnReadError(const std::error_code&) override {}
    void OnAward(const SAward& award) override {
        m_window.Post([&] { m_window.m_awards.push_back(award); });
    }
    std::vector<SItemCorrection> TakeItemCorrections() override {
        return m_pMailbox->Take(m_nScan);
    }
    void WaitForLogChange() override { std::this_thread::sleep_for(2ms); }

private:
    CWindowStandIn& m_window;
    const std::shared_ptr<CCorrectionMailbox> m_pMailbox;
    const std::uint64_t m_nScan;
};

bool HasRecord(const std::vector<SAward>& awards, std::int32_t nId, const std::string& strItem,
               EAwardStatus status) {
    for (const SAward& award : awards) {
        if (award.m_nId == nId && award.m_strItem == strItem && award.m_status == status) {
            return true;
        }
    }
    return false;
}

TEST(CorrectionMailboxTest, AFollowTakesTheWindowsCorrectionsThenHandsItsBookToTheWindow) {
    const CTempFile log(kNight);
    auto pMailbox = std::make_shared<CCorrectionMailbox>();
    constexpr std::uint64_t kScan = 2;
    pMailbox->Open(kScan);
    CWindowStandIn window;
    CCancelFlag bCancel{0};
    std::thread worker([&] {
        SScanRequest request;
        request.m_logPath = log.Path();
        request.m_bFollow = true;
        request.m_bAwards = true;
        CMailboxSink sink(window, pMailbox, kScan);
        CAwardBookPtr pBook = ScanLog(request, sink, bCancel);
        window.Post([&] { window.m_book = std::move(pBook); });
    });

    ASSERT_TRUE(
        window.WaitFor([&] { return HasRecord(window.m_awards, 2, "", EAwardStatus::Unnamed); }));
    pMailbox->Post(kScan - 1, {1, "Stale Greaves"}); // made for the scan before
    pMailbox->Post(kScan, {2, "Rusty Dagger"});
    // The worker applies it at its next look; Morwen took the dagger, not Nasti.
    EXPECT_TRUE(window.WaitFor([&] {
        return HasRecord(window.m_awards, 2, "Rusty Dagger", EAwardStatus::LootedByOther);
    }));
    bCancel = 1;
    ASSERT_TRUE(window.WaitFor([&] { return window.m_book.has_value(); }));
    worker.join();

    // The window's now: it corrects the book itself, here on this thread.
    const std::lock_guard lock(window.m_mutex);
    ASSERT_NE(*window.m_book, nullptr);
    const std::vector<SAward> changed = (*window.m_book)->CorrectItem(1, "Mithril Greaves");
    EXPECT_TRUE(HasRecord(changed, 1, "Mithril Greaves", EAwardStatus::NotLooted));
    for (const SAward& award : window.m_awards) {
        EXPECT_NE(award.m_strItem, "Stale Greaves");
    }
}

} // namespace
