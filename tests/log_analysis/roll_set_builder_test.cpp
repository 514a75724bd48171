// The roll-set builder: when the open set opens, grows and closes, what a
// close hands back, and what it says of the open set between two looks.
#include "night/roll_set_builder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// One step of a case: a die announcement, a roll, a close, or a look.
struct SStep {
    // Close ends every open set at once, while ClockClose ends only the oldest. Announce and Roll
    // read the fields below; the other steps carry none.
    enum EOp { Announce, Roll, Close, ClockClose, Look } m_op;
    std::string m_strText{};                 // the stamp announced, or the roller's name
    std::optional<std::int64_t> m_seconds{}; // a roll's stamp, when readable
    std::string m_strHeader{};               // the stamp that heads a set a roll opens
    std::int32_t m_nHigh = 100;
};

// The header counts only if this roll opens a set: in the first case Bb brings "[T2]", but the set
// stays under "[T1]". Cases that announce a stamp first leave it empty, so that the heading can
// come only from the announcement.
SStep Roll(std::string name, std::optional<std::int64_t> seconds, std::string header = "",
           std::int32_t nHigh = 100) {
    // The values follow the order of SStep's members, so reordering those members means changing
    // this line too.
    return {SStep::Roll, std::move(name), seconds, std::move(header), nHigh};
}
const SStep kLook{SStep::Look};
const SStep kClose{SStep::Close};      // a /who line, the end of the scan, Cancel
const SStep kClock{SStep::ClockClose}; // the pause ran out on the clock

std::string ChangeName(EOpenSetChange change) {
    switch (change) {
    case EOpenSetChange::None:
        return "none";
    case EOpenSetChange::Opened:
        return "opened";
    case EOpenSetChange::Grew:
        return "grew";
    case EOpenSetChange::Closed:
        return "closed";
    case EOpenSetChange::ClosedAndReopened:
        return "closed and reopened";
    }
    // Reached only for a value outside the enumerators; "?" matches no expected line, so the case
    // fails visibly.
    return "?";
}

// What the steps did: "closed HEADER: NAME(LOW-HIGH) ..." for each set handed
// back, "look CHANGE" for each look, and last "open HEADER: NAME ...".
std::vector<std::string> RunSteps(const SReportOptions& options, const std::vector<SStep>& steps) {
    // Each case gets its own builder, so no open set, announcement or pending change carries over
    // from the case before.
    CRollSetBuilder builder(options);
    std::vector<std::string> trace;
    const auto Describe = [](const std::string& header, const CRollSet& rolls) {
        std::string text = header + ":";
        for (const SRollRecord& roll : rolls) {
            text += " " + roll.m_strName + "(" + std::to_string(roll.m_nLow) + "-" +
                    std::to_string(roll.m_nHigh) + ")";
        }
        return text;
    };
    // An empty list adds no line to the trace. That is how a case shows that a close handed back
    // nothing.
    const auto Note = [&](const std::vector<SClosedRollSet>& closed) {
        for (const SClosedRollSet& set : closed) {
            trace.push_back("closed " + Describe(set.m_strHeader, set.m_rolls));
        }
    };
    for (const SStep& step : steps) {
        switch (step.m_op) {
        case SStep::Announce:
            builder.Announce(step.m_strText);
            break;
        case SStep::Roll:
            // The builder hands back the sets this roll closed, and they are noted at once, so
            // their lines stand before any later look. The result 7 and the low bound 1 are the
            // same for each roll and only the high bound varies, which is why the trace prints
            // ranges but no results.
            Note(builder.AddRoll({step.m_strText, 7, 1, step.m_nHigh}, step.m_seconds,
                                 step.m_strHeader));
            break;
        case SStep::Close:
            Note(builder.Close());
            break;
        case SStep::ClockClose: // the oldest set's time ran out
            // A clock step needs an open set, because front() on an empty list is undefined. The
            // sets stand oldest first, so the front is the one whose time runs out first.
            if (const std::optional<SClosedRollSet> closed =
                    builder.CloseOnClock(builder.OpenSets().front().m_nId)) {
                Note({*closed});
            }
            break;
        case SStep::Look:
            // Taking the change also resets it: after one roll, two looks in a row give "grew" and
            // then "none".
            trace.push_back("look " + ChangeName(builder.TakeChange()));
            break;
        }
    }
    // Sets still open at the end come last in the trace, oldest first. A case that expects no
    // "open" line therefore also checks that nothing was left open.
    for (const SOpenRollSet& set : builder.OpenSets()) {
        trace.push_back("open " + Describe(set.m_strHeader, set.m_rolls));
    }
    return trace;
}

// The whole trace is compared, so an extra, absent or misplaced line fails the case.
struct SCase {
    const char* pszName;
    SReportOptions options;
    std::vector<SStep> steps;
    std::vector<std::string> expected;
};

// A pause is counted from the set's last roll and starts again with each one. A timer is counted
// from the first roll, and later rolls don't extend it. On a timer each range also has a set of
// its own, while otherwise all ranges share one.
const SReportOptions kPause30{.m_closeRollSets = SCloseOnPause{30}};
const SReportOptions kTimer45{.m_closeRollSets = SCloseOnTimer{45}};

