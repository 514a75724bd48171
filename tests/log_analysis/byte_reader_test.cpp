// Reading ahead on a thread of its own must be invisible: the bytes come in
// file order from whatever offset the caller asks, and whenever a read of the
// line source returns, reading goes on right after the bytes it took, whether
// it stopped at the end, at a Ctrl-Z or at a cancel while the thread was
// blocks ahead.
#include "follow_lines.h"
#include "night/night.h"
#include "reading/byte_reader.h"
#include "reading/line_source.h"
#include "reading/log_file.h"
#include "reading/log_reader.h"
#include "recognition/recognizer.h"
#include "recording_sink.h"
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

// The file's bytes from offset on as reader gives them, up to the end or until
// at least count of them are read.
std::string BytesFrom(CByteReader& reader, std::uint64_t offset, std::uint64_t count) {
    std::string bytes;
    while (bytes.size() < count) {
        std::string_view block;
        EXPECT_FALSE(reader.BytesAt(offset + bytes.size(), block));
        if (block.empty()) {
            break;
        }
        bytes += block;
    }
    return bytes;
}

TEST(ByteReader, BytesComeInFileOrderWhereverTheCallerGoesOn) {
    std::string content;
    for (std::size_t i = 0; i < 5 * kReadAheadBlockSize + 777; ++i) {
        content += static_cast<char>(i * 7 % 251);
    }
    const CTempFile log(content);
    // Where the caller goes on after reading the first blocks (one read here,
    // then the thread's): behind, inside or past what the thread has read
    // ahead, on a block's edge or not.
    const std::size_t goOnAt[] = {0,
                                  1,
                                  kReadBlockSize - 1,
                                  kReadBlockSize,
                                  kReadBlockSize + 1,
                                  kReadBlockSize + kReadAheadBlockSize,
                                  3 * kReadAheadBlockSize + 5,
                                  content.size()};
    for (const EReadAhead readAhead : {EReadAhead::kAlways, EReadAhead::kNever}) {
        for (const std::size_t offset : goOnAt) {
            CLogFile file;
            ASSERT_FALSE(file.Open(log.Path()));
            CByteReader reader(file, readAhead);
            const std::string first = BytesFrom(reader, 0, 2 * kReadAheadBlockSize);
            EXPECT_TRUE(first == content.substr(0, first.size())) << "go on at " << offset;
            EXPECT_GE(first.size(), 2 * kReadAheadBlockSize);
            const std::string rest = BytesFrom(reader, offset, content.size());
            EXPECT_TRUE(rest == content.substr(offset)) << "go on at " << offset;
            for (int i = 0; i < 2; ++i) { // the end stays the end
                std::string_view bytes = "x";
                EXPECT_FALSE(reader.BytesAt(content.size(), bytes));
                EXPECT_TRUE(bytes.empty());
            }
        }
    }
}

// A line source reading a log through a byte reader that always reads ahead,
// as the log reader does, from where its last read ended.
struct SSource {
    explicit SSource(const CTempFile& log) { EXPECT_FALSE(m_file.Open(log.Path())); }

    std::uint64_t ReadAvailable() {
        std::uint64_t bytesRead = 0;
        EXPECT_FALSE(m_source.ReadAvailable(m_bytes, 0, m_nPosition, bytesRead));
        m_nPosition += bytesRead;
        return bytesRead;
    }

    CLogFile m_file;
    CByteReader m_bytes{m_file, EReadAhead::kAlways};
    CRecordingSink m_sink;
    CNight m_night{m_sink, m_sink.m_request};
    CRecognizer m_recognizer{m_night, m_sink.m_request.m_reports, false};
    CLineSource m_source{m_sink, m_recognizer, m_sink.m_bCancel};
    std::uint64_t m_nPosition = 0;
};

TEST(ByteReader, EarlyReturnLeavesThePositionAfterWhatWasHandedOn) {
    // Both stops come a few blocks in, once the reader thread runs, with
    // megabytes after them for it to run ahead through.
    const std::string before = Chat(3 * kReadAheadBlockSize);
    const std::string after = Chat(3'000'000) + Loot("B", "Hat");
    const std::string cancelled = before + Loot("A", "Cap") + after;
    const std::string ctrlZ = before + Loot("A", "Cap") + "\x1a" + after;

    {
        const CTempFile log(cancelled);
        SSource source(log);
        source.m_sink.m_onAppend = [&source](EPane, const std::string&) {
            source.m_sink.m_bCancel = 1;
        };
        const std::uint64_t bytesRead = source.ReadAvailable();
        EXPECT_EQ(source.m_sink.m_strLootPane, "Cap - A\r\n");
        ASSERT_LE(bytesRead, cancelled.size());
        // Reading goes on right after the bytes taken, whatever the thread
        // had read ahead.
        EXPECT_TRUE(BytesFrom(source.m_bytes, bytesRead, 100).substr(0, 100) ==
                    cancelled.substr(bytesRead, 100));
    }
    {
        const CTempFile log(ctrlZ);
        SSource source(log);
        const std::uint64_t first = source.ReadAvailable();
        ASSERT_LE(first, ctrlZ.size());
        // What is behind the Ctrl-Z is read by the next call, and only once.
        EXPECT_EQ(first + source.ReadAvailable(), ctrlZ.size());
        EXPECT_EQ(source.m_sink.m_strLootPane, "Cap - A\r\n");
    }
}

TEST(ByteReader, LineAppendedAfterTheReaderMetTheEndIsReadInTheSameCall) {
    // The loot line that appends comes in the last block: by the time the
    // scan reaches it, the reader has mostly read to the end already.
    const std::string content = Chat(2'000'000) + Loot("A", "Early") + Chat(1000);
    const CTempFile log(content);
    SSource source(log);
    const std::string late = Loot("B", "Late");
    source.m_sink.m_onAppend = [&log, &late](EPane, const std::string& line) {
        if (line == "Early - A") {
            log.Append(late);
        }
    };
    EXPECT_EQ(source.ReadAvailable(), content.size() + late.size());
    EXPECT_EQ(source.m_sink.m_strLootPane, "Early - A\r\nLate - B\r\n");
}

TEST(ByteReader, FollowGoesOnAfterAnUnfinishedLineOfALargeRead) {
    // The log reader counts the bytes read to know where it is: a byte read
    // ahead but counted twice or not at all would make the log look cut short
    // (read again from its start) or skip or repeat what comes next.
    const CTempFile log(Chat(1'500'000) + Loot("A", "Cap") + "[T] --B has looted a Ha");
    CRecordingSink sink;
    sink.m_request.m_logPath = log.Path();
    CNight night(sink, sink.m_request);
    CRecognizer recognizer(night, sink.m_request.m_reports, false);
    CLineSource source(sink, recognizer, sink.m_bCancel);
    CLogReader reader(source, EReadAhead::kAlways);
    ASSERT_FALSE(reader.Open(sink.m_request));
    ASSERT_FALSE(reader.ReadNew());
    EXPECT_EQ(sink.m_strLootPane, "Cap - A\r\n");

    log.Append("t.--\r\n" + Loot("C", "Ring"));
    ASSERT_FALSE(reader.ReadNew());
    ASSERT_FALSE(reader.ReadNew());
    EXPECT_EQ(sink.m_strLootPane, "Cap - A\r\nHat - B\r\nRing - C\r\n");
}

} // namespace
