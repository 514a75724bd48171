// Following a log that the game keeps writing: the first read of the window,
// appended pieces, and a log that is cut short or replaced.
#include "follow_lines.h"
#include "log_follower.h"
#include "recording_host.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

class LogFollower : public testing::Test {
protected:
    LogFollower() { m_host.m_request.m_logPath = m_log.Path(); }

    // The calls that one ReadNew makes. As in a follow, only the first read,
    // of the read window, moves the progress figure.
    Calls ReadNew() {
        m_host.m_calls.clear();
        EXPECT_FALSE(m_follower.ReadNew());
        m_source.StopProgress();
        return m_host.m_calls;
    }

    std::error_code Open() { return m_follower.Open(m_host.m_request); }

    CTempFile m_log;
    CRecordingHost m_host;
    SParseState m_state;
    CLineSource m_source{m_host, m_host.m_request.m_reports, m_state, m_host.m_bCancel};
    CLogFollower m_follower{m_source};
};

TEST_F(LogFollower, FirstReadThenOnlyWhatWasAppendedOnceItsLineEnds) {
    m_log.Write(kRoll + Loot("A", "Cap") + "[T] --B has looted a Ha");
    ASSERT_FALSE(Open());
    // The unfinished last line is not read yet, so the figure stays below 100.
    EXPECT_EQ(ReadNew(),
              (Calls{"progress 22", "progress 70", "append 1003 Cap - A", "progress 87"}));
    EXPECT_EQ(ReadNew(), Calls{});

    m_log.Append("t.--\r");
    EXPECT_EQ(ReadNew(), Calls{});
    m_log.Append("\n" + kSeparator);
    EXPECT_EQ(ReadNew(), (Calls{"append 1003 Hat - B", "append 1004 ", "append 1004 [T1]",
                                "append 1004 1) Zudada rolled 64 (1 - 100)."}));
}

TEST_F(LogFollower, LastWindowStartsInsideALineAndGoesOnFromTheEnd) {
    std::string chat;
    while (chat.size() < 1'000'000) {
        chat += "[T] Kallix tells the guild, 'pulling in 2'\r\n";
    }
    m_log.Write(Loot("A", "Early") + chat + Loot("B", "Late"));
    m_host.m_request.m_nReadAll = 0;
    m_host.m_request.m_nReadSize = 1;
    ASSERT_FALSE(Open());
    ReadNew();
    EXPECT_EQ(m_host.m_strLootPane, "Late - B\r\n");
    EXPECT_EQ(m_host.m_progress.back(), 100);

    m_log.Append(Loot("C", "Next"));
    EXPECT_EQ(ReadNew(), Calls{"append 1003 Next - C"});
}

TEST_F(LogFollower, LogCutShortIsReadFromItsStart) {
    // The old log's unfinished last line counts as its last line; the roll
    // set it left open is closed by the new content.
    m_log.Write(kRoll + Loot("A", "Cap") + "[T] --B has looted a Hat.--");
    ASSERT_FALSE(Open());
    ReadNew();
    m_log.Write(kSeparator);
    EXPECT_EQ(ReadNew(), (Calls{"append 1003 Hat - B", "append 1004 ", "append 1004 [T1]",
                                "append 1004 1) Zudada rolled 64 (1 - 100)."}));
}

TEST_F(LogFollower, ReplacedLogIsReadFromItsStartAfterTheOldOnesLastLines) {
    m_log.Write(kRoll);
    ASSERT_FALSE(Open());
    ReadNew();
    // The game writes a last line to its log, moves it aside and starts anew.
    m_log.Append(Loot("A", "Old"));
    const fs::path aside = m_log.Path().string() + ".old";
    fs::rename(m_log.Path(), aside);
    m_log.Write(Loot("B", "New") + kSeparator);

    EXPECT_EQ(ReadNew(),
              (Calls{"append 1003 Old - A", "append 1003 New - B", "append 1004 ", "append 1004 [T1]",
                     "append 1004 1) Zudada rolled 64 (1 - 100)."}));
    fs::remove(aside);
}

TEST_F(LogFollower, PathWithoutAFileForAWhileKeepsTheOldLog) {
    m_log.Write(Loot("A", "Cap"));
    ASSERT_FALSE(Open());
    ReadNew();
    const fs::path aside = m_log.Path().string() + ".old";
    fs::rename(m_log.Path(), aside);
    EXPECT_EQ(ReadNew(), Calls{});
    std::ofstream(aside, std::ios::app) << Loot("B", "Hat");
    EXPECT_EQ(ReadNew(), Calls{"append 1003 Hat - B"});
    fs::remove(aside);
}

TEST(LogFollowerErrors, MissingLogAndFailingReadAreReturned) {
    CRecordingHost host;
    SParseState state;
    CLineSource source(host, host.m_request.m_reports, state, host.m_bCancel);
    host.m_request.m_logPath = "/nonexistent-brindle-dir/eqlog.txt";
    EXPECT_EQ(CLogFollower(source).Open(host.m_request), std::errc::no_such_file_or_directory);

#ifdef __linux__
    // A regular file whose reads fail: the process's own memory, which has
    // nothing mapped at offset 0.
    host.m_request.m_logPath = "/proc/self/mem";
    CLogFollower follower(source);
    ASSERT_FALSE(follower.Open(host.m_request));
    EXPECT_EQ(follower.ReadNew(), std::errc::io_error);
#endif
}

} // namespace