TEST(RollSetBuilder, OpensGrowsClosesAndSaysWhatBecameOfTheOpenSet) {
    // In the case of two ranges, 333 opens at 100 and 321 at 120. Dd rolls on 321 at 150, when the
    // 333 set is 50 seconds old and closes, though the roll isn't on its range; the 321 set is
    // only 30 old and takes Dd. At 170 that set is 50 old, so Ee closes it and opens another. A
    // look says "closed and reopened" when a roll followed the close, even one that joined a set
    // already open. After a clock close with no roll since, it says "closed", although another
    // range's set is still open.
    const SCase cases[] = {
        {"a first roll opens the set, the next grows it",
         {},
         {Roll("Aa", 100, "[T1]"), kLook, Roll("Bb", 101, "[T2]"), kLook, kLook},
         {"look opened", "look grew", "look none", "open [T1]: Aa(1-100) Bb(1-100)"}},
        {"a pause closes a set of one roll and the next roll opens one of one",
         kPause30,
         {Roll("Aa", 100, "[T1]"), kLook, Roll("Bb", 200, "[T2]"), kLook},
         {"look opened", "closed [T1]: Aa(1-100)", "look closed and reopened",
          "open [T2]: Bb(1-100)"}},
        {"a pause closes a set of several rolls",
         kPause30,
         {Roll("Aa", 100, "[T1]"), Roll("Bb", 110), kLook, Roll("Cc", 141, "[T3]"), Roll("Dd", 142),
          kLook},
         {"look opened", "closed [T1]: Aa(1-100) Bb(1-100)", "look closed and reopened",
          "open [T3]: Cc(1-100) Dd(1-100)"}},
        {"a roll exactly the pause after the last one stays in its set",
         kPause30,
         {Roll("Aa", 100, "[T1]"), Roll("Bb", 130), Roll("Cc", 161, "[T3]")},
         {"closed [T1]: Aa(1-100) Bb(1-100)", "open [T3]: Cc(1-100)"}},
        {"stamps unreadable or going back never close by time; the pause counts on from the "
         "earlier stamp",
         kPause30,
         {Roll("Aa", 100, "[T1]"), Roll("Bb", std::nullopt), Roll("Cc", 20), Roll("Dd", 50),
          Roll("Ee", 81, "[T5]")},
         {"closed [T1]: Aa(1-100) Bb(1-100) Cc(1-100) Dd(1-100)", "open [T5]: Ee(1-100)"}},
        {"without a pause, time never closes a set",
         {},
         {Roll("Aa", 100, "[T1]"), Roll("Bb", 99'999)},
         {"open [T1]: Aa(1-100) Bb(1-100)"}},
        {"a /who line closes the set with every range in it",
         {},
         {{SStep::Announce, "[T1]"},
          Roll("Aa", 100),
          Roll("Bb", 100, "", 20),
          kLook,
          kClose,
          kLook},
         {"look opened", "closed [T1]: Aa(1-100) Bb(1-20)", "look closed"}},
        {"closing an empty set hands back nothing and keeps its heading",
         {},
         {{SStep::Announce, "[T1]"}, kClose, {SStep::Announce, "[T2]"}, Roll("Aa", 100), kLook},
         {"look opened", "open [T1]: Aa(1-100)"}},
        {"the clock closes it; an announcement since heads the next",
         kPause30,
         {Roll("Aa", 100, "[T1]"),
          {SStep::Announce, "[T5]"},
          kLook,
          kClock,
          Roll("Bb", std::nullopt),
          kLook},
         {"look opened", "closed [T1]: Aa(1-100)", "look closed and reopened",
          "open [T5]: Bb(1-100)"}},
        {"a set that opens and closes between two looks is only closed",
         {},
         {kLook, Roll("Aa", 100, "[T1]"), kClose, kLook},
         {"look none", "closed [T1]: Aa(1-100)", "look closed"}},
        {"on a timer, a roll exactly the timer after the first stays in its set, one a "
         "second over closes it",
         kTimer45,
         {Roll("Aa", 100, "[T1]"), Roll("Bb", 145), Roll("Cc", 146, "[T3]")},
         {"closed [T1]: Aa(1-100) Bb(1-100)", "open [T3]: Cc(1-100)"}},
        {"on a timer, two ranges rolled at once close apart, a late roll on one holding "
         "the other open",
         kTimer45,
         {Roll("Aa", 100, "[T1]", 333), Roll("Bb", 120, "[T2]", 321), Roll("Cc", 140, "", 333),
          kLook, Roll("Dd", 150, "", 321), kLook, Roll("Ee", 170, "[T5]", 321)},
         {"look opened", "closed [T1]: Aa(1-333) Cc(1-333)", "look closed and reopened",
          "closed [T2]: Bb(1-321) Dd(1-321)", "open [T5]: Ee(1-321)"}},
        {"on a timer, a /who line closes every range's set, oldest first",
         kTimer45,
         {Roll("Aa", 100, "[T1]", 333), Roll("Bb", 101, "[T2]", 321), Roll("Cc", 102, "", 333),
          kClose, kLook},
         {"closed [T1]: Aa(1-333) Cc(1-333)", "closed [T2]: Bb(1-321)", "look closed"}},
        {"on a timer, stamps unreadable or going back never close a set",
         kTimer45,
         {Roll("Aa", 100, "[T1]"), Roll("Bb", std::nullopt), Roll("Cc", 50),
          Roll("Dd", 146, "[T4]")},
         {"closed [T1]: Aa(1-100) Bb(1-100) Cc(1-100)", "open [T4]: Dd(1-100)"}},
        {"on a timer, an announcement heads the set its roll opens; the clock closes one set",
         kTimer45,
         {{SStep::Announce, "[T1]"},
          Roll("Aa", 100, "", 333),
          {SStep::Announce, "[T2]"},
          Roll("Bb", 101, "", 321),
          kLook,
          kClock,
          kLook},
         {"look opened", "closed [T1]: Aa(1-333)", "look closed", "open [T2]: Bb(1-321)"}},
    };
    for (const SCase& c : cases) {
        // EXPECT_EQ lets the loop go on after a failure, so one run names every case that fails.
        EXPECT_EQ(RunSteps(c.options, c.steps), c.expected) << c.pszName;
    }
}

} // namespace
