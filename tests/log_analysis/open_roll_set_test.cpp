// The open roll set of a follow: reported once the follow has read all there
// is and only when it changed, ranked as it will close, and never during the
// read of the read window.
#include "follow_lines.h"
#include "recording_sink.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Both lines carry the stamp "[T2]", and a set is headed by the stamp of the roll that opens it,
// so the expected headings read "[T2]" whoever rolls first. The result is the last argument:
// Roll("Aa", 1, 100, 50) is expected back as "Aa rolled 50 (1 - 100)."
std::string Roll(const std::string& name, int low, int high, int result) {
    return "[T2] **A Magic Die is rolled by " + name + ".\r\n[T2] **It could have been any " +
           "number from " + std::to_string(low) + " to " + std::to_string(high) +
           ", but this time it turned up a " + std::to_string(result) + ".\r\n";
}

// A roll whose lines carry a readable stamp, so that a pause can close sets.
std::string StampedRoll(const std::string& name, const std::string& time, int result) {
    // One stamp serves both lines, so no time passes between the announcement and its result. What
    // counts is the gap between two rolls: 21:10:05 to 21:11:05 is a minute, past the pause of 30
    // that the last case sets.
    const std::string stamp = "[Fri Mar 20 " + time + " 2026]";
    return stamp + " **A Magic Die is rolled by " + name + ".\r\n" + stamp +
           " **It could have been any number from 1 to 100, but this time it turned up a " +
           std::to_string(result) + ".\r\n";
}

// A follow in which the game writes one step to the log at each wait, then the
// user cancels.
class CScriptedFollow final : public CRecordingSink {
public:
    CScriptedFollow(const CTempFile& log, std::vector<std::string> steps, bool bCutShort)
        : m_log(log), m_steps(std::move(steps)), m_bCutShort(bCutShort) {
        m_request.m_logPath = log.Path();
        m_request.m_bFollow = true;
    }
    void WaitForLogChange() override {
        // Recorded before the step is written, so each "wait" in an expected list parts what the
        // old text gave from what the step brings. A case of n steps therefore has n + 1 waits.
        m_calls.push_back("wait");
        // With the steps used up, the cancel flag is what ends the follow. A set still open is
        // closed then, which is why its "append random" calls come after the last "wait".
        if (m_nStep == m_steps.size()) {
            m_bCancel = 1;
            return;
        }
        const std::string& step = m_steps[m_nStep++];
        // Replacing the log leaves the file shorter than what was already read, while an appended
        // step only adds to its end.
        m_bCutShort ? m_log.Write(step) : m_log.Append(step);
    }
    // The calls from the first report of the follow on, progress aside.
    Calls Following() const {
        // The flag stays set once "caught up" is met, and that call itself is dropped along with
        // the progress calls. Loot from the text read first does not show: the case that starts
        // with Aa's "Cap" expects only Bb's "Hat". Without a "caught up" the result is empty.
        Calls calls;
        bool bCaughtUp = false;
        for (const std::string& call : m_calls) {
            bCaughtUp = bCaughtUp || call == "caught up";
            if (bCaughtUp && call != "caught up" && !call.starts_with("progress")) {
                calls.push_back(call);
            }
        }
        return calls;
    }

private:
    // Held by reference, so the log must outlive the sink; the test declares it first.
    const CTempFile& m_log;
    std::vector<std::string> m_steps;
    bool m_bCutShort;
    std::size_t m_nStep = 0;
};

// The cases fill the fields by position, so one that needs only closing must still spell out the
// two flags before it, as the last case does.
struct SCase {
    const char* pszName;
    std::string strLog;
    std::vector<std::string> steps;
    Calls expected; // from the follow's start on
    bool bByRange = false;
    bool bCutShort = false; // each step is the whole log, shorter than before
    CCloseRollSets closing = SCloseAtWho{};
};

