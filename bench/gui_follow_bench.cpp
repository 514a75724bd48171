// Benchmark, run by hand under Wine (bench/gui_follow): Brindle.exe following
// a log with Follow the Log on. First the game appends a loot line now and
// then, each timed from its write until the loot pane holds it (goal: within
// 250 ms); then the follow sits idle. Throughout, WM_NULL probes time the
// window's answers (goal: within 100 ms), and the process's CPU time (goal:
// under 1 % while idle) and memory (goal: flat) are sampled. Before the read,
// the CPU of the window alone is taken for comparison. With "desk", the Awards
// window and the roll overlay are open, roll sets close on a 30 s timer, and
// each append brings a roll too (every eighth a /who), so that the open set,
// its countdown and the awards change throughout.
//   usage: gui_follow_bench.exe LOG [SECONDS [desk]]   (default 120; half appends, half idle)
#include "answer_times.h"
#include "brindle_process.h"
#include "log_maker.h"
#include "overlay/roll_overlay.h"
#include "resource.h"
#include "saved_settings.h"
#include "settings/window_options.h"
#include "window_probe.h"

#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using CClock = std::chrono::steady_clock;
constexpr DWORD kIdleProbeGapMs = 250;

double Seconds(CClock::duration span) {
    return std::chrono::duration<double>(span).count();
}

