// Roll sets that close on a pause between rolls: by the stamps as the log is
// read, in every roll form and report, and by the clock while a follow waits.
#include "log_analysis.h"
#include "night/close_clock.h"
#include "recording_sink.h"
#include "scan_fixture.h"
#include "stamped_rolls.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Sets = std::vector<std::string>;

// Each reported set as "DD HH:MM:SS name result ...", its range blocks
// parted by " /".
Sets ReportedSets(const CRecordingSink& sink) {
    Sets sets;
    for (const SRollSetReport& report : sink.m_rollSets) {
        // A scanned report's header starts with the bracketed log stamp. Eleven characters from
        // index 9 skip the bracket, weekday and month and keep the day and time, as in "05
        // 20:00:00". A header shorter than nine characters would make substr throw.
        std::string set = report.m_strHeader.substr(9, 11);
        // Names and results keep the report's own order, so comparing these strings checks the
        // ranking as well as the split: Bb 70 stands before Aa 50 even when Aa rolled first.
        for (std::size_t i = 0; i < report.m_blocks.size(); ++i) {
            set += i == 0 ? "" : " /";
            for (const SRankedRoll& ranked : report.m_blocks[i].m_rolls) {
                set +=
                    " " + ranked.m_roll.m_strName + " " + std::to_string(ranked.m_roll.m_nResult);
            }
        }
        sets.push_back(set);
    }
    return sets;
}

// Writes the rolls as a log in one form, scans it with the given options and returns the sets as
// short text. The two form flags are set after the options are copied in, because the copy would
// overwrite them. For EForm::TwoLine both end up false.
Sets ScanSets(const std::vector<SLogRoll>& rolls, EForm form, const SReportOptions& options) {
    const auto sink = ScanContent(LogLines(rolls, form), [&](CRecordingSink& s) {
        s.m_request.m_reports = options;
        s.m_request.m_reports.m_bClassicOneLineRolls = form == EForm::OneLine;
        s.m_request.m_reports.m_bCurrentForms = form == EForm::CurrentForms;
    });
    return ReportedSets(*sink);
}

// One log and the sets it must be split into. An entry with an empty name stands for a /who line:
// it closes the open set and adds no roll.
struct SPauseCase {
    const char* name;
    CCloseRollSets closing;
    std::vector<SLogRoll> rolls;
    Sets sets;
};

