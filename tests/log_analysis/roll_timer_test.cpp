// Roll sets that close a fixed time after their first roll, each range on its
// own clock: a whole scan in every roll form, the clock's count of the time
// left, the countdown's text, and a follow that closes sets on the clock.
// (Which roll closes which set is the builder's, in roll_set_builder_test.)
#include "log_analysis.h"
#include "night/close_clock.h"
#include "night/reports.h"
#include "recording_sink.h"
#include "scan_fixture.h"
#include "stamped_rolls.h"
#include "temp_file.h"
#include "writers/json_writer.h"
#include "writers/pane_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Sets = std::vector<std::string>;

// Each closed set as "HH:MM:SS name result ...".
Sets ReportedSets(const CRecordingSink& sink) {
    Sets sets;
    for (const SRollSetReport& report : sink.m_rollSets) {
        // Characters 12 to 19 of a stamp such as "[Mon Feb 16 21:34:50 2009]" are its time of day.
        // substr throws if the heading is shorter than 12 characters, so this helper needs real
        // stamps, not the "[T1]" used further down.
        std::string set = report.m_strHeader.substr(12, 8);
        for (const SRollBlock& block : report.m_blocks) {
            // Rolls come out in rank order, not in the order they were made: Aa 50 then Cc 90
            // reads "Cc 90 Aa 50".
            for (const SRankedRoll& ranked : block.m_rolls) {
                set +=
                    " " + ranked.m_roll.m_strName + " " + std::to_string(ranked.m_roll.m_nResult);
            }
        }
        sets.push_back(set);
    }
    return sets;
}

struct STimerCase {
    const char* name;
    std::vector<SLogRoll> rolls;
    Sets sets;
};

TEST(RollTimer, AScanClosesEachRangesSetByTheStampsInEveryForm) {
    // With 45 seconds a roll exactly 45 after the first still joins and one at 46 starts a new
    // set. In the first case Dd comes 50 seconds after Aa but 30 after Bb, so it closes Aa's set
    // and joins Bb's; Ee, 46 after Bb, begins a third. In the last case Aa's stamp cannot be read,
    // so counting starts at Bb's 20:00:00, though the heading keeps Aa's 25:00:00.
    const STimerCase cases[] = {
        {"two ranges rolled at once close apart, a late roll holding neither open",
         {{"05 20:00:00", "Aa", 50},
          {"05 20:00:20", "Bb", 70, 321},
          {"05 20:00:40", "Cc", 90},
          {"05 20:00:50", "Dd", 9, 321},
          {"05 20:01:06", "Ee", 1, 321}},
         {"20:00:00 Cc 90 Aa 50", "20:00:20 Bb 70 Dd 9", "20:01:06 Ee 1"}},
        {"a /who closes both",
         {{"05 20:00:00", "Aa", 50},
          {"05 20:00:05", "Bb", 70, 321},
          {"05 20:00:10", ""},
          {"05 20:00:15", "Cc", 90}},
         {"20:00:00 Aa 50", "20:00:05 Bb 70", "20:00:15 Cc 90"}},
        {"stamps going back never close, the timer counts from the first",
         {{"05 20:00:00", "Aa", 50}, {"04 19:00:00", "Bb", 70}, {"05 20:00:46", "Cc", 90}},
         {"20:00:00 Bb 70 Aa 50", "20:00:46 Cc 90"}},
        {"an unreadable stamp never closes, nor is counted from",
         {{"05 25:00:00", "Aa", 50},
          {"05 20:00:00", "Bb", 70},
          {"05 26:00:00", "Cc", 90},
          {"05 20:00:45", "Dd", 9},
          {"05 20:00:46", "Ee", 1}},
         {"25:00:00 Cc 90 Bb 70 Aa 50 Dd 9", "20:00:46 Ee 1"}},
    };
    for (const STimerCase& c : cases) {
        // The expected sets are the same for each form, so a form that loses a roll or its stamp
        // fails here.
        for (const EForm form : {EForm::TwoLine, EForm::OneLine, EForm::CurrentForms}) {
            SCOPED_TRACE(testing::Message() << c.name << ", form " << static_cast<int>(form));
            const auto sink = ScanContent(LogLines(c.rolls, form), [form](CRecordingSink& s) {
                s.m_request.m_reports.m_closeRollSets = SCloseOnTimer{45};
                // The options must match the form the lines were written in; the two-line form
                // needs neither of the flags below.
                s.m_request.m_reports.m_bClassicOneLineRolls = form == EForm::OneLine;
                s.m_request.m_reports.m_bCurrentForms = form == EForm::CurrentForms;
            });
            EXPECT_EQ(ReportedSets(*sink), c.sets);
            EXPECT_TRUE(
                sink->m_calls.end() ==
                std::find_if(sink->m_calls.begin(), sink->m_calls.end(),
                             [](const std::string& call) { return call.starts_with("open"); }))
                << "a scan that does not follow shows no open set";
        }
    }
}

