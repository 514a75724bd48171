// Following a log that the game keeps writing: the first read of the window,
// appended pieces, a log that is cut short or replaced, and a move to another
// log.
#include "follow_lines.h"
#include "night/night.h"
#include "reading/log_reader.h"
#include "recognition/recognizer.h"
#include "recording_sink.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

class LogReader : public testing::Test {
protected:
    LogReader() { m_sink.m_request.m_logPath = m_log.Path(); }

    // The calls that one ReadNew makes. As in a follow, only the first read,
    // of the read window, moves the progress figure.
    Calls ReadNew() {
        m_sink.m_calls.clear();
        EXPECT_FALSE(m_reader.ReadNew());
        m_source.StopProgress();
        return m_sink.m_calls;
    }

    std::error_code Open() { return m_reader.Open(m_sink.m_request); }

    CTempFile m_log;
    CRecordingSink m_sink;
    CNight m_night{m_sink, m_sink.m_request};
    CRecognizer m_recognizer{m_night, m_sink.m_request.m_reports, false};
    CLineSource m_source{m_sink, m_recognizer, m_sink.m_bCancel};
    CLogReader m_reader{m_source};
};

TEST_F(LogReader, FirstReadThenOnlyWhatWasAppendedOnceItsLineEnds) {
    m_log.Write(kRoll + Loot("A", "Cap") + "[T] --B has looted a Ha");
    ASSERT_FALSE(Open());
    // The unfinished last line is not read yet, so the figure stays below 100.
    EXPECT_EQ(ReadNew(),
              (Calls{"progress 22", "progress 70", "append looted Cap - A", "progress 87"}));
    EXPECT_EQ(ReadNew(), Calls{});

    m_log.Append("t.--\r");
    EXPECT_EQ(ReadNew(), Calls{});
    m_log.Append("\n" + kSeparator);
    EXPECT_EQ(ReadNew(), (Calls{"append looted Hat - B", "append random ", "append random [T1]",
                                "append random 1) Zudada rolled 64 (1 - 100)."}));
}

TEST_F(LogReader, LastWindowStartsInsideALineAndGoesOnFromTheEnd) {
    std::string chat;
    while (chat.size() < 1'000'000) {
        chat += "[T] Kallix tells the guild, 'pulling in 2'\r\n";
    }
    m_log.Write(Loot("A", "Early") + chat + Loot("B", "Late"));
    m_sink.m_request.m_readWindow = SLastMegabytes{1};
    ASSERT_FALSE(Open());
    ReadNew();
    EXPECT_EQ(m_sink.m_strLootPane, "Late - B\r\n");
    EXPECT_EQ(m_sink.m_progress.back(), 100);

    m_log.Append(Loot("C", "Next"));
    EXPECT_EQ(ReadNew(), Calls{"append looted Next - C"});
}

TEST_F(LogReader, LogCutShortIsReadFromItsStart) {
    // The old log's unfinished last line counts as its last line; the roll
    // set it left open is closed by the new content.
    m_log.Write(kRoll + Loot("A", "Cap") + "[T] --B has looted a Hat.--");
    ASSERT_FALSE(Open());
    ReadNew();
    m_log.Write(kSeparator);
    EXPECT_EQ(ReadNew(), (Calls{"append looted Hat - B", "append random ", "append random [T1]",
                                "append random 1) Zudada rolled 64 (1 - 100)."}));
}

TEST_F(LogReader, ReplacedLogIsReadFromItsStartAfterTheOldOnesLastLines) {
    m_log.Write(kRoll);
    ASSERT_FALSE(Open());
    ReadNew();
    // The game writes a last line to its log, moves it aside and starts anew.
    m_log.Append(Loot("A", "Old"));
    const fs::path aside = m_log.Path().string() + ".old";
    fs::rename(m_log.Path(), aside);
    m_log.Write(Loot("B", "New") + kSeparator);

    EXPECT_EQ(ReadNew(),
              (Calls{"append looted Old - A", "append looted New - B", "append random ",
                     "append random [T1]", "append random 1) Zudada rolled 64 (1 - 100)."}));
    fs::remove(aside);
}

TEST_F(LogReader, PathWithoutAFileForAWhileKeepsTheOldLog) {
    m_log.Write(Loot("A", "Cap"));
    ASSERT_FALSE(Open());
    ReadNew();
    const fs::path aside = m_log.Path().string() + ".old";
    fs::rename(m_log.Path(), aside);
    EXPECT_EQ(ReadNew(), Calls{});
    std::ofstream(aside, std::ios::app) << Loot("B", "Hat");
    EXPECT_EQ(ReadNew(), Calls{"append looted Hat - B"});
    fs::remove(aside);
}

TEST_F(LogReader, MoveGoesOnWithAnotherLogFromWhereItStoodAfterTheOldOnesLastLines) {
    const std::string kBefore = Loot("B", "Before");
    struct SCase {
        const char* name;
        std::uint64_t nFrom;
        Calls read; // what the next read hands on
    };
    const SCase cases[] = {
        {"from its length then", kBefore.size(), {"append looted After - B"}},
        {"from its start", 0, {"append looted Before - B", "append looted After - B"}},
        {"cut shorter since: from its start",
         kBefore.size() + 100,
         {"append looted Before - B", "append looted After - B"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.Write(Loot("A", "Cap"));
        ASSERT_FALSE(Open());
        ReadNew();
        const CTempFile other(kBefore);
        m_log.Append("[T] --A has looted a Hat.--"); // its last line, which no LF ends
        m_sink.m_calls.clear();
        bool bMoved = false;
        ASSERT_FALSE(m_reader.MoveTo(other.Path(), c.nFrom, bMoved));
        EXPECT_TRUE(bMoved);
        EXPECT_EQ(m_sink.m_calls, Calls{"append looted Hat - A"});
        EXPECT_EQ(m_reader.LogPath(), other.Path());
        other.Append(Loot("B", "After"));
        m_log.Append(Loot("A", "Left Behind"));
        EXPECT_EQ(ReadNew(), c.read);

        // A log that cannot be opened just now leaves the reader where it is.
        ASSERT_FALSE(m_reader.MoveTo("/nonexistent-brindle-dir/eqlog_C_srv.txt", 0, bMoved));
        EXPECT_FALSE(bMoved);
        other.Append(Loot("B", "Still"));
        EXPECT_EQ(ReadNew(), Calls{"append looted Still - B"});
    }
}

TEST(LogReaderErrors, MissingLogAndFailingReadAreReturned) {
    CRecordingSink sink;
    CNight night(sink, sink.m_request);
    CRecognizer recognizer(night, sink.m_request.m_reports, false);
    CLineSource source(sink, recognizer, sink.m_bCancel);
    sink.m_request.m_logPath = "/nonexistent-brindle-dir/eqlog.txt";
    EXPECT_EQ(CLogReader(source).Open(sink.m_request), std::errc::no_such_file_or_directory);

#ifdef __linux__
    // A regular file whose reads fail: the process's own memory, which has
    // nothing mapped at offset 0.
    sink.m_request.m_logPath = "/proc/self/mem";
    CLogReader reader(source);
    ASSERT_FALSE(reader.Open(sink.m_request));
    EXPECT_EQ(reader.ReadNew(), std::errc::io_error);
#endif
}

} // namespace
