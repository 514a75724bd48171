// A scan and a follow that start at a time: only what the log says from then
// on is reported, and the progress figure runs over that stretch alone.
#include "evening_log.h"
#include "log_follower.h"
#include "recording_host.h"
#include "scan_fixture.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

const SSinceTime kHalfPast{false, CalendarSeconds(2009, 2, 16, 21, 30, 0)};

TEST(SinceScan, ReportsFromTheTimeOnAndEndsTheFigureAtOneHundred) {
    for (const SSinceTime& since : {kHalfPast, SSinceTime{true, 9}}) {
        const auto host =
            ScanContent(kEvening, [&since](CRecordingHost& h) { h.m_request.m_since = since; });
        EXPECT_EQ(host->m_strLootPane, "Cap - Late\r\n");
        EXPECT_EQ(host->m_strRollPane,
                  "\r\n[Mon Feb 16 21:30:02 2009]\r\n1) Riviro rolled 91 (1 - 100).\r\n");
        // The window is the stretch read, in CR LF lines: the figure ends at 100.
        ASSERT_FALSE(host->m_progress.empty());
        EXPECT_EQ(host->m_progress.back(), 100);
    }
}

TEST(SinceScan, NothingLateEnoughReadsNothing) {
    const auto host = ScanContent(kEvening, [](CRecordingHost& h) {
        h.m_request.m_since = SSinceTime{false, CalendarSeconds(2009, 2, 16, 21, 30, 10)};
        h.m_request.m_nReadAll = 0; // the time, not the tail, chooses what is read
        h.m_request.m_nReadSize = 1;
    });
    EXPECT_EQ(host->m_calls, Calls{"clear"});
}

TEST(SinceScan, FollowStartsAtTheTimeAndGoesOnWithWhatIsAppended) {
    const CTempFile log(kEvening);
    CRecordingHost host;
    SParseState state;
    host.m_request.m_logPath = log.Path();
    host.m_request.m_since = kHalfPast;
    CLineSource source(host, host.m_request.m_reports, state, host.m_bCancel);
    CLogFollower follower(source);
    ASSERT_FALSE(follower.Open(host.m_request));
    ASSERT_FALSE(follower.ReadNew());
    EXPECT_EQ(host.m_strLootPane, "Cap - Late\r\n");
    EXPECT_EQ(host.m_progress.back(), 100);
    source.StopProgress();

    host.m_calls.clear();
    log.Append("[Mon Feb 16 21:31:00 2009] --Later has looted a Hat.--\r\n");
    ASSERT_FALSE(follower.ReadNew());
    EXPECT_EQ(host.m_calls, Calls{"append 1003 Hat - Later"});
}

} // namespace
