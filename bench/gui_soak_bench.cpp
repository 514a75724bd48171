// Benchmark, run by hand under Wine (bench/gui_soak): Brindle.exe following a
// log for a raid's worth of lines. The game appends the lines of a raid log
// (rolls, loot, /who, chat) in bursts; the window's private memory is sampled
// before the first line and after the last, beside the text its panes hold,
// so that the growth can be set against what the panes show.
//   usage: gui_soak_bench.exe LINES_FROM LOG [LINES] [BRINDLE_EXE]
//   (LINES defaults to 12000; BRINDLE_EXE to this build's, so that another
//   build's window can be measured the same way)
#include "brindle_process.h"
#include "resource.h"
#include "saved_settings.h"
#include "window_probe.h"

#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Lines appended at once, and the pause after each burst: about a raid's
// pace, sped up, with the follow's waits in between.
constexpr int kBurstLines = 40;
constexpr DWORD kBurstGapMs = 100;

SIZE_T PrivateBytes(HANDLE hProcess) {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(hProcess, &counters, sizeof counters);
    return counters.PagefileUsage;
}

// Waits until the window has taken in all there is: the pane lengths stay
// the same for a second.
void WaitUntilSettled(HWND hRolls, HWND hLoot) {
    std::size_t nLast = 0;
    for (int nSame = 0; nSame < 10;) {
        Sleep(100);
        const std::size_t nNow = TextLength(hRolls) + TextLength(hLoot);
        nSame = nNow == nLast ? nSame + 1 : 0;
        nLast = nNow;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: gui_soak_bench.exe LINES_FROM LOG [LINES] [BRINDLE_EXE]\n");
        return 2;
    }
    std::ifstream source(std::filesystem::path(WindowsPath(argv[1])), std::ios::binary);
    const std::filesystem::path log = WindowsPath(argv[2]);
    const int nLines = argc > 3 ? std::atoi(argv[3]) : 12'000;
    const std::wstring exePath = argc > 4 ? WindowsPath(argv[4]) : BrindleExePath();

    SaveNumber(L"Follow", 1);
    CBrindleProcess brindle(exePath);
    if (brindle.Window() == nullptr || !source) {
        std::fprintf(stderr, "Brindle.exe did not open its window, or no lines to append\n");
        return 1;
    }
    const HWND hRolls = brindle.Control(IDC_RANDOM);
    const HWND hLoot = brindle.Control(IDC_LOOTED);
    std::ofstream(log, std::ios::binary) << "[T] --Bench has looted a Start Marker.--\r\n";
    WriteText(brindle.Control(IDC_LOGPATH), log.wstring());
    SendCommand(brindle.Window(), IDOK);
    WaitUntilSettled(hRolls, hLoot);
    const SIZE_T nBefore = PrivateBytes(brindle.Process());

    std::ofstream appended(log, std::ios::binary | std::ios::app);
    std::string line;
    for (int n = 0; n < nLines && std::getline(source, line); ++n) {
        appended << line << '\n';
        if ((n + 1) % kBurstLines == 0) {
            appended.flush();
            Sleep(kBurstGapMs);
        }
    }
    appended.flush();
    WaitUntilSettled(hRolls, hLoot);
    const SIZE_T nAfter = PrivateBytes(brindle.Process());
    const std::size_t nPaneChars = TextLength(hRolls) + TextLength(hLoot);

    std::printf("lines appended: %d\n", nLines);
    std::printf("panes: %zu characters (%.1f KB as UTF-16)\n", nPaneChars,
                static_cast<double>(nPaneChars) * 2 / 1024);
    std::printf("private memory: %.1f MB before, %.1f MB after: %.2f MB more, %.1f x the "
                "panes' UTF-16\n",
                static_cast<double>(nBefore) / 1e6, static_cast<double>(nAfter) / 1e6,
                static_cast<double>(nAfter - nBefore) / 1e6,
                static_cast<double>(nAfter - nBefore) / (static_cast<double>(nPaneChars) * 2));
    // File > Exit: the close box would ask first while following.
    PostCommand(brindle.Window(), ID_FILE_EXIT);
    brindle.WaitForExit(std::chrono::seconds(10));
    return 0;
}