// The gap runs from the last readable stamp in the set to the new roll's stamp. Only a gap greater
// than the pause closes the set, and the roll that shows the gap becomes the first of the next
// set.
TEST(RollPause, ARollMoreThanThePauseAfterTheLastOneOpensANewSetInEveryForm) {
    // With a pause of 30, 23:59:50 to 00:00:20 is 30 seconds and stays, while 00:00:20 to 00:00:51
    // is 31 and closes. The roll at 00:00:51 a day later has the same time of day, so only the
    // date can part it. When stamps go back from the 5th to 19:00:00 on the 4th, the gap is
    // negative and the set stays open, but counting goes on from there: 19:00:30 stays and
    // 19:01:01 closes.
    const SPauseCase cases[] = {
        {"exactly the pause stays",
         SCloseOnPause{30},
         {{"05 20:00:00", "Aa", 50}, {"05 20:00:30", "Bb", 70}},
         {"05 20:00:00 Bb 70 Aa 50"}},
        {"one second over closes",
         SCloseOnPause{30},
         {{"05 20:00:00", "Aa", 50}, {"05 20:00:31", "Bb", 70}},
         {"05 20:00:00 Aa 50", "05 20:00:31 Bb 70"}},
        {"counted from the last roll, not the first",
         SCloseOnPause{30},
         {{"05 20:00:00", "Aa", 50}, {"05 20:00:25", "Bb", 70}, {"05 20:00:50", "Cc", 9}},
         {"05 20:00:00 Bb 70 Aa 50 Cc 9"}},
        {"over midnight, by the whole stamp",
         SCloseOnPause{30},
         {{"05 23:59:50", "Aa", 50},
          {"06 00:00:20", "Bb", 70},
          {"06 00:00:51", "Cc", 9},
          {"07 00:00:51", "Dd", 1}},
         {"05 23:59:50 Bb 70 Aa 50", "06 00:00:51 Cc 9", "07 00:00:51 Dd 1"}},
        {"stamps going back never close; the next is counted from the last",
         SCloseOnPause{30},
         {{"05 20:00:00", "Aa", 50},
          {"04 19:00:00", "Bb", 70},
          {"04 19:00:30", "Cc", 9},
          {"04 19:01:01", "Dd", 1}},
         {"05 20:00:00 Bb 70 Aa 50 Cc 9", "04 19:01:01 Dd 1"}},
        {"an unreadable stamp neither closes nor is counted from",
         SCloseOnPause{30},
         {{"05 20:00:00", "Aa", 50},
          {"05 25:00:00", "Bb", 70},
          {"05 20:00:30", "Cc", 9},
          {"05 20:01:01", "Dd", 1}},
         {"05 20:00:00 Bb 70 Aa 50 Cc 9", "05 20:01:01 Dd 1"}},
        {"a set of unreadable stamps has nothing to count from",
         SCloseOnPause{30},
         {{"05 25:00:00", "Aa", 50}, {"05 20:00:00", "Bb", 70}, {"05 21:00:00", "Cc", 9}},
         {"05 25:00:00 Bb 70 Aa 50", "05 21:00:00 Cc 9"}},
        {"a /who still closes, and the pause counts within the new set",
         SCloseOnPause{30},
         {{"05 20:00:00", "Aa", 50},
          {"05 20:00:05", ""},
          {"05 20:00:10", "Bb", 70},
          {"05 20:00:40", "Cc", 9}},
         {"05 20:00:00 Aa 50", "05 20:00:10 Bb 70 Cc 9"}},
        {"without a pause only /who closes",
         SCloseAtWho{},
         {{"05 20:00:00", "Aa", 50}, {"06 20:00:00", "Bb", 70}},
         {"05 20:00:00 Bb 70 Aa 50"}},
    };
    for (const SPauseCase& c : cases) {
        for (const EForm form : {EForm::TwoLine, EForm::OneLine, EForm::CurrentForms}) {
            // The trace lasts until the end of this iteration, so a failure names both the case
            // and the form that broke it.
            SCOPED_TRACE(testing::Message() << c.name << ", form " << static_cast<int>(form));
            SReportOptions options;
            options.m_closeRollSets = c.closing;
            EXPECT_EQ(ScanSets(c.rolls, form, options), c.sets);
        }
    }
}

TEST(RollPause, RangeBlocksAndFirstRollsAreCountedWithinEachSet) {
    // The only gap over 30 seconds is from 20:00:10 to 20:01:00. The pause is counted over the
    // rolls of both ranges together, so each set holds a block for 100 and one for 1000.
    const std::vector<SLogRoll> rolls = {
        {"05 20:00:00", "Aa", 50}, {"05 20:00:05", "Bb", 900, 1000}, {"05 20:00:10", "Aa", 70},
        {"05 20:01:00", "Aa", 20}, {"05 20:01:05", "Cc", 10, 1000},
    };
    SReportOptions options;
    options.m_closeRollSets = SCloseOnPause{30};
    options.m_bByRange = true;
    EXPECT_EQ(ScanSets(rolls, EForm::TwoLine, options),
              (Sets{"05 20:00:00 Aa 70 Aa 50 / Bb 900", "05 20:01:00 Aa 20 / Cc 10"}));
    // Aa's first roll after the pause counts again: the repeat is per set.
    options.m_bFirstRollOnly = true;
    // Aa's 70 at 20:00:10 is dropped although it beats the 50: the first roll of a set counts, not
    // the best one.
    EXPECT_EQ(ScanSets(rolls, EForm::CurrentForms, options),
              (Sets{"05 20:00:00 Aa 50 / Bb 900", "05 20:01:00 Aa 20 / Cc 10"}));
}

