// The search for where a scan from a time starts: against a line-by-line
// reading of the same log, on fixed logs, random ones, logs whose clock goes
// back, and a sparse log of 5 GB that it must not read through.
#include "reading/log_file.h"
#include "reading/probe_reader.h"
#include "reading/since_search.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

const std::int64_t kBase = CalendarSeconds(2009, 2, 16, 0, 0, 0);

// A stamp the given seconds into Feb 16, 2009 (less than a day).
std::string Stamp(int seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "[Mon Feb 16 %02d:%02d:%02d 2009]", seconds / 3'600,
                  seconds / 60 % 60, seconds % 60);
    return text;
}

SSinceTime At(int seconds) {
    return {false, kBase + seconds};
}

SSinceTime Back(std::int64_t seconds) {
    return {true, seconds};
}

std::uint64_t FileSinceStart(const std::filesystem::path& path, const SSinceTime& since) {
    CLogFile file;
    std::uint64_t length = 0;
    std::uint64_t start = 0;
    EXPECT_FALSE(file.Open(path));
    EXPECT_FALSE(file.Length(length));
    EXPECT_FALSE(FindSinceStart(file, length, since, start));
    return start;
}

std::uint64_t SinceStart(const std::string& content, const SSinceTime& since) {
    const CTempFile log(content);
    return FileSinceStart(log.Path(), since);
}

// Every start the search may give, found line by line: the log's start when
// its first stamped line is at or after the target, each stamped line at or
// after the target whose previous stamped line is before it, and the log's
// length when its last stamped line is before the target (or none is stamped).
std::set<std::uint64_t> Crossings(const std::string& log, std::int64_t target) {
    std::set<std::uint64_t> crossings;
    std::optional<std::int64_t> previous;
    for (std::size_t start = 0; start < log.size();) {
        const std::size_t lineFeed = log.find('\n', start);
        const std::size_t next = lineFeed == std::string::npos ? log.size() : lineFeed + 1;
        if (const auto seconds =
                LineStampSeconds(std::string_view(log).substr(start, next - start))) {
            if (*seconds >= target && (!previous || *previous < target)) {
                crossings.insert(previous ? start : 0);
            }
            previous = seconds;
        }
        start = next;
    }
    if (!previous || *previous < target) {
        crossings.insert(log.size());
    }
    return crossings;
}

std::int64_t LastStamp(const std::string& log) {
    std::int64_t last = 0;
    for (std::size_t start = 0; start < log.size();) {
        const std::size_t lineFeed = log.find('\n', start);
        const std::size_t next = lineFeed == std::string::npos ? log.size() : lineFeed + 1;
        if (const auto seconds =
                LineStampSeconds(std::string_view(log).substr(start, next - start))) {
            last = *seconds;
        }
        start = next;
    }
    return last;
}

struct SFixedCase {
    SSinceTime since;
    std::size_t line; // index into the line starts, the last one being the length
};

