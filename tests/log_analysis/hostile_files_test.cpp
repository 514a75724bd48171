// Logs that a crashed game, a careless player or a log rotation leave behind,
// and paths that name no log at all. Every scan must end cleanly: the
// completion sequence runs, the thread marker is cleared, nothing hangs.
#include "log_analysis.h"
#include "recording_sink.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <random>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

// ThreadSanitizer shadows every byte the reader holds several times over: a
// line of a gigabyte costs it 8 GB and minutes. What it checks, the scan's
// sharing with the thread that cancels it, is the same for a small file.
#ifdef __SANITIZE_THREAD__
constexpr bool kThreadSanitizer = true;
#else
constexpr bool kThreadSanitizer = false;
#endif

// A hung scan would stall the whole suite; give up loudly instead. The
// deadline leaves room for the sanitizer builds.
void ScanOrAbort(CRecordingSink& sink) {
    auto scan = std::async(std::launch::async, [&sink] { sink.Scan(); });
    if (scan.wait_for(std::chrono::minutes(2)) != std::future_status::ready) {
        std::fprintf(stderr, "the scan of '%s' has not ended after two minutes\n",
                     sink.m_request.m_logPath.string().c_str());
        std::abort();
    }
}

// What every scan that opened and read its file must show at the end.
void ExpectCleanEnd(const CRecordingSink& sink) {
    ASSERT_FALSE(sink.m_calls.empty());
    EXPECT_EQ(sink.m_calls.front(), "clear");
    EXPECT_EQ(std::count(sink.m_calls.begin(), sink.m_calls.end(), "error"), 0);
    EXPECT_TRUE(std::all_of(sink.m_progress.begin(), sink.m_progress.end(),
                            [](std::int32_t percent) { return percent > 0; }));
    EXPECT_EQ(
        std::adjacent_find(sink.m_progress.begin(), sink.m_progress.end(),
                           [](std::int32_t before, std::int32_t after) { return after <= before; }),
        sink.m_progress.end())
        << "progress positions must grow strictly";
}

std::string LootLine(const std::string& looter, const std::string& item) {
    return "[Tue Mar 03 20:15:07 2009] --" + looter + " has looted a " + item + ".--\r\n";
}

// Chat without any marker byte, so that the block search has nothing to stop at.
const std::string kChatLine =
    "[Tue Mar 03 20:15:09 2009] Kallix tells the guild, 'pulling in two'\r\n";

void AppendRepeated(const fs::path& path, const std::string& piece, std::uint64_t bytes) {
    std::string block;
    while (block.size() < (1u << 20)) {
        block += piece;
    }
    std::ofstream out(path, std::ios::binary | std::ios::app);
    for (std::uint64_t left = bytes; left > 0;) {
        const std::uint64_t now = std::min<std::uint64_t>(left, block.size());
        out.write(block.data(), static_cast<std::streamsize>(now));
        left -= now;
    }
}

// A file that reads back as a run of NUL bytes without taking disk space.
void AppendHole(const fs::path& path, std::uint64_t bytes) {
    fs::resize_file(path, fs::file_size(path) + bytes);
}

