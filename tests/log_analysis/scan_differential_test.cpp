// The block scan against a plain line-by-line loop kept here: thousands of
// random logs full of whole and broken markers, odd line ends, Ctrl-Z, NUL and
// high bytes must give the same panes and the same progress, call for call.
#include "line_feed.h"
#include "log_analysis.h"
#include "recording_sink.h"
#include "temp_file.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace {

// The scan as one would first write it: split the bytes into lines, then for
// each line recognise it, count it, move the figure and test for cancel.
void ScanLineByLine(CRecordingSink& sink, std::string_view file) {
    std::uint64_t window = file.size(); // the file's whole length, Ctrl-Z or not
    if (const auto* last = std::get_if<SLastMegabytes>(&sink.m_request.m_readWindow)) {
        const std::uint64_t tail = std::uint64_t{last->m_nMegabytes} * 1'000'000u;
        if (tail != 0 && tail < file.size()) {
            window = tail;
            file = file.substr(file.size() - tail);
        }
    }
    file = file.substr(0, file.find('\x1a'));
    sink.OnLogOpened();
    CLineFeed state(sink, sink.m_request.m_reports);
    std::uint64_t consumed = 0;
    std::int32_t last = 0;
    while (!file.empty()) {
        const std::size_t lineFeed = file.find('\n');
        std::string_view line = file.substr(0, lineFeed);
        file.remove_prefix(lineFeed == std::string_view::npos ? file.size() : lineFeed + 1);
        if (lineFeed != std::string_view::npos && line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        consumed += line.size() + 2;
        state.Read(line);
        if (window != 0) {
            const auto percent = static_cast<std::int32_t>(static_cast<double>(consumed) /
                                                           static_cast<double>(window) * 100.0);
            if (percent > last) {
                last = percent;
                sink.OnProgress(percent);
            }
        }
        if (sink.m_bCancel == 1) {
            break;
        }
    }
    state.Flush();
}

class CLogMaker {
public:
    explicit CLogMaker(unsigned seed) : m_random(seed) {}

    std::string Line() {
        std::string line = "[Mon Feb 16 21:34:50 2009]";
        const int pieces = Pick(0, 4);
        for (int i = 0; i < pieces; ++i) {
            line += Piece();
        }
        return line + LineEnd();
    }

    std::string Log(std::size_t approximateSize) {
        std::string log;
        while (log.size() < approximateSize) {
            log += Line();
        }
        return log;
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

private:
    std::string Piece() {
        static const std::string_view kPieces[] = {
            " **A Magic Die is rolled by Zudada.",
            " **A Magic Die is rolled by ",
            " **A Magic Die is rolled b",
            " *A Magic Die is rolled by Riviro.",
            " **It could have been any number from 1 to 100, but this time it turned up a 64.",
            " **It could have been any number from -5 to 1000, but this time it turned up a "
            "99999999999.",
            " **It could have been any number from",
            " **It could have been any number fro",
            " ---------------------------",
            " ----------------",
            " ---------------",
            "--",
            " --Riviro has looted a Bone Chips.--",
            " --You have looted a Fire Emerald.--",
            " looted a ",
            " looted a",
            "looted a ",
            " has looted a ",
            ".--",
            " You hit a gnoll guard for 45 points of damage.",
            " Kallix tells the guild, 'good loot, look at the moon'",
            " oo",
            "*",
            "**",
            "-",
            ".",
            " by ",
            " a ",
            "]",
        };
        switch (Pick(0, 12)) {
        case 0:
            return std::string(1, static_cast<char>(Pick(0, 255))); // NUL, Ctrl-Z, high bytes
        case 1:
            return std::string(static_cast<std::size_t>(Pick(0, 40)),
                               static_cast<char>(Pick(0, 1) ? '-' : 'o'));
        default:
            return std::string(kPieces[Pick(0, std::size(kPieces) - 1)]);
        }
    }

    std::string LineEnd() {
        static const std::string_view kEnds[] = {"\r\n", "\r\n",   "\r\n", "\n",
                                                 "\r",   "\r\r\n", "",     "\n\n"};
        return std::string(kEnds[Pick(0, std::size(kEnds) - 1)]);
    }

    std::mt19937 m_random;
};

// cancelAtAppend and cancelAtProgress: the pane line or progress step, counted
// from 0, at which Cancel is pressed; -1 for none.
void ExpectSameScan(const std::string& log, const CReadWindow& window, int cancelAtAppend,
                    const std::string& what, int cancelAtProgress = -1) {
    const auto configure = [&](CRecordingSink& sink) {
        sink.m_request.m_readWindow = window;
        if (cancelAtAppend >= 0) {
            sink.m_onAppend = [&sink, count = 0, cancelAtAppend](EPane,
                                                                 const std::string&) mutable {
                if (count++ == cancelAtAppend) {
                    sink.m_bCancel = 1;
                }
            };
        }
        if (cancelAtProgress >= 0) {
            sink.m_onProgress = [&sink, count = 0, cancelAtProgress](std::int32_t) mutable {
                if (count++ == cancelAtProgress) {
                    sink.m_bCancel = 1;
                }
            };
        }
    };
    CRecordingSink reference;
    configure(reference);
    ScanLineByLine(reference, log);

    const CTempFile file(log);
    CRecordingSink scanned;
    scanned.m_request.m_logPath = file.Path();
    configure(scanned);
    scanned.Scan();

    ASSERT_EQ(scanned.m_calls, reference.m_calls) << what;
}

TEST(ScanDifferential, SmallRandomLogs) {
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        CLogMaker maker(seed);
        const std::string log = maker.Log(static_cast<std::size_t>(maker.Pick(0, 3000)));
        const int cancelAt = maker.Pick(0, 4) == 0 ? maker.Pick(0, 10) : -1;
        const int cancelAtProgress = maker.Pick(0, 4) == 0 ? maker.Pick(0, 60) : -1;
        ExpectSameScan(log, SWholeLog{}, cancelAt, "seed " + std::to_string(seed),
                       cancelAtProgress);
    }
}

TEST(ScanDifferential, LargeLogsAcrossBlocksAndTailWindows) {
    for (unsigned seed = 1; seed <= 24; ++seed) {
        CLogMaker maker(seed * 7919);
        std::string log = maker.Log(static_cast<std::size_t>(maker.Pick(600'000, 2'600'000)));
        if (seed % 4 == 0) {
            // A line far longer than a read block, with a marker at its end.
            log.insert(log.size() / 2, std::string(700'000, 'x') + " --Long has looted a Line.--");
        }
        const bool tail = seed % 2 == 0;
        ExpectSameScan(
            log,
            tail ? CReadWindow{SLastMegabytes{static_cast<std::uint32_t>(maker.Pick(1, 2))}}
                 : CReadWindow{SWholeLog{}},
            seed % 3 == 0 ? maker.Pick(0, 200) : -1, "seed " + std::to_string(seed));
    }
}

TEST(ScanDifferential, BlocksThatCannotMoveTheFigure) {
    // Bytes behind a Ctrl-Z are never read but count in the read window: with
    // a window of tens of megabytes most blocks stay below the next percent.
    for (unsigned seed = 1; seed <= 4; ++seed) {
        CLogMaker maker(seed * 104729);
        std::string log = maker.Log(static_cast<std::size_t>(maker.Pick(1'000'000, 3'000'000)));
        std::replace(log.begin(), log.end(), '\x1a', 'z'); // the log ends at the one below
        log += '\x1a';
        log.append(static_cast<std::size_t>(maker.Pick(30'000'000, 60'000'000)), ' ');
        ExpectSameScan(log, SWholeLog{}, seed % 2 == 0 ? maker.Pick(0, 300) : -1,
                       "seed " + std::to_string(seed));
    }
}

} // namespace