// User and kernel time of the process so far, in seconds.
double CpuSeconds(HANDLE hProcess) {
    FILETIME created{}, exited{}, kernel{}, user{};
    GetProcessTimes(hProcess, &created, &exited, &kernel, &user);
    const auto ticks = [](const FILETIME& time) {
        return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    return static_cast<double>(ticks(kernel) + ticks(user)) / 1e7;
}

struct SMemory {
    double m_dSeconds; // since the follow began
    SIZE_T m_nWorkingSet;
    SIZE_T m_nPrivate;
};

SMemory SampleMemory(HANDLE hProcess, CClock::time_point start) {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(hProcess, &counters, sizeof counters);
    return {Seconds(CClock::now() - start), counters.WorkingSetSize, counters.PagefileUsage};
}

void Append(const std::filesystem::path& path, const std::string& line) {
    std::ofstream(path, std::ios::binary | std::ios::app) << line;
}

// Polls the pane every millisecond until it ends with line; false when that
// takes longer than timeout.
bool WaitForPaneEnd(HWND hPane, const std::wstring& line,
                    std::chrono::seconds timeout = std::chrono::seconds(5)) {
    const auto deadline = CClock::now() + timeout;
    while (CClock::now() < deadline) {
        if (TextLength(hPane) >= line.size()) {
            const std::wstring text = ReadText(hPane);
            if (text.size() >= line.size() &&
                text.compare(text.size() - line.size(), line.size(), line) == 0) {
                return true;
            }
        }
        Sleep(1);
    }
    return false;
}

double Percentile(std::vector<double> values, int nPercent) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * nPercent / 100)];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gui_follow_bench.exe LOG [SECONDS [desk]]\n");
        return 2;
    }
    const std::filesystem::path log = WindowsPath(argv[1]);
    const double dSeconds = argc > 2 ? std::max(10.0, std::atof(argv[2])) : 120.0;
    const bool bDesk = argc > 3 && std::string(argv[3]) == "desk";

    SaveNumber(L"Follow", 1);
    SaveNumber(kRollTimerValueName, bDesk ? 30 : 0);
    CBrindleProcess brindle;
    if (brindle.Window() == nullptr) {
        std::fprintf(stderr, "Brindle.exe did not open its window\n");
        return 1;
    }
    if (bDesk) {
        SendCommand(brindle.Window(), ID_VIEW_AWARDS);
        SendCommand(brindle.Window(), ID_VIEW_ROLLOVERLAY);
        if (WaitForAwardsWindow() == nullptr) {
            std::fprintf(stderr, "Brindle.exe did not open its Awards window\n");
            return 1;
        }
    }
    HWND hLoot = brindle.Control(IDC_LOOTED);
    Append(log, "[T] --Bench has looted a Start Marker.--\r\n");
    WriteText(brindle.Control(IDC_LOGPATH), log.wstring());

    // The window alone, not yet reading, with the idle phase's probes: what
    // Wine costs the process anyway.
    const double dBaselineSpan = std::min(20.0, dSeconds / 4);
    const double cpuBeforeBaseline = CpuSeconds(brindle.Process());
    const auto baselineStart = CClock::now();
    while (Seconds(CClock::now() - baselineStart) < dBaselineSpan) {
        DWORD_PTR result = 0;
        SendMessageTimeoutW(brindle.Window(), WM_NULL, 0, 0, SMTO_NORMAL, 10'000, &result);
        Sleep(kIdleProbeGapMs);
    }
    const double cpuBaseline = CpuSeconds(brindle.Process()) - cpuBeforeBaseline;
    const double baselineSpan = Seconds(CClock::now() - baselineStart);

    const auto start = CClock::now();
    SendCommand(brindle.Window(), IDOK);
    if (!WaitForPaneEnd(hLoot, L"Start Marker - Bench\r\n", std::chrono::seconds(300))) {
        std::fprintf(stderr, "the log's first read did not end within 300 s\n");
        return 1;
    }
    std::printf("first read of the log: %.3f s, looted pane %zu characters\n",
                Seconds(CClock::now() - start), TextLength(hLoot));

    // The window's answers, probed from a thread of their own: often while
    // lines come, seldom while idle, as each probe costs the window some CPU.
    std::atomic<bool> bStop{false};
    std::atomic<DWORD> nProbeGapMs{20};
    CAnswerTimes answers;
    std::thread prober([&] {
        while (!bStop) {
            answers.Probe(brindle.Window());
            Sleep(nProbeGapMs);
        }
    });

    const auto followStart = CClock::now();
    std::vector<SMemory> memory{SampleMemory(brindle.Process(), followStart)};
    auto nextSample = followStart + std::chrono::seconds(10);
    const auto sampleWhenDue = [&] {
        if (CClock::now() >= nextSample) {
            memory.push_back(SampleMemory(brindle.Process(), followStart));
            nextSample += std::chrono::seconds(10);
        }
    };

    // Appends, at uneven gaps of 0.3 to 1.2 s, so that a write lands at every
    // point of the follow's 100 ms wait.
    std::vector<double> delays;
    const auto appendEnd = followStart + std::chrono::duration_cast<CClock::duration>(
                                             std::chrono::duration<double>(dSeconds / 2));
    const double cpuBeforeAppends = CpuSeconds(brindle.Process());
    for (int k = 0; CClock::now() < appendEnd; ++k) {
        Sleep(300 + static_cast<DWORD>((k * 397) % 900));
        const std::string item = "Item" + std::to_string(k);
        if (bDesk) {
            Append(log, RollLines("Roller" + std::to_string(k % 5), 1, 100, 1 + (k * 37) % 100));
            if (k % 8 == 7) {
                Append(log, "[T] ---------------------------\r\n");
            }
        }
        const auto written = CClock::now();
        Append(log, "[T] --Bench has looted a " + item + ".--\r\n");
        if (!WaitForPaneEnd(hLoot, std::wstring(item.begin(), item.end()) + L" - Bench\r\n")) {
            std::fprintf(stderr, "%s did not reach the pane within 5 s\n", item.c_str());
            bStop = true;
            prober.join();
            return 1;
        }
        delays.push_back(Seconds(CClock::now() - written) * 1000);
        sampleWhenDue();
    }
    const double appendSpan = Seconds(CClock::now() - followStart);
    const double cpuAppends = CpuSeconds(brindle.Process()) - cpuBeforeAppends;

    // Idle: nothing is written.
    nProbeGapMs = kIdleProbeGapMs;
    const auto idleStart = CClock::now();
    const double cpuBeforeIdle = CpuSeconds(brindle.Process());
    while (Seconds(CClock::now() - idleStart) < dSeconds / 2) {
        Sleep(200);
        sampleWhenDue();
    }
    const double idleSpan = Seconds(CClock::now() - idleStart);
    const double cpuIdle = CpuSeconds(brindle.Process()) - cpuBeforeIdle;
    memory.push_back(SampleMemory(brindle.Process(), followStart));
    bStop = true;
    prober.join();

    std::printf("append to pane: %zu lines, median %.1f ms, 95th %.1f ms, max %.1f ms "
                "(goal 250 ms: %s)\n",
                delays.size(), Percentile(delays, 50), Percentile(delays, 95),
                *std::max_element(delays.begin(), delays.end()),
                *std::max_element(delays.begin(), delays.end()) <= 250 ? "met" : "NOT met");
    std::printf("CPU of the window before reading (baseline): %.3f s over %.1f s = %.2f %%\n",
                cpuBaseline, baselineSpan, 100 * cpuBaseline / baselineSpan);
    std::printf("CPU while appending: %.3f s over %.1f s = %.2f %%\n", cpuAppends, appendSpan,
                100 * cpuAppends / appendSpan);
    std::printf("CPU while idle:      %.3f s over %.1f s = %.2f %% (goal under 1 %%: %s)\n",
                cpuIdle, idleSpan, 100 * cpuIdle / idleSpan,
                100 * cpuIdle / idleSpan < 1 ? "met" : "NOT met");
    std::printf("memory (working set / private KB) over the follow:");
    for (const SMemory& sample : memory) {
        std::printf(" %.0fs %zu/%zu", sample.m_dSeconds, sample.m_nWorkingSet / 1024,
                    sample.m_nPrivate / 1024);
    }
    std::printf("\n");
    answers.Print("window while following");

    if (bDesk) {
        std::printf("roll overlay shown at the end: %s\n",
                    IsWindowVisible(FindWindowW(kRollOverlayClass, nullptr)) ? "yes" : "NO");
    }
    // File > Exit: the close box would ask first while following.
    PostCommand(brindle.Window(), ID_FILE_EXIT);
    const std::optional<DWORD> exitCode = brindle.WaitForExit(std::chrono::seconds(10));
    std::printf("close while following: %s\n",
                exitCode == 0u ? "ended with status 0" : "did NOT end cleanly within 10 s");
    return 0;
}