TEST(HostileFiles, GigabyteOfNulBytesBeforeRealLines) {
    if (kThreadSanitizer) {
        GTEST_SKIP() << "a line this long is too big for ThreadSanitizer's shadow memory";
    }
    // A game that crashed leaves a run of NUL bytes where its last writes were
    // meant to go, and goes on writing after it once restarted. The run has no
    // line feed: it becomes the start of the first line written after it.
    const CTempFile log(LootLine("Aaa", "Before"));
    AppendHole(log.Path(), 1'000'000'000);
    log.Append(LootLine("Bbb", "After") +
               "[Tue Mar 03 20:16:00 2009] **A Magic Die is rolled by Ccc.\r\n"
               "[Tue Mar 03 20:16:00 2009] **It could have been any number from 1 to 10, but this "
               "time it turned up a 7.\r\n");
    CRecordingSink sink;
    sink.m_request.m_logPath = log.Path();
    ScanOrAbort(sink);

    ExpectCleanEnd(sink);
    EXPECT_EQ(sink.m_strLootPane, "Before - Aaa\r\nAfter - Bbb\r\n");
    EXPECT_EQ(sink.m_strRollPane,
              "\r\n[Tue Mar 03 20:16:00 2009]\r\n1) Ccc rolled 7 (1 - 10).\r\n");
    ASSERT_FALSE(sink.m_progress.empty());
    EXPECT_EQ(sink.m_progress.back(), 100); // CR LF lines count exactly their bytes
}

TEST(HostileFiles, LineOfTwoHundredMegabytes) {
    if (kThreadSanitizer) {
        GTEST_SKIP() << "a line this long is too big for ThreadSanitizer's shadow memory";
    }
    // 200 MB without a line feed (only lone CRs), held whole because it ends
    // in a loot message, then ordinary lines; the last one has no line end.
    const CTempFile log(LootLine("Aaa", "Before"));
    AppendRepeated(log.Path(), "[Tue Mar 03 20:15:09 2009] Kallix says, 'pulling in two'\r",
                   200'000'000);
    log.Append(" --Bbb has looted a Long.--\r\n" + kChatLine + "[T] --Ccc has looted a After.--");
    CRecordingSink sink;
    sink.m_request.m_logPath = log.Path();
    ScanOrAbort(sink);

    ExpectCleanEnd(sink);
    EXPECT_EQ(sink.m_strLootPane, "Before - Aaa\r\nLong - Bbb\r\nAfter - Ccc\r\n");
    ASSERT_FALSE(sink.m_progress.empty());
    EXPECT_EQ(sink.m_progress.back(), 100); // the last line's missing CR LF adds 2 bytes
}

TEST(HostileFiles, ThirtyMegabytesOfRandomBytes) {
    // Random bytes with a loot message on a line of its own every megabyte. A
    // Ctrl-Z byte would end the file for the reader, so there is none.
    std::mt19937_64 random(20090303);
    std::string content;
    std::string lootPane;
    for (int megabyte = 0; megabyte < 30; ++megabyte) {
        std::string noise(1'000'000, '\0');
        for (std::size_t i = 0; i < noise.size(); i += sizeof(std::uint64_t)) {
            const std::uint64_t bytes = random();
            std::memcpy(noise.data() + i, &bytes, sizeof bytes);
        }
        std::replace(noise.begin(), noise.end(), '\x1a', '\x1b');
        content += noise;
        const std::string item = "Item" + std::to_string(megabyte);
        content.append("\n").append(LootLine("Looter", item));
        lootPane += item + " - Looter\r\n";
    }
    const CTempFile log(content);
    CRecordingSink sink;
    sink.m_request.m_logPath = log.Path();
    ScanOrAbort(sink);

    ExpectCleanEnd(sink);
    EXPECT_EQ(sink.m_strLootPane, lootPane);
    EXPECT_EQ(sink.m_strRollPane, "");
    // Each line counts its length plus 2; the final figure follows from the
    // line ends alone: a CR LF pair counts as it stands, a bare LF once more,
    // and a last line without LF twice more.
    const auto count = [&content](std::string_view what) {
        std::uint64_t n = 0;
        for (std::size_t at = content.find(what); at != std::string::npos;
             at = content.find(what, at + 1)) {
            ++n;
        }
        return n;
    };
    const std::uint64_t bareLineFeeds = count("\n") - count("\r\n");
    const std::uint64_t consumed =
        content.size() + bareLineFeeds + (content.back() == '\n' ? 0 : 2);
    ASSERT_FALSE(sink.m_progress.empty());
    EXPECT_EQ(sink.m_progress.back(),
              static_cast<std::int32_t>(static_cast<double>(consumed) /
                                        static_cast<double>(content.size()) * 100.0));
}

TEST(HostileFiles, LastMegabyteOfFiveGigabytes) {
    // The read window begins past 4 GiB, inside a chat line.
    const CTempFile log;
    AppendHole(log.Path(), 5'000'000'000);
    log.Append(LootLine("Aaa", "Early"));
    AppendRepeated(log.Path(), kChatLine, 20 * kChatLine.size());
    AppendRepeated(log.Path(), kChatLine, 1'000'000 - 3); // ends inside a chat line
    log.Append("\r\n" + LootLine("Bbb", "Late"));
    CRecordingSink sink;
    sink.m_request.m_logPath = log.Path();
    sink.m_request.m_readWindow = SLastMegabytes{1};
    ScanOrAbort(sink);

    ExpectCleanEnd(sink);
    EXPECT_EQ(sink.m_strLootPane, "Late - Bbb\r\n");
    ASSERT_FALSE(sink.m_progress.empty());
    EXPECT_EQ(sink.m_progress.back(), 100); // exactly the window was read
}

// A log of several read blocks with a loot message every 64 lines.
struct SLongLog {
    std::string m_strContent;
    std::vector<std::string> m_lootLines; // as the loot pane shows them
};

SLongLog MakeLongLog(std::size_t bytes) {
    SLongLog log;
    for (int n = 0; log.m_strContent.size() < bytes; ++n) {
        if (n % 64 == 0) {
            const std::string item = "Item" + std::to_string(n);
            log.m_strContent += LootLine("Aaa", item);
            log.m_lootLines.push_back(item + " - Aaa\r\n");
        } else {
            log.m_strContent += kChatLine;
        }
    }
    return log;
}

std::string Joined(std::vector<std::string>::const_iterator begin,
                   std::vector<std::string>::const_iterator end) {
    std::string text;
    for (auto line = begin; line != end; ++line) {
        text += *line;
    }
    return text;
}

TEST(HostileFiles, TruncatedWhileScanned) {
    const SLongLog full = MakeLongLog(4'000'000);
    // A cut at a line start, well past the block that is read first.
    const std::size_t lootAtCut = full.m_lootLines.size() / 2;
    const std::size_t cut =
        full.m_strContent.find(LootLine("Aaa", "Item" + std::to_string(64 * lootAtCut)));
    ASSERT_NE(cut, std::string::npos);
    const std::string fullPane = Joined(full.m_lootLines.begin(), full.m_lootLines.end());

    struct SCase {
        const char* name;
        std::uint64_t newLength;
    };
    for (const SCase c : {SCase{"to nothing", 0}, SCase{"to a line start halfway", cut}}) {
        const CTempFile log(full.m_strContent);
        CRecordingSink sink;
        sink.m_request.m_logPath = log.Path();
        sink.m_onAppend = [&log, &c](EPane, const std::string& line) {
            if (line == "Item0 - Aaa") {
                fs::resize_file(log.Path(), c.newLength);
            }
        };
        ScanOrAbort(sink);

        ExpectCleanEnd(sink);
        // What was already read is reported, in order; nothing after the new end.
        const std::string& pane = sink.m_strLootPane;
        EXPECT_TRUE(fullPane.starts_with(pane) && (pane.empty() || pane.ends_with("\r\n")))
            << c.name << ": " << pane;
        if (c.newLength == cut) {
            EXPECT_EQ(pane,
                      Joined(full.m_lootLines.begin(),
                             full.m_lootLines.begin() + static_cast<std::ptrdiff_t>(lootAtCut)));
        }
    }
}

fs::path Aside(const fs::path& path) {
    return path.string() + ".old";
}

void WriteNewLog(const fs::path& path) {
    std::ofstream(path, std::ios::binary) << LootLine("Zzz", "Replacement") << kChatLine;
}

TEST(HostileFiles, DeletedOrReplacedWhileScanned) {
    // The log is removed, or rotated while the game writes it. The scan reads
    // the log it opened to its end, never the one put in its place.
    const SLongLog full = MakeLongLog(2'000'000);
    struct SCase {
        const char* name;
        std::function<std::error_code(const fs::path&)> change;
    };
    const SCase cases[] = {
        {"deleted",
         [](const fs::path& path) {
             std::error_code error;
             fs::remove(path, error);
             return error;
         }},
        {"moved aside, a new log in its place",
         [](const fs::path& path) {
             std::error_code error;
             fs::rename(path, Aside(path), error);
             WriteNewLog(path);
             return error;
         }},
#ifndef _WIN32
        // Windows refuses to rename over a file that is open.
        {"replaced by a rename over it",
         [](const fs::path& path) {
             WriteNewLog(Aside(path));
             std::error_code error;
             fs::rename(Aside(path), path, error);
             return error;
         }},
#endif
    };
    for (const SCase& c : cases) {
        const CTempFile log(full.m_strContent);
        CRecordingSink sink;
        sink.m_request.m_logPath = log.Path();
        sink.m_onAppend = [&log, &c](EPane, const std::string& line) {
            if (line == "Item0 - Aaa") {
                EXPECT_FALSE(c.change(log.Path())) << c.name;
            }
        };
        ScanOrAbort(sink);
        std::error_code ignored;
        fs::remove(Aside(log.Path()), ignored);

        ExpectCleanEnd(sink);
        EXPECT_EQ(sink.m_strLootPane, Joined(full.m_lootLines.begin(), full.m_lootLines.end()))
            << c.name;
    }
}

TEST(HostileFiles, DevicesAndPipesAreNoLog) {
    // A device has no length and may have no end; a pipe's open may wait for
    // a writer. All are refused at once: no pane is touched.
    std::vector<fs::path> paths;
#ifdef _WIN32
    paths = {"NUL"};
#else
    const CTempFile fifo;
    fs::remove(fifo.Path());
    ASSERT_EQ(mkfifo(fifo.Path().c_str(), 0600), 0);
    paths = {"/dev/null", "/dev/zero", fifo.Path()};
#endif
    for (const fs::path& path : paths) {
        CRecordingSink sink;
        sink.m_request.m_logPath = path;
        ScanOrAbort(sink);
        EXPECT_EQ(sink.m_calls, Calls{"error"}) << path;
    }
}

} // namespace
