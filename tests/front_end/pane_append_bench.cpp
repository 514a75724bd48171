// Benchmark, run by hand under Wine: builds a pane of about 5 MB with 100,000
// appends from a worker thread, as a scan does, and prints the time of each
// 10,000, which stays flat when appending costs the same at any pane size.
//   cmake --build build/win64 --target pane_append_bench
//   scripts/wine-run build/win64/tests/front_end/pane_append_bench.exe [APPENDS [STEP]]
#include "dialog_harness.h"
#include "resource.h"
#include "window_probe.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    // Optional: the number of appends and how many make one line of output.
    const int kLines = argc > 1 ? std::atoi(argv[1]) : 100'000;
    const int kStep = argc > 2 ? std::atoi(argv[2]) : 10'000;
    // The benchmark's thread acts as the worker, with the sink the window made.
    CStandInWorker standIn;
    auto pDialog = std::make_unique<CProbeDlg>();
    pDialog->m_beginScanThread = standIn.Starter();
    CDialogHarness window(std::move(pDialog));
    WriteText(window.Control(IDC_LOGPATH), L"C:\\logs\\eqlog_Zudada_tunare.txt");
    SendCommand(window.Window(), IDOK);
    const std::shared_ptr<CWindowScanSink> pSink = standIn.Sink();

    std::thread worker([&] {
        const std::string line = "[Mon Feb 16 21:34:50 2009] --Zudada has looted a Bone Chips.--";
        std::printf("appends      ms for the last %d    pane characters\n", kStep);
        auto start = std::chrono::steady_clock::now();
        for (int i = 1; i <= kLines; ++i) {
            pSink->AppendToPane(IDC_LOOTED, line);
            if (i % kStep == 0) {
                const auto now = std::chrono::steady_clock::now();
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - start);
                std::printf("%7d      %10lld              %10lld\n", i,
                            static_cast<long long>(ms.count()),
                            static_cast<long long>(
                                SendMessageW(window.Control(IDC_LOOTED), WM_GETTEXTLENGTH, 0, 0)));
                start = std::chrono::steady_clock::now();
            }
        }
    });
    worker.join();
    standIn.LetGo();
    return 0;
}
