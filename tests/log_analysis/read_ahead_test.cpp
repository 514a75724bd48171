// Reading ahead on a thread of its own must be invisible: the bytes come in
// file order, and whenever a read of the line source returns, the file's read
// position is right after the bytes it handed on, whether it stopped at the
// end, at a Ctrl-Z or at a cancel while the reader thread was blocks ahead.
#include "follow_lines.h"
#include "line_source.h"
#include "log_file.h"
#include "log_follower.h"
#include "read_ahead.h"
#include "recording_host.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Chat lines without a marker, about size bytes of them.
std::string Chat(std::size_t size) {
    std::string chat;
    while (chat.size() < size) {
        chat += "[T] Kallix tells the guild, 'pulling in " + std::to_string(chat.size()) + "'\r\n";
    }
    return chat;
}

// The next count bytes at file's read position.
std::string NextBytes(CLogFile& file, std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t got = 0;
    EXPECT_FALSE(file.Read(bytes.data(), bytes.size(), got));
    bytes.resize(got);
    return bytes;
}

TEST(ReadAhead, BytesComeInOrderAndStopPutsThePositionAfterTheBytesTaken) {
    std::string content;
    for (std::size_t i = 0; i < 5 * kReadBlockSize + 777; ++i) {
        content += static_cast<char>(i * 7 % 251);
    }
    const CTempFile log(content);
    const std::size_t takes[] = {0,
                                 1,
                                 kReadBlockSize - 1,
                                 kReadBlockSize,
                                 kReadBlockSize + 1,
                                 3 * kReadBlockSize + 5,
                                 content.size()};
    for (const std::size_t take : takes) {
        CLogFile file;
        ASSERT_FALSE(file.Open(log.Path()));
        std::string taken;
        {
            CReadAhead readAhead(file);
            // Pieces that cut across the blocks at ever other places.
            for (std::size_t piece = 1000; taken.size() < take; piece = piece * 3 % 300'007) {
                std::string bytes(std::min(piece, take - taken.size()), '\0');
                std::size_t got = 0;
                ASSERT_FALSE(readAhead.Read(bytes.data(), bytes.size(), got));
                ASSERT_NE(got, 0u) << "take " << take;
                taken.append(bytes, 0, got);
            }
            if (take == content.size()) {
                char byte = 0;
                std::size_t got = 1;
                for (int i = 0; i < 2; ++i) { // the end stays the end
                    EXPECT_FALSE(readAhead.Read(&byte, 1, got));
                    EXPECT_EQ(got, 0u);
                }
            }
            EXPECT_FALSE(readAhead.Stop());
        }
        EXPECT_TRUE(taken == content.substr(0, take)) << "take " << take;
        EXPECT_TRUE(NextBytes(file, 100) == content.substr(take, 100)) << "take " << take;
    }
}

// A line source reading a log straight from a CLogFile, as the follower does.
struct SSource {
    explicit SSource(const CTempFile& log) { EXPECT_FALSE(m_file.Open(log.Path())); }

    std::uint64_t ReadAvailable() {
        std::uint64_t bytesRead = 0;
        EXPECT_FALSE(m_source.ReadAvailable(m_file, bytesRead));
        return bytesRead;
    }

    CLogFile m_file;
    CRecordingHost m_host;
    SParseState m_state;
    CLineSource m_source{m_host, m_host.m_request.m_reports, m_state, m_host.m_bCancel};
};

TEST(ReadAhead, EarlyReturnLeavesThePositionAfterWhatWasHandedOn) {
    // Both stops come a few blocks in, once the reader thread runs, with
    // megabytes after them for it to run ahead through.
    const std::string before = Chat(3 * kReadBlockSize);
    const std::string after = Chat(3'000'000) + Loot("B", "Hat");
    const std::string cancelled = before + Loot("A", "Cap") + after;
    const std::string ctrlZ = before + Loot("A", "Cap") + "\x1a" + after;

    {
        const CTempFile log(cancelled);
        SSource source(log);
        source.m_host.m_onAppend = [&source](int, const std::string&) {
            source.m_host.m_bCancel = 1;
        };
        const std::uint64_t bytesRead = source.ReadAvailable();
        EXPECT_EQ(source.m_host.m_strLootPane, "Cap - A\r\n");
        ASSERT_LE(bytesRead, cancelled.size());
        EXPECT_TRUE(NextBytes(source.m_file, 100) == cancelled.substr(bytesRead, 100));
    }
    {
        const CTempFile log(ctrlZ);
        SSource source(log);
        const std::uint64_t first = source.ReadAvailable();
        ASSERT_LE(first, ctrlZ.size());
        // What is behind the Ctrl-Z is read by the next call, and only once.
        EXPECT_EQ(first + source.ReadAvailable(), ctrlZ.size());
        EXPECT_EQ(source.m_host.m_strLootPane, "Cap - A\r\n");
    }
}

TEST(ReadAhead, LineAppendedAfterTheReaderMetTheEndIsReadInTheSameCall) {
    // The loot line that appends comes in the last block: by the time the
    // scan reaches it, the reader has mostly read to the end already.
    const std::string content = Chat(2'000'000) + Loot("A", "Early") + Chat(1000);
    const CTempFile log(content);
    SSource source(log);
    const std::string late = Loot("B", "Late");
    source.m_host.m_onAppend = [&log, &late](int, const std::string& line) {
        if (line == "Early - A") {
            log.Append(late);
        }
    };
    EXPECT_EQ(source.ReadAvailable(), content.size() + late.size());
    EXPECT_EQ(source.m_host.m_strLootPane, "Early - A\r\nLate - B\r\n");
}

TEST(ReadAhead, FollowGoesOnAfterAnUnfinishedLineOfALargeRead) {
    // The follower counts the bytes read to know where it is: a byte read
    // ahead but counted twice or not at all would make the log look cut short
    // (read again from its start) or skip or repeat what comes next.
    const CTempFile log(Chat(1'500'000) + Loot("A", "Cap") + "[T] --B has looted a Ha");
    CRecordingHost host;
    host.m_request.m_logPath = log.Path();
    SParseState state;
    CLineSource source(host, host.m_request.m_reports, state, host.m_bCancel);
    CLogFollower follower(source);
    ASSERT_FALSE(follower.Open(host.m_request));
    ASSERT_FALSE(follower.ReadNew());
    EXPECT_EQ(host.m_strLootPane, "Cap - A\r\n");

    log.Append("t.--\r\n" + Loot("C", "Ring"));
    ASSERT_FALSE(follower.ReadNew());
    ASSERT_FALSE(follower.ReadNew());
    EXPECT_EQ(host.m_strLootPane, "Cap - A\r\nHat - B\r\nRing - C\r\n");
}

} // namespace