TEST(RollPause, TheRollsOwnAnnouncementHeadsTheSetAPauseOpens) {
    // Bb's announcement and result carry different stamps on purpose. The set must be headed
    // 20:00:59, from the announcement, and not 20:01:00, from the result that completes the roll
    // and closes Aa's set.
    const std::string log =
        Stamp("05 20:00:00") + " **A Magic Die is rolled by Aa.\r\n" + Stamp("05 20:00:00") +
        " **It could have been any number from 1 to 100, but this time it "
        "turned up a 50.\r\n" +
        Stamp("05 20:00:59") + " **A Magic Die is rolled by Bb.\r\n" + Stamp("05 20:01:00") +
        " **It could have been any number from 1 to 100, but this time it "
        "turned up a 70.\r\n";
    const auto sink = ScanContent(
        log, [](CRecordingSink& s) { s.m_request.m_reports.m_closeRollSets = SCloseOnPause{30}; });
    EXPECT_EQ(ReportedSets(*sink), (Sets{"05 20:00:00 Aa 50", "05 20:00:59 Bb 70"}));
}

// A look at the log at now, and whether the clock then finds the open set's
// pause over.
bool LookFindsOver(CCloseClock& clock, const CRollSetBuilder& rollSets, CCloseClock::CTime now) {
    // The look comes first because it is how the clock learns of rolls added since the last one. A
    // roll first seen at now starts its wait at now, so the question that follows can't find it
    // over already.
    clock.Look(rollSets, now);
    return !clock.SetsOver(now).empty();
}

// Time is passed in as plain values, so nothing here sleeps. The rolls have no readable stamp,
// which shows that the clock measures from the look that first saw a roll and not from the log's
// stamps.
TEST(RollPauseClock, TheOpenSetIsOverOnceNoRollWasReadForMoreThanThePause) {
    const CCloseClock::CTime start;
    const SReportOptions options{.m_closeRollSets = SCloseOnPause{30}};
    CRollSetBuilder rollSets(options);
    CCloseClock clock(options.m_closeRollSets);
    EXPECT_FALSE(LookFindsOver(clock, rollSets, start + 1h)) << "no roll open";

    rollSets.AddRoll({"Aa", 50, 1, 100}, std::nullopt, "[T1]");
    EXPECT_FALSE(LookFindsOver(clock, rollSets, start)) << "the roll was just read";
    EXPECT_FALSE(LookFindsOver(clock, rollSets, start + 30s)) << "exactly the pause";
    EXPECT_TRUE(LookFindsOver(clock, rollSets, start + 30s + 1ms));
    // The clock only judged the set over and closed nothing, so the builder still has an open set
    // to take the id from.
    EXPECT_EQ(clock.SecondsLeft(rollSets.OpenSets().front().m_nId, start + 1s), std::nullopt)
        << "a pause shows no countdown";

    // A roll read later starts the wait again.
    rollSets.AddRoll({"Bb", 70, 1, 100}, std::nullopt, "[T2]");
    // This look is the first to see Bb's roll, so the wait runs from 40 seconds: at 70 exactly the
    // pause has passed, at 71 it is over.
    EXPECT_FALSE(LookFindsOver(clock, rollSets, start + 40s));
    EXPECT_FALSE(LookFindsOver(clock, rollSets, start + 70s));
    EXPECT_TRUE(LookFindsOver(clock, rollSets, start + 71s));

    rollSets.Close();
    EXPECT_FALSE(LookFindsOver(clock, rollSets, start + 2h)) << "the set was closed";

    // The first look at start gives this clock a moment to count from, so the look a day later
    // shows that no length of wait ends a set that closes at /who.
    CCloseClock noPause(SCloseAtWho{});
    rollSets.AddRoll({"Aa", 50, 1, 100}, std::nullopt, "[T3]");
    EXPECT_FALSE(LookFindsOver(noPause, rollSets, start));
    EXPECT_FALSE(LookFindsOver(noPause, rollSets, start + 24h));
}

// Follows a log, running m_onWait at each wait until it returns true or a
// deadline passes; notes when the last set was reported.
class CFollowSink : public CRecordingSink {
public:
    std::function<bool()> m_onWait;
    // Both the deadline and m_closedAfter are measured from here, so it has to be set before the
    // first wait. Otherwise the deadline would count from the clock's epoch.
    std::chrono::steady_clock::time_point m_caughtUp{};
    std::chrono::steady_clock::duration m_closedAfter{};

