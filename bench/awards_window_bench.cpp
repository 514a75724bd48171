// Benchmark, run by hand under Wine: the Awards window's own time with a night
// of many awards (20,000 by default), each step timed on the UI thread with
// its painting: filling the list, opening the window, sorting by a column and
// back, a changed award, a batch of new ones while sorted, and a new scan's
// awards arriving while the window is open, each with the row count that the
// window may otherwise leave to its timer. The goal: each within 100 ms.
// The window opens beside a stand-in for the main window, as in Brindle,
// where the main window is up first: the process's own start under Wine (its
// first window, its first text) is not the Awards window's time.
//   cmake --build --preset win64 --target awards_window_bench
//   scripts/wine-run build/win64/bench/awards_window_bench.exe [AWARDS]
#include "awards_window/awards_window.h"
#include "resource.h"
#include "settings/settings_store.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <commctrl.h>

namespace {

using CClock = std::chrono::steady_clock;

const char* const kItems[] = {"Cloak of Flames", "Mithril Greaves", "Belt of Dread",
                              "Runed Bolster",   "Fire Emerald",    "Orb of the Sky",
                              "Blue Throne",     "Chunk of Meat"};
const char* const kNames[] = {"Elyssa", "Tashen", "Morwen", "Quillan", "Nasti", "Zudada"};

SAward MakeAward(int nId) {
    SAward award;
    award.m_nId = nId;
    award.m_strSet = "[Fri Mar 20 21:10:05 2026]";
    award.m_nLow = 0;
    award.m_nHigh = 100 + nId % 400;
    award.m_winners = {kNames[nId % 6]};
    award.m_nRoll = 1 + (nId * 37) % award.m_nHigh;
    award.m_runnerUp = SRunnerUp{kNames[(nId + 1) % 6], award.m_nRoll / 2};
    award.m_strItem = std::string(kItems[nId % 8]) + " " + std::to_string(nId % 97);
    award.m_status = nId % 5 == 0 ? EAwardStatus::NotLooted : EAwardStatus::Looted;
    award.m_strLootedBy = award.m_status == EAwardStatus::Looted ? award.m_winners[0] : "";
    return award;
}

void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Runs step, then paints what it changed; the time of both in ms.
double Timed(HWND hWindow, const std::function<void()>& step) {
    Pump();
    const auto start = CClock::now();
    step();
    if (hWindow != nullptr) {
        RedrawWindow(hWindow, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    return std::chrono::duration<double, std::milli>(CClock::now() - start).count();
}

// The main window's template shown, painted and idle, with a dialog
// procedure that does nothing.
HWND OpenStandInMainWindow() {
    HWND hMain = CreateDialogParamW(
        GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_MAIN), nullptr,
        [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
    if (hMain != nullptr) {
        ShowWindow(hMain, SW_SHOW);
        RedrawWindow(hMain, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        Pump();
    }
    return hMain;
}

void ClickColumn(HWND hAwards, int nColumn) {
    NMLISTVIEW click{};
    click.hdr = {GetDlgItem(hAwards, IDC_AWARDS_LIST), IDC_AWARDS_LIST, LVN_COLUMNCLICK};
    click.iItem = -1;
    click.iSubItem = nColumn;
    SendMessageW(hAwards, WM_NOTIFY, IDC_AWARDS_LIST, reinterpret_cast<LPARAM>(&click));
}

} // namespace

int main(int argc, char** argv) {
    const int nAwards = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    std::vector<SAward> awards;
    for (int nId = 1; nId <= nAwards; ++nId) {
        awards.push_back(MakeAward(nId));
    }
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    const CSettingsStore settings;
    CAwardsWindow window(settings, [](std::uint64_t, std::int32_t, std::string) {});

    const HWND hMain = OpenStandInMainWindow();
    if (hMain == nullptr) {
        std::fprintf(stderr, "the stand-in main window did not open\n");
        return 1;
    }
    std::printf("%d awards, each step with its painting:\n", nAwards);
    window.StartScan(1);
    const double fill = Timed(nullptr, [&] { window.Show(awards); });
    // The window made and shown, then its first paint, with no message
    // between: each part is told as well as the whole.
    Pump();
    const auto openStart = CClock::now();
    window.Open(hMain);
    const auto shown = CClock::now();
    RedrawWindow(window.GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const auto painted = CClock::now();
    const double made = std::chrono::duration<double, std::milli>(shown - openStart).count();
    const double firstPaint = std::chrono::duration<double, std::milli>(painted - shown).count();
    const HWND hAwards = window.GetSafeHwnd();
    if (hAwards == nullptr) {
        std::fprintf(stderr, "the Awards window did not open\n");
        return 1;
    }
    const double sortByItem = Timed(hAwards, [&] { ClickColumn(hAwards, 1); });
    const double sortDown = Timed(hAwards, [&] { ClickColumn(hAwards, 1); });
    SAward changed = awards[static_cast<std::size_t>(nAwards / 2)];
    changed.m_strItem = "Aardvark Hide";
    const double change = Timed(hAwards, [&] {
        window.Show({changed});
        window.EndScan();
    });
    std::vector<SAward> batch;
    for (int n = 1; n <= 100; ++n) {
        batch.push_back(MakeAward(nAwards + n));
    }
    const double newWhileSorted = Timed(hAwards, [&] {
        window.Show(batch);
        window.EndScan();
    });
    window.StartScan(2);
    const double fillWhileOpen = Timed(hAwards, [&] {
        window.Show(awards);
        window.EndScan();
    });
    const std::pair<const char*, double> steps[] = {
        {"fill, window closed", fill},
        {"open", made + firstPaint},
        {"  made and shown", made},
        {"  first paint", firstPaint},
        {"sort by item", sortByItem},
        {"sort by item, down", sortDown},
        {"one award changed", change},
        {"100 new awards, sorted", newWhileSorted},
        {"a scan's awards, window open", fillWhileOpen},
    };
    bool bMet = true;
    for (const auto& [pszName, ms] : steps) {
        std::printf("  %-30s %8.1f ms\n", pszName, ms);
        bMet = bMet && ms <= 100;
    }
    std::printf("goal           every step within 100 ms: %s\n", bMet ? "met" : "NOT met");
    DestroyWindow(hAwards);
    DestroyWindow(hMain);
    return 0;
}
