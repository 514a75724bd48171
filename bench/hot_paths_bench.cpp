// The scan's hot paths one by one: the block-wide marker search and the pass
// over each read (Ctrl-Z and line-feed count) that the whole log goes through,
// each on every instruction set, the recogniser on each marker line, and the
// whole scan of a log file with a sink that drops its output.
#include "log_analysis.h"
#include "night/night.h"
#include "night/reports.h"
#include "recognition/line_recognition.h"
#include "recognition/marker_search.h"
#include "recognition/marker_search_paths.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

const char* const kNoise[] = {
    "[Mon Feb 16 21:34:50 2009] You hit a decaying skeleton for 61 points of damage.\r\n",
    "[Mon Feb 16 21:34:51 2009] A gnoll guard hits YOU for 12 points of damage.\r\n",
    "[Mon Feb 16 21:34:52 2009] Kallix tells the guild, 'anyone up for Lord Nagafen tonight? bring "
    "Fire Emerald'\r\n",
};
const char* const kMarkers[] = {
    "[Mon Feb 16 21:34:53 2009] **A Magic Die is rolled by Riviro.\r\n",
    "[Mon Feb 16 21:34:53 2009] **It could have been any number from 1 to 100, but this time it "
    "turned up a 91.\r\n",
    "[Mon Feb 16 21:35:02 2009] --Riviro has looted a Bone Chips.--\r\n",
    "[Mon Feb 16 21:35:10 2009] ---------------------------\r\n",
};

// A log like a night of play: about one line in thirty holds a marker.
std::string MakeLog(std::size_t size) {
    std::mt19937 random(7);
    std::string log;
    log.reserve(size + 256);
    while (log.size() < size) {
        log += random() % 30 == 0 ? kMarkers[random() % 4] : kNoise[random() % 3];
    }
    return log;
}

class CNullSink final : public CScanSink {
public:
    void OnLogOpened() override {}
    void OnProgress(std::int32_t) override {}
    void OnRollSet(const SRollSetReport& report) override { benchmark::DoNotOptimize(report); }
    void OnLoot(const SLootRecord& record) override { benchmark::DoNotOptimize(record); }
    void OnReadError(const std::error_code&) override {}
};

// The block searches on each instruction set by its ESearchPath number:
// The search benchmarks' arguments: the path (0 portable, 1 SSE2, 2 AVX2) and
// the line forms (0 classic, 1 with current servers').
void SearchArguments(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgsProduct({{0, 1, 2}, {0, 1}});
}

ELineForms FormsOf(const benchmark::State& state) {
    return state.range(1) == 0 ? ELineForms::Classic : ELineForms::Current;
}

bool SkipUnavailablePath(benchmark::State& state) {
    if (!SearchPathAvailable(static_cast<ESearchPath>(state.range(0)))) {
        state.SkipWithError("not in this build or on this processor");
        return true;
    }
    return false;
}

void BM_FindMarkerInNoise(benchmark::State& state) {
    if (SkipUnavailablePath(state)) {
        return;
    }
    const auto path = static_cast<ESearchPath>(state.range(0));
    std::string block;
    while (block.size() < 256 * 1024) {
        block += kNoise[block.size() % 3];
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            FindMarkerOn(path, block.data(), block.data() + block.size(), FormsOf(state)));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_FindMarkerInNoise)->Apply(SearchArguments);

// Every marker line of a log, one search from each line's end as the scan does:
// the closer look at each key byte and at each marker found.
void BM_FindMarkersInLog(benchmark::State& state) {
    if (SkipUnavailablePath(state)) {
        return;
    }
    const auto path = static_cast<ESearchPath>(state.range(0));
    const std::string block = MakeLog(256 * 1024);
    const char* end = block.data() + block.size();
    for (auto _ : state) {
        for (const char* p = FindMarkerOn(path, block.data(), end, FormsOf(state)); p != end;
             p = FindMarkerOn(path, p, end, FormsOf(state))) {
            p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            benchmark::DoNotOptimize(p++);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_FindMarkersInLog)->Apply(SearchArguments);

// The same with the awards: current servers' forms, each chat opening on the
// way noted.
void BM_FindMarkersNotingChatInLog(benchmark::State& state) {
    if (SkipUnavailablePath(state)) {
        return;
    }
    const auto path = static_cast<ESearchPath>(state.range(0));
    const std::string block = MakeLog(256 * 1024);
    const char* end = block.data() + block.size();
    SChatOpenings chat;
    for (auto _ : state) {
        for (const char* p = FindMarkerNotingChatOn(path, block.data(), end, chat); p != end;
             p = FindMarkerNotingChatOn(path, p, end, chat)) {
            if (!chat.Full()) {
                p = static_cast<const char*>(
                    std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            }
            benchmark::DoNotOptimize(p++);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_FindMarkersNotingChatInLog)->DenseRange(0, 2);

void BM_ScanReadBytes(benchmark::State& state) {
    if (SkipUnavailablePath(state)) {
        return;
    }
    const auto path = static_cast<ESearchPath>(state.range(0));
    const std::string block = MakeLog(256 * 1024);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ScanReadBytesOn(path, block.data(), block.data() + block.size(), false));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_ScanReadBytes)->DenseRange(0, 2);

void BM_ParseMarkerLine(benchmark::State& state) {
    std::string line = kMarkers[state.range(0)];
    line.resize(line.size() - 2);
    CNullSink sink;
    const SScanRequest request;
    CNight night(sink, request);
    SParseState parse(request.m_reports);
    for (auto _ : state) {
        ParseLogLine(night, request.m_reports, line, {}, parse);
        if (night.RollSets().OpenRolls().size() == 1024) {
            night.CloseRollSets();
        }
    }
}
BENCHMARK(BM_ParseMarkerLine)->DenseRange(0, 3);

void BM_WholeScan(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() / "brindle-hot-paths.log";
    const std::string log = MakeLog(64 * 1000 * 1000);
    std::ofstream(path, std::ios::binary)
        .write(log.data(), static_cast<std::streamsize>(log.size()));
    for (auto _ : state) {
        CNullSink sink;
        const CCancelFlag bCancel{0};
        SScanRequest request;
        request.m_logPath = path;
        ScanLog(request, sink, bCancel);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * log.size()));
    std::filesystem::remove(path);
}
BENCHMARK(BM_WholeScan)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