TEST(RollTimerClock, CountsTheWholeSecondsLeftFromTheLookThatSawTheSetOpen) {
    // A default time point is the clock's epoch. Later times are offsets from it, so the test
    // checks 45-second timers without waiting.
    const CCloseClock::CTime start;
    const SReportOptions options{.m_closeRollSets = SCloseOnTimer{45}};
    CRollSetBuilder rollSets(options);
    CCloseClock clock(options.m_closeRollSets);
    rollSets.AddRoll({"Aa", 50, 0, 333}, std::nullopt, "[T1]");
    // Open sets are listed oldest first: the front is the 333 set, and after the next roll the
    // back is the 321 set.
    const std::uint64_t nFirst = rollSets.OpenSets().front().m_nId;
    EXPECT_EQ(clock.SecondsLeft(nFirst, start), std::nullopt) << "not seen by a look yet";
    clock.Look(rollSets, start);
    rollSets.AddRoll({"Bb", 70, 0, 321}, std::nullopt, "[T2]");
    const std::uint64_t nSecond = rollSets.OpenSets().back().m_nId;
    // This look starts the second set's count at 10 s and must leave the first set's start alone,
    // or the cases at 44 s and 45 s below would come out 10 too high.
    clock.Look(rollSets, start + 10s);
    struct SCase {
        std::uint64_t nId;
        CCloseClock::CTime now;
        std::optional<std::int32_t> left;
    };
    // A started second still counts as left: after 44.8 s the answer is 1, not 0. Past the end it
    // stays at 0 and does not go negative. The second set, first seen at 10 s, has used 35 of its
    // 45 at 45 s, so 10 remain. An id no look has seen gives no value.
    const SCase cases[] = {
        {nFirst, start, 45},
        {nFirst, start + 200ms, 45},
        {nFirst, start + 44s, 1},
        {nFirst, start + 44'800ms, 1},
        {nFirst, start + 45s, 0},
        {nFirst, start + 1h, 0},
        {nSecond, start + 10s, 45},
        {nSecond, start + 45s, 10},
        {nSecond + 1, start, std::nullopt},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "set " << c.nId << " at " << (c.now - start) / 1ms << " ms");
        EXPECT_EQ(clock.SecondsLeft(c.nId, c.now), c.left);
    }
    // Each set is over on its own timer, oldest first.
    EXPECT_EQ(clock.SetsOver(start + 45s), std::vector<std::uint64_t>{});
    // A set is over only once more than 45 s have passed: at exactly 45 s it shows 0 left yet is
    // not listed. This agrees with the stamps, where a roll 45 seconds after the first still
    // joins.
    EXPECT_EQ(clock.SetsOver(start + 45'001ms), std::vector<std::uint64_t>{nFirst});
    // The first set is listed again because asking does not remove it; it goes only when the
    // builder closes it and a look follows.
    EXPECT_EQ(clock.SetsOver(start + 55'001ms), (std::vector<std::uint64_t>{nFirst, nSecond}));
    // A closed set is forgotten at the next look; without a timer none counts.
    rollSets.CloseOnClock(nFirst);
    clock.Look(rollSets, start + 50s);
    EXPECT_EQ(clock.SecondsLeft(nFirst, start + 50s), std::nullopt);
    // The second set is still open in the builder, so the missing value comes from the closing
    // rule and not from a missing set.
    CCloseClock noTimer(SCloseAtWho{});
    noTimer.Look(rollSets, start);
    EXPECT_EQ(noTimer.SecondsLeft(nSecond, start), std::nullopt);
}

// In the heading, or below it on a line of its own for the window's pane.
TEST(RollTimer, TheCountdownIsWrittenInTheOpenSetsHeadingAndJson) {
    const CRollSet rolls = {{"Aa", 50, 0, 333}};
    struct SCase {
        const char* name;
        bool bByRange;
        bool bOpen;
        std::optional<std::int32_t> closesIn;
        std::string heading;
        std::string jsonTail;
        std::vector<std::string> ownLine; // the heading's lines with the countdown below
    };
    // The JSON tail starts at the bracket that ends the list before it, so "]}" proves that
    // closes_in is left out altogether when there is no countdown.
    const SCase cases[] = {
        {"counting down",
         false,
         true,
         23,
         "[T1] (open, 23 s left)",
         R"(],"closes_in":23})",
         {"[T1]", "(open, 23 s left)"}},
        {"by range",
         true,
         true,
         23,
         "[T1] range 0 - 333 (open, 23 s left)",
         R"(],"closes_in":23})",
         {"[T1] range 0 - 333", "(open, 23 s left)"}},
        {"the last second",
         false,
         true,
         1,
         "[T1] (open, 1 s left)",
         R"(],"closes_in":1})",
         {"[T1]", "(open, 1 s left)"}},
        {"open without a timer", false, true, std::nullopt, "[T1] (open)", "]}", {"[T1] (open)"}},
        {"closed", false, false, std::nullopt, "[T1]", "]}", {"[T1]"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SRollSetReport report =
            MakeRollSetReport(SReportOptions{.m_bByRange = c.bByRange}, "[T1]", rolls, c.bOpen);
        // The countdown is not an argument of MakeRollSetReport; it is filled in afterwards, and
        // left empty it gives plain "(open)" or nothing.
        report.m_nClosesIn = c.closesIn;
        const std::vector<std::string> lines = RollSetLines(report);
        ASSERT_EQ(lines.size(), 3U);
        EXPECT_EQ(lines[1], c.heading);
        EXPECT_TRUE(RollSetJson(report).ends_with(c.jsonTail + "\n")) << RollSetJson(report);
        const std::vector<std::string> own = RollSetLines(report, ECountdownLine::kOwnLine);
        ASSERT_GE(own.size(), 2U);
        // Dropping the first line and the roll leaves the heading's one or two lines. The size
        // check above keeps the two iterators from crossing.
        EXPECT_EQ(std::vector<std::string>(own.begin() + 1, own.end() - 1), c.ownLine);
        EXPECT_EQ(own.back(), lines.back()); // the roll
    }
}

// Follows a log until stop says so or a deadline passes, noting every open-set
// report and when each set closed after the follow caught up.
class CTimerFollowSink : public CRecordingSink {
public:
    // Runs before each wait and returns true to end the follow. It must be set before Scan, since
    // calling an empty std::function throws.
    std::function<bool(CTimerFollowSink&)> m_onWait;
    // Both the closing times and the 20 s deadline are measured from here, so they mean something
    // only after OnCaughtUp.
    std::chrono::steady_clock::time_point m_caughtUp{};
    std::vector<std::chrono::steady_clock::duration> m_closedAfter;
    std::vector<std::vector<SRollSetReport>> m_openReports;

    void OnCaughtUp() override {
        CRecordingSink::OnCaughtUp();
        m_caughtUp = std::chrono::steady_clock::now();
    }
    void OnRollSet(const SRollSetReport& report) override {
        CRecordingSink::OnRollSet(report);
        // One entry per reported set, in the same order as m_rollSets, so an index fits both.
        m_closedAfter.push_back(std::chrono::steady_clock::now() - m_caughtUp);
    }
    void OnOpenRollSets(const std::vector<SRollSetReport>& reports) override {
        CRecordingSink::OnOpenRollSets(reports);
        m_openReports.push_back(reports);
    }
    void WaitForLogChange() override {
        if (m_onWait(*this) || std::chrono::steady_clock::now() - m_caughtUp > 20s) {
            // Cancel also reports sets still open, so a stop before both have closed would pass
            // those off as closed by the clock.
            m_bCancel = 1;
            return;
        }
        CRecordingSink::WaitForLogChange();
    }
};

TEST(RollTimer, AFollowClosesEachRangesSetOnItsOwnClock) {
    // Both rolls at one stamp: only the clock can part them.
    const CTempFile log(LogLines({{"05 20:00:00", "Aa", 50}}, EForm::TwoLine));
    CTimerFollowSink sink;
    bool bAppended = false;
    sink.m_onWait = [&](CTimerFollowSink& s) {
        // The wait hook runs many times; the flag keeps Bb from being appended more than once.
        if (!bAppended && std::chrono::steady_clock::now() - s.m_caughtUp > 1s) {
            log.Append(LogLines({{"05 20:00:00", "Bb", 70, 321}}, EForm::TwoLine));
            bAppended = true;
        }
        return s.m_rollSets.size() == 2;
    };
    sink.m_request.m_logPath = log.Path();
    sink.m_request.m_bFollow = true;
    sink.m_request.m_reports.m_closeRollSets = SCloseOnTimer{2};
    sink.Scan();
    // This must be an ASSERT: the checks below index m_closedAfter, which would be too short if a
    // set were missing.
    ASSERT_EQ(ReportedSets(sink), (Sets{"20:00:00 Aa 50", "20:00:00 Bb 70"}));
    // Each within about a look (100 ms here) of its timer: Bb's started a
    // second later.
    EXPECT_GE(sink.m_closedAfter[0], 2s);
    EXPECT_LT(sink.m_closedAfter[0], 3s);
    EXPECT_GE(sink.m_closedAfter[1], 3s);
    EXPECT_LT(sink.m_closedAfter[1], 4s);
    // The open sets were shown again as their counts moved, each with its own.
    std::vector<std::vector<std::int32_t>> countdowns;
    for (const std::vector<SRollSetReport>& reports : sink.m_openReports) {
        std::vector<std::int32_t> left;
        for (const SRollSetReport& report : reports) {
            // A report without a countdown becomes -1 and fails the next check, as would a 0.
            left.push_back(report.m_nClosesIn.value_or(-1));
            EXPECT_TRUE(left.back() == 1 || left.back() == 2) << left.back();
        }
        countdowns.push_back(left);
    }
    ASSERT_FALSE(countdowns.empty());
    EXPECT_EQ(countdowns.front(), std::vector<std::int32_t>{2});
    EXPECT_NE(std::find(countdowns.begin(), countdowns.end(), std::vector<std::int32_t>{1}),
              countdowns.end());
    // Aa's set, a second old, shows 1 while Bb's has just started at 2. One clock shared by both
    // would never give this pair.
    EXPECT_NE(std::find(countdowns.begin(), countdowns.end(), (std::vector<std::int32_t>{1, 2})),
              countdowns.end());
}

} // namespace
