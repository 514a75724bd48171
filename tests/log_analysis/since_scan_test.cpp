// A scan and a follow that start at a time: only what the log says from then
// on is reported, and the progress figure runs over that stretch alone.
#include "evening_log.h"
#include "night/night.h"
#include "reading/log_reader.h"
#include "reading/time_stamp.h"
#include "recognition/recognizer.h"
#include "recording_sink.h"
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
        const auto sink = ScanContent(
            kEvening, [&since](CRecordingSink& h) { h.m_request.m_readWindow = since; });
        EXPECT_EQ(sink->m_strLootPane, "Cap - Late\r\n");
        EXPECT_EQ(sink->m_strRollPane,
                  "\r\n[Mon Feb 16 21:30:02 2009]\r\n1) Riviro rolled 91 (1 - 100).\r\n");
        // The window is the stretch read, in CR LF lines: the figure ends at 100.
        ASSERT_FALSE(sink->m_progress.empty());
        EXPECT_EQ(sink->m_progress.back(), 100);
    }
}

TEST(SinceScan, NothingLateEnoughReadsNothing) {
    const auto sink = ScanContent(kEvening, [](CRecordingSink& h) {
        h.m_request.m_readWindow = SSinceTime{false, CalendarSeconds(2009, 2, 16, 21, 30, 10)};
    });
    EXPECT_EQ(sink->m_calls, Calls{"clear"});
}

TEST(SinceScan, FollowStartsAtTheTimeAndGoesOnWithWhatIsAppended) {
    const CTempFile log(kEvening);
    CRecordingSink sink;
    sink.m_request.m_logPath = log.Path();
    sink.m_request.m_readWindow = kHalfPast;
    CNight night(sink, sink.m_request);
    CRecognizer recognizer(night, sink.m_request.m_reports, false);
    CLineSource source(sink, recognizer, sink.m_bCancel);
    CLogReader reader(source);
    ASSERT_FALSE(reader.Open(sink.m_request));
    ASSERT_FALSE(reader.ReadNew());
    EXPECT_EQ(sink.m_strLootPane, "Cap - Late\r\n");
    EXPECT_EQ(sink.m_progress.back(), 100);
    source.StopProgress();

    sink.m_calls.clear();
    log.Append("[Mon Feb 16 21:31:00 2009] --Later has looted a Hat.--\r\n");
    ASSERT_FALSE(reader.ReadNew());
    EXPECT_EQ(sink.m_calls, Calls{"append looted Hat - Later"});
}

} // namespace
