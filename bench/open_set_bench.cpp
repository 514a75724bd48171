// Benchmark, run by hand under Wine: the cost of rewriting the open roll set at
// the end of the roll pane, as a follow does at each roll, in a small pane and
// in one of 100,000 lines. Each redraw is timed from the worker's report until
// the window has handled it; the goal is a cost that follows the open set's
// own text, not the pane's, and every redraw well within 100 ms, so that the
// window answers meanwhile. Then a real follow: each roll timed from its write
// to the log until the pane shows it (goal: within 250 ms).
//   cmake --build build/win64 --target open_set_bench
//   scripts/wine-run build/win64/bench/open_set_bench.exe [PANE_LINES [ROLLS]]
#include "dialog_harness.h"
#include "log_maker.h"
#include "night/reports.h"
#include "resource.h"
#include "window_probe.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using CClock = std::chrono::steady_clock;

// Redraw times in ms of an open set that grows to nRolls rolls, after a pane
// of nPaneLines lines.
std::vector<double> TimeRedraws(int nPaneLines, int nRolls) {
    CStandInWorker standIn;
    auto pDialog = std::make_unique<CProbeDlg>();
    pDialog->m_beginScanThread = standIn.Starter();
    CDialogHarness window(std::move(pDialog));
    WriteText(window.Control(IDC_LOGPATH), L"C:\\logs\\eqlog_Zudada_tunare.txt");
    SendCommand(window.Window(), ID_OPTIONS_FOLLOW);
    SendCommand(window.Window(), IDOK);
    const std::shared_ptr<CWindowScanSink> pSink = standIn.Sink();
    for (int line = 0; line < nPaneLines; ++line) {
        pSink->AppendToPane(IDC_RANDOM,
                            std::to_string(line % 50 + 1) + ") Zudada rolled 64 (1 - 100).");
    }
    pSink->HandOverPanes();
    window.WaitForPostedMessages();

    std::vector<double> times;
    CRollSet rolls;
    for (int roll = 0; roll < nRolls; ++roll) {
        rolls.push_back(
            SRollRecord{"Roller" + std::to_string(roll), (roll * 37) % 100 + 1, 1, 100});
        const SRollSetReport report =
            MakeRollSetReport(SReportOptions{}, "[Mon Feb 16 21:34:50 2009]", rolls, true);
        const auto start = CClock::now();
        pSink->OnOpenRollSets({report});
        window.WaitForPostedMessages();
        times.push_back(std::chrono::duration<double, std::milli>(CClock::now() - start).count());
    }
    standIn.LetGo();
    return times;
}

// Times in ms from a roll's write to the log until the pane shows it, while
// the window follows the log.
std::vector<double> TimeRollsShown(int nRolls) {
    const CTempFile log(RollLines("Start", 1, 100, 1));
    CDialogHarness window;
    SendCommand(window.Window(), ID_OPTIONS_FOLLOW);
    WriteText(window.Control(IDC_LOGPATH), log.Path().wstring());
    SendCommand(window.Window(), IDOK);
    const HWND hPane = window.Control(IDC_RANDOM);
    const auto paneHolds = [&](const std::wstring& part) {
        return WaitFor([&] { return ReadText(hPane).find(part) != std::wstring::npos; }, 5s);
    };
    std::vector<double> times;
    if (!paneHolds(L"(open)")) {
        return times;
    }
    for (int roll = 0; roll < nRolls; ++roll) {
        // Uneven gaps, so that writes land at every point of the follow's wait.
        Sleep(100 + static_cast<DWORD>((roll * 37) % 200));
        const std::string name = "Roller" + std::to_string(roll);
        const auto written = CClock::now();
        log.Append(RollLines(name, 1, 100, roll % 99 + 2));
        if (!paneHolds(std::wstring(name.begin(), name.end()) + L" rolled")) {
            break;
        }
        times.push_back(std::chrono::duration<double, std::milli>(CClock::now() - written).count());
    }
    SendCommand(window.Window(), IDOK);
    return times;
}

void Print(const char* pszName, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    std::printf("%-28s median %6.2f ms   95th %6.2f ms   max %6.2f ms\n", pszName,
                times[times.size() / 2], times[times.size() * 95 / 100], times.back());
}

} // namespace

int main(int argc, char** argv) {
    const int nPaneLines = argc > 1 ? std::atoi(argv[1]) : 100'000;
    const int nRolls = argc > 2 ? std::atoi(argv[2]) : 60;
    std::printf("redraws of an open set growing to %d rolls\n", nRolls);
    Print("after 1,000 pane lines:", TimeRedraws(1'000, nRolls));
    const std::string big = "after " + std::to_string(nPaneLines) + " pane lines:";
    Print(big.c_str(), TimeRedraws(nPaneLines, nRolls));
    const std::vector<double> shown = TimeRollsShown(nRolls);
    if (shown.size() < static_cast<std::size_t>(nRolls)) {
        std::fprintf(stderr, "a roll did not reach the pane within 5 s\n");
        return 1;
    }
    Print("roll written until shown:", shown);
    return 0;
}