TEST(OpenRollSet, ReportedOnceEachChangeAndRankedAsItWillClose) {
    // Each report gives the whole open set again, not just the change: after Bb's 77 joins Aa's
    // 50, both are listed anew with 77 first. The loot line that follows leaves the set as it was,
    // so no "open" call comes between it and the next "wait".
    const SCase cases[] = {
        {"appears, grows, then closes at Cancel",
         Roll("Aa", 1, 100, 50),
         {Roll("Bb", 1, 100, 77), Loot("Cc", "Cap")},
         {"open ", "open [T2] (open)", "open 1) Aa rolled 50 (1 - 100).", "wait", "open ",
          "open [T2] (open)", "open 1) Bb rolled 77 (1 - 100).", "open 2) Aa rolled 50 (1 - 100).",
          "wait", "append looted Cap - Cc", "wait", "append random ", "append random [T2]",
          "append random 1) Bb rolled 77 (1 - 100).", "append random 2) Aa rolled 50 (1 - 100)."}},
        {"closed by a separator, then none open",
         Roll("Aa", 1, 100, 50),
         {kSeparator},
         {"open ", "open [T2] (open)", "open 1) Aa rolled 50 (1 - 100).", "wait", "append random ",
          "append random [T2]", "append random 1) Aa rolled 50 (1 - 100).", "wait"}},
        {"a bulk read reports only the set left open",
         Roll("Aa", 1, 100, 50) + kSeparator + Roll("Bb", 1, 100, 9) + kSeparator +
             Roll("Cc", 1, 20, 3),
         {},
         {"open ", "open [T2] (open)", "open 1) Cc rolled 3 (1 - 20).", "wait", "append random ",
          "append random [T2]", "append random 1) Cc rolled 3 (1 - 20)."}},
        {"none open, none reported",
         Loot("Aa", "Cap") + kSeparator,
         {Loot("Bb", "Hat")},
         {"wait", "append looted Hat - Bb", "wait"}},
        {"by range, each heading marked",
         Roll("Aa", 1, 100, 50) + Roll("Bb", 1, 20, 7),
         {},
         {"open ", "open [T2] range 1 - 100 (open)", "open 1) Aa rolled 50 (1 - 100).", "open ",
          "open [T2] range 1 - 20 (open)", "open 1) Bb rolled 7 (1 - 20).", "wait",
          "append random ", "append random [T2] range 1 - 100",
          "append random 1) Aa rolled 50 (1 - 100).", "append random ",
          "append random [T2] range 1 - 20", "append random 1) Bb rolled 7 (1 - 20)."},
         true},
        {"a log cut short keeps the set open across it",
         Roll("Aa", 1, 100, 50) + Loot("Xx", "Long Enough To Be Cut Short"),
         {Roll("Bb", 1, 100, 60)},
         {"open ", "open [T2] (open)", "open 1) Aa rolled 50 (1 - 100).", "wait", "open ",
          "open [T2] (open)", "open 1) Bb rolled 60 (1 - 100).", "open 2) Aa rolled 50 (1 - 100).",
          "wait", "append random ", "append random [T2]",
          "append random 1) Bb rolled 60 (1 - 100).", "append random 2) Aa rolled 50 (1 - 100)."},
         false,
         true},
        {"a pause closes a set of one roll and the roll that closed it opens the next",
         StampedRoll("Aa", "21:10:05", 50),
         {StampedRoll("Bb", "21:11:05", 70)},
         {"open ", "open [Fri Mar 20 21:10:05 2026] (open)", "open 1) Aa rolled 50 (1 - 100).",
          "wait", "append random ", "append random [Fri Mar 20 21:10:05 2026]",
          "append random 1) Aa rolled 50 (1 - 100).", "open ",
          "open [Fri Mar 20 21:11:05 2026] (open)", "open 1) Bb rolled 70 (1 - 100).", "wait",
          "append random ", "append random [Fri Mar 20 21:11:05 2026]",
          "append random 1) Bb rolled 70 (1 - 100)."},
         false,
         false,
         SCloseOnPause{30}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CTempFile log(c.strLog);
        CScriptedFollow sink(log, c.steps, c.bCutShort);
        sink.m_request.m_reports.m_bByRange = c.bByRange;
        sink.m_request.m_reports.m_closeRollSets = c.closing;
        sink.Scan();
        EXPECT_EQ(sink.Following(), c.expected);
        // Nothing of the open set before the follow began.
        const auto caughtUp = std::find(sink.m_calls.begin(), sink.m_calls.end(), "caught up");
        // Following() drops all that precedes "caught up", so a report made too early would go
        // unseen there; the calls before it are counted separately.
        EXPECT_EQ(std::count_if(sink.m_calls.begin(), caughtUp,
                                [](const std::string& call) { return call.starts_with("open"); }),
                  0);
    }
}

TEST(OpenRollSet, AScanWithoutFollowNeverReportsIt) {
    const CTempFile log(Roll("Aa", 1, 100, 50));
    CRecordingSink sink;
    sink.m_request.m_logPath = log.Path();
    sink.Scan();
    for (const std::string& call : sink.m_calls) {
        EXPECT_FALSE(call.starts_with("open")) << call;
    }
    // The roll was read and its set closed by the end of the scan; otherwise the lack of "open"
    // calls would prove nothing.
    EXPECT_EQ(sink.m_rollSets.size(), 1u);
}

} // namespace
