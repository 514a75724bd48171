// The close rule's arithmetic on both time lines it is asked on: the log's
// stamps in seconds, and the clock's time points.
#include "night/close_rule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

using namespace std::chrono_literals;

namespace {

using std::chrono::seconds;

// One moment at which the rule is asked about kSet. The set stays the same in all cases, so a
// result depends only on the closing choice and now.
struct SRuleCase {
    const char* pszName;
    CCloseRollSets closing;
    seconds now; // a set's first roll came at 100 s, its last at 120 s
    bool bOver;
    // Empty where the choice gives no countdown, as with /who and the pause. A timer's value stops
    // at 0 but is not capped at its length: at 0 s it is 100 + 45 - 0 = 145.
    std::optional<std::int32_t> secondsLeft;
};

// The 20 s between the rolls show which one a rule counts from: 131 s is 31 s past the first but
// only 11 s past the last, so a 30 s pause still holds.
const SRollTimes<seconds> kSet{100s, 120s};

} // namespace

TEST(CloseRule, SaysByTheStampsWhetherASetIsOverAndHowLongItHasLeft) {
    const SRuleCase cases[] = {
        {"at /who only nothing is ever over", SCloseAtWho{}, 10'000s, false, std::nullopt},
        {"a pause counts from the last roll: exactly it stays", SCloseOnPause{30}, 150s, false,
         std::nullopt},
        {"a second past the pause is over", SCloseOnPause{30}, 151s, true, std::nullopt},
        {"a pause is not counted from the first roll", SCloseOnPause{30}, 131s, false,
         std::nullopt},
        {"a stamp before the last roll never closes", SCloseOnPause{30}, 0s, false, std::nullopt},
        {"a timer counts from the first roll", SCloseOnTimer{45}, 100s, false, 45},
        {"a second before its end", SCloseOnTimer{45}, 144s, false, 1},
        {"exactly the timer stays, with nothing left", SCloseOnTimer{45}, 145s, false, 0},
        {"a second past the timer is over", SCloseOnTimer{45}, 146s, true, 0},
        {"a stamp before the first roll never closes", SCloseOnTimer{45}, 0s, false, 145},
    };
    for (const SRuleCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CCloseRule rule(c.closing);
        EXPECT_EQ(rule.Over(kSet, c.now), c.bOver);
        // Nothing left does not mean over: the 45 s timer has 0 left at both 145 s and 146 s, but
        // only the latter is over.
        EXPECT_EQ(rule.SecondsLeft(kSet, c.now), c.secondsLeft);
    }
}

TEST(CloseRule, TellsWhatEachChoiceClosesBy) {
    struct SCase {
        CCloseRollSets closing;
        bool bByTime;
        bool bPerRange;
    };
    const SCase cases[] = {
        {SCloseAtWho{}, false, false},
        {SCloseOnPause{30}, true, false},
        {SCloseOnTimer{30}, true, true},
    };
    for (const SCase& c : cases) {
        // The cases have no names, so a failure is told by the index of the variant's alternative.
        SCOPED_TRACE(c.closing.index());
        const CCloseRule rule(c.closing);
        EXPECT_EQ(rule.ClosesByTime(), c.bByTime);
        EXPECT_EQ(rule.SetPerRange(), c.bPerRange);
    }
}

TEST(CloseRule, CountsTheClocksPartSecondsUpAndClosesJustPastTheEnd) {
    using CTime = std::chrono::steady_clock::time_point;
    // The clock's epoch will do, as only differences from it count.
    const CTime start;
    const SRollTimes<CTime> set{start, start + 20s};
    const CCloseRule timer(SCloseOnTimer{45});
    // 0.2 s are left, counted up to 1, so 0 shows only once the time has run out.
    EXPECT_EQ(timer.SecondsLeft(set, start + 44'800ms), 1);
    EXPECT_EQ(timer.SecondsLeft(set, start + 200ms), 45);
    EXPECT_FALSE(timer.Over(set, start + 45s));
    // A nanosecond is enough: cut to whole seconds, this would still be 45 s and the set open.
    EXPECT_TRUE(timer.Over(set, start + 45s + 1ns));
    const CCloseRule pause(SCloseOnPause{30});
    // The last roll came at 20 s, so the pause ends at 20 + 30 = 50 s.
    EXPECT_FALSE(pause.Over(set, start + 50s));
    EXPECT_TRUE(pause.Over(set, start + 50s + 1ns));
}