TEST(SinceSearch, StartsAtTheFirstLineStampedAtOrAfterTheTime) {
    const std::vector<std::string> lines = {
        Stamp(600) + " You hit a gnoll for 12 points of damage.",
        Stamp(1'200) + " --Riviro has looted a Bone Chips.--",
        Stamp(1'200) + " Kallix tells the guild, 'same second'",
        Stamp(1'800) + " ---------------------------",
        Stamp(2'400) + " --You have looted a Cloth Cap.--",
    };
    const SFixedCase cases[] = {
        {At(0), 0},       {At(600), 0},     {At(601), 1},     {At(1'200), 1},    {At(1'500), 3},
        {At(2'399), 4},   {At(2'400), 4},   {At(2'401), 5},   {Back(0), 4},      {Back(600), 3},
        {Back(1'199), 3}, {Back(1'200), 1}, {Back(1'800), 0}, {Back(86'400), 0},
    };
    for (const std::string lineEnd : {"\r\n", "\n"}) {
        for (const bool bLastLineEnded : {true, false}) {
            std::string log;
            std::vector<std::uint64_t> starts;
            for (const std::string& line : lines) {
                starts.push_back(log.size());
                log += line + lineEnd;
            }
            if (!bLastLineEnded) {
                log.resize(log.size() - lineEnd.size());
            }
            starts.push_back(log.size());
            const CTempFile file(log);
            for (const SFixedCase& c : cases) {
                EXPECT_EQ(FileSinceStart(file.Path(), c.since), starts[c.line])
                    << (c.since.m_bBackFromLastStamp ? "back " : "at ") << c.since.m_nSeconds
                    << " with " << (lineEnd == "\n" ? "LF" : "CR LF")
                    << (bLastLineEnded ? "" : ", last line without one");
            }
        }
    }
}

TEST(SinceSearch, PassesOverLinesWithoutAStampInRunsLongerThanABlock) {
    std::string unstamped;
    while (unstamped.size() < 3 * kProbeBlockSize) {
        unstamped += "\r\n  continued text of a long message\r\n[T] a line of an older log\r\n";
    }
    const std::string longLine(2 * kProbeBlockSize, 'x');
    const std::string log = "\xEF\xBB\xBF" + Stamp(60) +
                            " You have entered Plane of Mischief.\r\n" + Stamp(90) + " zeroth\r\n" +
                            unstamped + Stamp(120) + " first\r\n" + longLine + "\r\n" + Stamp(180) +
                            " second\r\n" + unstamped + Stamp(240) + " third\r\n" + unstamped +
                            Stamp(300) + " last\r\n" + unstamped + "[Mon Feb 16 0";
    const std::size_t first = log.find(Stamp(120));
    const std::size_t second = log.find(Stamp(180));
    const std::size_t third = log.find(Stamp(240));
    const std::size_t last = log.find(Stamp(300));
    // Up to the first stamped line, the log is read from its start: the line
    // behind the byte order mark too.
    const std::pair<SSinceTime, std::uint64_t> cases[] = {
        {At(0), 0},       {At(90), 0},       {At(91), first},
        {At(120), first}, {At(121), second}, {At(180), second},
        {At(200), third}, {At(300), last},   {At(301), log.size()},
        {Back(0), last},  {Back(60), third}, {Back(180), first},
        {Back(210), 0},
    };
    const CTempFile file(log);
    for (const auto& [since, start] : cases) {
        EXPECT_EQ(FileSinceStart(file.Path(), since), start)
            << (since.m_bBackFromLastStamp ? "back " : "at ") << since.m_nSeconds;
    }
}

TEST(SinceSearch, LogsWithoutALateEnoughLineOrWithoutStampsGiveTheirLength) {
    const std::string stamped = Stamp(60) + " a\r\n" + Stamp(120) + " b\r\n";
    const std::string unstamped = std::string(kProbeBlockSize + 7, '-') + "\r\nno stamp\r\n";
    EXPECT_EQ(SinceStart(stamped, At(121)), stamped.size());
    EXPECT_EQ(SinceStart(unstamped, At(0)), unstamped.size());
    EXPECT_EQ(SinceStart(unstamped, Back(3'600)), unstamped.size());
    EXPECT_EQ(SinceStart("", At(0)), 0u);
    EXPECT_EQ(SinceStart("", Back(0)), 0u);
}

TEST(SinceSearch, SpansCountBackAcrossDaysMonthsAndYears) {
    const std::string log = "[Wed Dec 31 23:30:00 2008] a\r\n"
                            "[Thu Jan 01 00:10:00 2009] b\r\n"
                            "[Sat Feb 28 23:30:00 2009] c\r\n"
                            "[Sun Mar 01 00:30:00 2009] d\r\n";
    EXPECT_EQ(SinceStart(log, Back(3'600)), log.find("[Sat Feb 28"));
    EXPECT_EQ(SinceStart(log, Back(3'601)), log.find("[Sat Feb 28"));
    EXPECT_EQ(SinceStart(log, Back(3'599)), log.find("[Sun Mar 01"));
    // 59 days and 40 minutes back from Mar 01 00:30 is Dec 31 23:50.
    EXPECT_EQ(SinceStart(log, Back(59 * 86'400 + 40 * 60)), log.find("[Thu Jan 01"));
    EXPECT_EQ(SinceStart(log, Back(59 * 86'400 + 60 * 60)), 0u);
}

// A random log: stamped lines a few seconds apart (or, with bClockBack, now
// and then ten minutes back), with runs of unstamped lines, some of them
// longer than a block. stamps receives the seconds of its stamped lines.
std::string RandomLog(std::mt19937& random, bool bClockBack, std::vector<int>& stamps) {
    std::string log;
    int seconds = 40'000;
    const int lines = static_cast<int>(random() % 600);
    for (int i = 0; i < lines; ++i) {
        const unsigned kind = random() % 100;
        if (kind < 3) {
            log += std::string(random() % (3 * kProbeBlockSize), 'z') + "\r\n";
        } else if (kind < 15) {
            log += "  a line without a stamp\n";
        } else {
            seconds += static_cast<int>(random() % 4);
            if (bClockBack && kind > 97) {
                seconds -= 600;
            }
            stamps.push_back(seconds);
            log += Stamp(seconds) + " You hit a gnoll for " + std::to_string(i) + " points.\r\n";
        }
    }
    return log;
}

TEST(SinceSearch, AgreesWithALineByLineReadingOfRandomLogs) {
    std::mt19937 random(20'090'216);
    for (int round = 0; round < 60; ++round) {
        const bool bClockBack = round % 2 == 1;
        std::vector<int> stamps;
        const std::string log = RandomLog(random, bClockBack, stamps);
        const CTempFile file(log);
        for (int probe = 0; probe < 25; ++probe) {
            // Near a stamp of the log, now and then before or after them all.
            const int seconds = (stamps.empty() ? 40'000 : stamps[random() % stamps.size()]) +
                                static_cast<int>(random() % 7) - 3;
            const std::set<std::uint64_t> crossings = Crossings(log, kBase + seconds);
            const std::uint64_t start = FileSinceStart(file.Path(), At(seconds));
            ASSERT_TRUE(crossings.contains(start))
                << "round " << round << ", at " << seconds << ": " << start << " of " << log.size()
                << (bClockBack ? ", clock turned back" : "");
            // Stamps that only go forward leave one crossing: the exact start.
            if (!bClockBack) {
                ASSERT_EQ(crossings.size(), 1u);
            }
        }
        const std::int64_t span = random() % 2'000;
        ASSERT_TRUE(
            Crossings(log, LastStamp(log) - span).contains(FileSinceStart(file.Path(), Back(span))))
            << "round " << round << ", back " << span;
    }
}

TEST(SinceSearch, WithTheClockTurnedBackItStartsOnEitherSideOfTheTurn) {
    // 00:10, 00:20, 00:30, then back to 00:05, 00:15, 00:25: both the 00:20 and
    // the 00:15 line are stamped at or after 00:12 and follow an earlier line.
    std::string log;
    for (const int minutes : {10, 20, 30, 5, 15, 25}) {
        log += Stamp(minutes * 60) + " line\r\n";
    }
    const std::uint64_t start = SinceStart(log, At(12 * 60));
    EXPECT_TRUE(start == log.find(Stamp(20 * 60)) || start == log.find(Stamp(15 * 60))) << start;
    // After the log's last stamp, though a line earlier is later.
    const std::uint64_t afterLast = SinceStart(log, At(26 * 60));
    EXPECT_TRUE(afterLast == log.size() || afterLast == log.find(Stamp(30 * 60))) << afterLast;
}

// Bytes this process has read from files so far, where the system tells.
std::optional<std::uint64_t> BytesReadSoFar() {
#ifdef __linux__
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") {
            return value;
        }
    }
#endif
    return std::nullopt;
}

TEST(SinceSearch, FindsItsLineInASparseFiveGigabyteLogWithoutReadingItThrough) {
    // NUL bytes, and a stamped line every 10 MB, a minute apart. Each stretch
    // of NULs is a line of its own that a probe landing in it reads to its end,
    // so the lines are not much rarer than this.
    constexpr std::uint64_t kLength = 5'000'000'000;
    constexpr std::uint64_t kSpacing = 10'000'000;
    const CTempFile log;
    std::filesystem::resize_file(log.Path(), kLength);
    {
        std::fstream out(log.Path(), std::ios::in | std::ios::out | std::ios::binary);
        for (std::uint64_t k = 0; k < kLength / kSpacing; ++k) {
            std::string line = k == 0 ? "" : "\n";
            line += Stamp(static_cast<int>(k) * 60) + " You hit a gnoll.\n";
            out.seekp(static_cast<std::streamoff>(k == 0 ? 0 : k * kSpacing - 1));
            out.write(line.data(), static_cast<std::streamsize>(line.size()));
        }
        ASSERT_TRUE(out.good());
    }
    ASSERT_EQ(std::filesystem::file_size(log.Path()), kLength);
    const std::pair<SSinceTime, std::uint64_t> cases[] = {
        {At(0), 0},
        {At(250 * 60 - 30), 250 * kSpacing},
        {At(430 * 60), 430 * kSpacing}, // past 4 GiB
        {At(499 * 60), 499 * kSpacing}, // the last line
        {At(499 * 60 + 1), kLength},
        {Back(30 * 60), 469 * kSpacing},
    };
    for (const auto& [since, start] : cases) {
        const std::optional<std::uint64_t> readBefore = BytesReadSoFar();
        EXPECT_EQ(FileSinceStart(log.Path(), since), start)
            << (since.m_bBackFromLastStamp ? "back " : "at ") << since.m_nSeconds;
        if (readBefore) {
            EXPECT_LT(*BytesReadSoFar() - *readBefore, kLength / 50)
                << (since.m_bBackFromLastStamp ? "back " : "at ") << since.m_nSeconds;
        }
    }
}

} // namespace