    void OnCaughtUp() override {
        CRecordingSink::OnCaughtUp();
        m_caughtUp = std::chrono::steady_clock::now();
    }
    void OnRollSet(const SRollSetReport& report) override {
        CRecordingSink::OnRollSet(report);
        m_closedAfter = std::chrono::steady_clock::now() - m_caughtUp;
    }
    void WaitForLogChange() override {
        // m_onWait runs at each wait, before the deadline is tested, and must be set, since
        // calling an empty std::function throws. The 20 seconds keep a set that never closes from
        // hanging the test. Cancelling returns at once instead of waiting for the log again.
        if (m_onWait() || std::chrono::steady_clock::now() - m_caughtUp > 20s) {
            m_bCancel = 1;
            return;
        }
        CRecordingSink::WaitForLogChange();
    }
};

// Blocks until the sink cancels the scan, so m_onWait must be in place before the call.
void FollowWithPauseOfOneSecond(const CTempFile& log, CFollowSink& sink) {
    sink.m_request.m_logPath = log.Path();
    sink.m_request.m_bFollow = true;
    sink.m_request.m_reports.m_closeRollSets = SCloseOnPause{1};
    sink.Scan();
}

// Both rolls carry the same stamp, so the log's own times show no gap and only the clock can close
// the set.
TEST(RollPauseClock, AFollowClosesTheOpenSetOnceThePauseHasPassedSinceItsLastRoll) {
    const CTempFile log(LogLines({{"05 20:00:00", "Aa", 50}}, EForm::TwoLine));
    CFollowSink sink;
    bool bAppended = false;
    bool bClosedWhileFollowing = false;
    sink.m_onWait = [&] {
        // A cancel reports the open set too, so the flag is what proves that the set was closed
        // during the follow and not by the deadline's cancel.
        if (!sink.m_rollSets.empty()) {
            bClosedWhileFollowing = true;
            return true;
        }
        if (!bAppended && std::chrono::steady_clock::now() - sink.m_caughtUp > 500ms) {
            log.Append(LogLines({{"05 20:00:00", "Bb", 70}}, EForm::TwoLine));
            bAppended = true;
        }
        return false;
    };
    FollowWithPauseOfOneSecond(log, sink);
    EXPECT_TRUE(bClosedWhileFollowing);
    // Bb's roll, read half a second in, started the wait again.
    EXPECT_EQ(ReportedSets(sink), Sets{"05 20:00:00 Bb 70 Aa 50"});
    // Bb is appended after more than 500 ms and then a full second must pass. Counted from Aa's
    // roll alone, the set would have closed after about one second.
    EXPECT_GT(sink.m_closedAfter, 1500ms);
}

TEST(RollPauseClock, ADieAnnouncementReadBeforeTheClockClosesTheSetHeadsTheNext) {
    const std::string stamp = Stamp("05 20:00:30") + " ";
    // The log stops halfway through Bb's roll. The result line appended later names no roller, so
    // Bb's name can only come from this announcement, which has to outlast the closing of Aa's
    // set.
    const CTempFile log(LogLines({{"05 20:00:00", "Aa", 50}}, EForm::TwoLine) + stamp +
                        "**A Magic Die is rolled by Bb.\r\n");
    CFollowSink sink;
    bool bAppended = false;
    sink.m_onWait = [&] {
        if (bAppended) {
            return true; // the result was read: the cancel reports its set
        }
        // The result is held back until the clock has reported Aa's set. Appended earlier, it
        // would be a roll read while that set was still open.
        if (!sink.m_rollSets.empty()) {
            log.Append(stamp + "**It could have been any number from 1 to 100, but this time it "
                               "turned up a 70.\r\n");
            bAppended = true;
        }
        return false;
    };
    FollowWithPauseOfOneSecond(log, sink);
    EXPECT_EQ(ReportedSets(sink), (Sets{"05 20:00:00 Aa 50", "05 20:00:30 Bb 70"}));
}

} // namespace
