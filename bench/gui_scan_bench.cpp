// Benchmark, run by hand under Wine (bench/gui_scan): the window's scan of a
// large log against the console's scan of the same file and against the floor,
// the time the two panes take to receive the final report texts in one insert
// each. Also how fast the window answers while it scans. With --awards, each
// run also reads the log with View > Awards open, against the read with it
// closed (goal: at most 1.3 x).
//   usage: gui_scan_bench.exe LOG [RUNS] [--awards]
#include "answer_times.h"
#include "brindle_process.h"
#include "dialog_harness.h"
#include "resource.h"
#include "scan/pane_batch.h"
#include "win/edit_append.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using CClock = std::chrono::steady_clock;
constexpr const wchar_t* kIdleCaption = L"Read Log File";

double SecondsSince(CClock::time_point start) {
    return std::chrono::duration<double>(CClock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double TimeConsoleScan(const std::wstring& log) {
    const auto start = CClock::now();
    if (!RunBrindleScan(L"--no-progress \"" + log + L"\"")) {
        std::fprintf(stderr, "brindle-scan.exe failed\n");
        std::exit(1);
    }
    return SecondsSince(start);
}

struct SWindowScan {
    double m_dSeconds = 0;
    std::wstring m_strRollPane;
    std::wstring m_strLootPane;
};

// Presses Read in a fresh Brindle.exe, with View > Awards open when
// bAwardsOpen, and probes the window until the scan ends.
SWindowScan TimeWindowScan(const std::wstring& log, CAnswerTimes& answers,
                           bool bAwardsOpen = false) {
    CBrindleProcess brindle;
    if (brindle.Window() == nullptr) {
        std::fprintf(stderr, "Brindle.exe did not open its window\n");
        std::exit(1);
    }
    if (bAwardsOpen) {
        SendCommand(brindle.Window(), ID_VIEW_AWARDS);
        if (WaitForAwardsWindow() == nullptr) {
            std::fprintf(stderr, "Brindle.exe did not open its Awards window\n");
            std::exit(1);
        }
    }
    WriteText(brindle.Control(IDC_LOGPATH), log);
    const auto start = CClock::now();
    SendCommand(brindle.Window(), IDOK);
    SWindowScan scan;
    while (ReadText(brindle.Control(IDOK)) != kIdleCaption) {
        for (int probe = 0; probe < 10; ++probe) {
            answers.Probe(brindle.Window());
            Sleep(2);
        }
    }
    scan.m_dSeconds = SecondsSince(start);
    scan.m_strRollPane = ReadText(brindle.Control(IDC_RANDOM));
    scan.m_strLootPane = ReadText(brindle.Control(IDC_LOOTED));
    PostMessageW(brindle.Window(), WM_CLOSE, 0, 0);
    brindle.WaitForExit(10s);
    return scan;
}

// Times putting the texts a scan left in the panes into the empty panes of a
// fresh main window, pane by pane.
double TimePaneInserts(const SWindowScan& scan,
                       const std::function<void(HWND hPane, const std::wstring& text)>& insert) {
    CDialogHarness window;
    double seconds = 0;
    window.RunOnUi([&](CProbeDlg& dialog) {
        const auto start = CClock::now();
        insert(GetDlgItem(dialog.GetSafeHwnd(), IDC_RANDOM), scan.m_strRollPane);
        insert(GetDlgItem(dialog.GetSafeHwnd(), IDC_LOOTED), scan.m_strLootPane);
        seconds = SecondsSince(start);
    });
    return seconds;
}

// The floor: one EM_REPLACESEL per pane.
void InsertWhole(HWND hPane, const std::wstring& text) {
    SendMessageW(hPane, EM_SETSEL, 0, -1);
    SendMessageW(hPane, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

// As the window inserts during a scan, in batches of CPaneBatch::kMaxLines
// lines, without repaints: what the batching itself adds to the floor.
void InsertInBatches(HWND hPane, const std::wstring& text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = begin;
        for (std::size_t line = 0; line < CPaneBatch::kMaxLines && end < text.size(); ++line) {
            end = std::min(text.find(L'\n', end), text.size() - 1) + 1;
        }
        AppendEditText(hPane, text.substr(begin, end - begin).c_str(), false);
        begin = end;
    }
}

std::size_t CountLines(const std::wstring& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), L'\n'));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gui_scan_bench.exe LOG [RUNS] [--awards]\n");
        return 2;
    }
    const std::wstring log = WindowsPath(argv[1]);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const bool bAwards = argc > 3 && std::string(argv[3]) == "--awards";

    TimeConsoleScan(log); // warms the page cache
    std::vector<double> console, window, floor, batched, awardsOpen;
    CAnswerTimes answers;
    CAnswerTimes awardsAnswers;
    SWindowScan scan;
    for (int run = 0; run < runs; ++run) {
        console.push_back(TimeConsoleScan(log));
        scan = TimeWindowScan(log, answers);
        window.push_back(scan.m_dSeconds);
        floor.push_back(TimePaneInserts(scan, InsertWhole));
        batched.push_back(TimePaneInserts(scan, InsertInBatches));
        std::printf("run %d: console %.3f s, window %.3f s, floor %.3f s, batched inserts %.3f s\n",
                    run + 1, console.back(), window.back(), floor.back(), batched.back());
        if (bAwards) {
            awardsOpen.push_back(TimeWindowScan(log, awardsAnswers, true).m_dSeconds);
            std::printf("run %d: window with View > Awards open %.3f s\n", run + 1,
                        awardsOpen.back());
        }
        std::fflush(stdout);
    }
    const double bound = 1.5 * (Median(console) + Median(floor));
    std::printf("panes          /random %zu lines, looted %zu lines\n",
                CountLines(scan.m_strRollPane), CountLines(scan.m_strLootPane));
    std::printf("console        median %.3f s (brindle-scan.exe under Wine)\n", Median(console));
    std::printf("floor          median %.3f s (one EM_REPLACESEL per pane)\n", Median(floor));
    std::printf("batched        median %.3f s (the same texts in batches of %zu lines)\n",
                Median(batched), CPaneBatch::kMaxLines);
    std::printf("window         median %.3f s\n", Median(window));
    std::printf("goal           window at most 1.5 x (console + floor) = %.3f s: %s\n", bound,
                Median(window) <= bound ? "met" : "NOT met");
    answers.Print("window during the scans");
    if (bAwards) {
        const double awardsBound = 1.3 * Median(window);
        std::printf("awards open    median %.3f s\n", Median(awardsOpen));
        std::printf("goal           awards open at most 1.3 x window = %.3f s: %s\n", awardsBound,
                    Median(awardsOpen) <= awardsBound ? "met" : "NOT met");
        awardsAnswers.Print("window during the scans with View > Awards open");
    }
    return 0;
}
