// The scan's life in the real window, in the test's own process: the scan
// states, the hand-over of the report lines and its bound, a thread that does
// not start, and the close-down while a worker runs.
#include "dialog_harness.h"
#include "log_maker.h"
#include "resource.h"
#include "scan_fixture.h"
#include "temp_file.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <process.h>
#include <vector>

namespace {

constexpr const wchar_t* kIdle = L"Read Log File";

class ScanLifecycleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_pDenseLog = MakeLog(DenseLogRecipe(8'000'000)); }
    static void TearDownTestSuite() { s_pDenseLog.reset(); }

    // Types the log's path and presses Read, on the UI thread; returns the state
    // the window is in right after.
    static SScanState PressReadWithPath(CDialogHarness& window, const std::filesystem::path& log) {
        WriteText(window.Control(IDC_LOGPATH), log.wstring());
        SScanState state;
        window.RunOnUi([&](CProbeDlg& dialog) {
            SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
            state = ObserveScanState(dialog);
        });
        return state;
    }
    static bool WaitForTheScansEnd(const CDialogHarness& window) {
        return WaitFor([&] { return !window.ScanRunning(); }, 60s);
    }

    static std::unique_ptr<CTempFile> s_pDenseLog;
};

std::unique_ptr<CTempFile> ScanLifecycleTest::s_pDenseLog;

TEST_F(ScanLifecycleTest, GoesThroughTheScanStatesInOrder) {
    SScanState closing;
    auto pDialog = std::make_unique<CProbeDlg>();
    pDialog->m_aroundDestroy = [&](CProbeDlg& dialog, const std::function<void()>& destroy) {
        destroy();
        closing = ObserveScanState(dialog);
    };
    CDialogHarness window(std::move(pDialog));
    WriteText(window.Control(IDC_LOGPATH), s_pDenseLog->Path().wstring());
    const auto press = [](CProbeDlg& dialog) {
        SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
    };
    const auto waitForWorker = [&] { WaitForTheScansEnd(window); };
    // Both presses of Cancel in one go on the UI thread: once the window
    // serves its queue again, a cancelled worker's last messages end the scan.
    SScanState afterFirstCancel;
    const auto pressCancelTwice = [&](CProbeDlg& dialog) {
        press(dialog);
        afterFirstCancel = ObserveScanState(dialog);
        press(dialog);
    };

    struct SStep {
        const char* pszEvent;
        std::function<void()> testAction;         // on the test thread, first
        std::function<void(CProbeDlg&)> uiAction; // on the UI thread, just before the look
        SScanState expected;
    };
    const SStep steps[] = {
        // The megabyte box is disabled by the Whole File mode, not by a scan.
        {"window opened (Idle)", {}, {}, {kIdle, 4, false, false, false}},
        {"Read pressed (Scanning)", {}, press, {L"Cancel", 0, true, false, false}},
        {"Cancel pressed twice (Cancelling)",
         {},
         pressCancelTwice,
         {L"Cancel", 0, true, true, false}},
        {"worker ended (Idle, cancel left over)",
         waitForWorker,
         {},
         {kIdle, 5, false, true, false}},
        {"Read pressed again (Scanning, cancel cleared)",
         {},
         press,
         {L"Cancel", 0, true, false, false}},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.pszEvent);
        if (step.testAction) {
            step.testAction();
        }
        SScanState state;
        window.RunOnUi([&](CProbeDlg& dialog) {
            if (step.uiAction) {
                step.uiAction(dialog);
            }
            state = ObserveScanState(dialog);
        });
        EXPECT_EQ(state, step.expected);
    }
    EXPECT_EQ(afterFirstCancel, (SScanState{L"Cancel", 0, true, true, false}))
        << "Cancel pressed once";
    // Closing, seen once the close-down wait is over: the worker has ended,
    // the caption and the inputs are as they were.
    window.Close();
    EXPECT_EQ(closing, (SScanState{L"Cancel", 0, false, true, true}));
}

TEST_F(ScanLifecycleTest, HandsReportLinesOverInBatchesWithEveryLineInOrder) {
    const std::unique_ptr<CTempFile> pLog = MakeLog(DenseLogRecipe(1'500'000));
    std::ifstream in(pLog->Path(), std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::unique_ptr<CRecordingSink> pExpected = ScanContent(content);
    const auto nLines =
        std::count_if(pExpected->m_calls.begin(), pExpected->m_calls.end(),
                      [](const std::string& call) { return call.starts_with("append"); });

    CDialogHarness window;
    PressReadWithPath(window, pLog->Path());
    ASSERT_TRUE(WaitForTheScansEnd(window));

    EXPECT_TRUE(ReadText(window.Control(IDC_LOOTED)) == AsPaneText(pExpected->m_strLootPane))
        << "loot pane differs";
    int nInserts = 0;
    window.RunOnUi([&](CProbeDlg& dialog) { nInserts = dialog.m_nPaneInserts; });
    EXPECT_GT(nInserts, 0);
    EXPECT_LT(nInserts, nLines / 100) << nLines << " report lines in " << nInserts << " inserts";
}

// While the window serves nothing, the worker posts its bound of batches and
// then waits; once they are served it goes on, and no line is lost.
TEST_F(ScanLifecycleTest, TheWorkerNeverHasMoreThanItsBoundOfBatchesPosted) {
    const std::unique_ptr<CTempFile> pLog = MakeLog(DenseLogRecipe(1'500'000));
    std::ifstream in(pLog->Path(), std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::unique_ptr<CRecordingSink> pExpected = ScanContent(content);

    CDialogHarness window;
    WriteText(window.Control(IDC_LOGPATH), pLog->Path().wstring());
    std::vector<MSG> held; // the worker's messages, in order, not yet served
    const auto batches = [&] {
        return std::count_if(held.begin(), held.end(),
                             [](const MSG& msg) { return msg.message == kMsgPaneBatch; });
    };
    bool bEndedMeanwhile = false;
    window.RunOnUi([&](CProbeDlg& dialog) {
        const HWND hWnd = dialog.GetSafeHwnd();
        SendMessageW(hWnd, WM_COMMAND, IDOK, 0);
        const auto hold = [&] {
            MSG msg;
            while (PeekMessageW(&msg, hWnd, kMsgScanFirst, kMsgScanLast, PM_REMOVE)) {
                held.push_back(msg);
            }
            return batches() >= CBatchSlots::kMaxInFlight;
        };
        WaitFor(hold, 10s);
        // A worker that did not wait for a slot would post more meanwhile.
        const auto until = std::chrono::steady_clock::now() + 500ms;
        while (std::chrono::steady_clock::now() < until) {
            hold();
            Sleep(10);
        }
        bEndedMeanwhile = std::any_of(held.begin(), held.end(),
                                      [](const MSG& msg) { return msg.message == kMsgScanEnded; });
        for (const MSG& msg : held) {
            DispatchMessageW(&msg);
        }
    });
    EXPECT_EQ(batches(), CBatchSlots::kMaxInFlight);
    EXPECT_FALSE(bEndedMeanwhile);

    ASSERT_TRUE(WaitForTheScansEnd(window));
    EXPECT_TRUE(ReadText(window.Control(IDC_RANDOM)) == AsPaneText(pExpected->m_strRollPane))
        << "roll pane differs";
    EXPECT_TRUE(ReadText(window.Control(IDC_LOOTED)) == AsPaneText(pExpected->m_strLootPane))
        << "loot pane differs";
}

TEST_F(ScanLifecycleTest, AThreadThatDoesNotStartLeavesTheWindowIdle) {
    auto pDialog = std::make_unique<CProbeDlg>();
    pDialog->m_beginScanThread = [](std::shared_ptr<CWindowScanSink>) { return CHandle(); };
    CDialogHarness window(std::move(pDialog));
    WriteText(window.Control(IDC_LOOTED), L"earlier loot");
    const SScanState state = PressReadWithPath(window, s_pDenseLog->Path());
    EXPECT_EQ(state, (SScanState{kIdle, 5, false, false, false}));
    EXPECT_EQ(ReadText(window.Control(IDC_LOOTED)), L"earlier loot");
}

// The worker waits for the window when the close begins: the close-down wait
// frees its batches and gives its slots back (the window writes nothing), the
// cancelled worker ends, and the wait ends with it, long before its bound.
TEST_F(ScanLifecycleTest, CloseFreesTheWorkersPendingBatchesAndAddsNoLine) {
    // The window stops serving messages at its close, so the busy worker soon
    // waits for it.
    SCloseDown closeDown;
    auto pDialog = std::make_unique<CProbeDlg>();
    pDialog->m_aroundDestroy = ObserveCloseDown(closeDown);
    CDialogHarness window(std::move(pDialog));
    PressReadWithPath(window, s_pDenseLog->Path());
    ASSERT_TRUE(WaitFor([&] { return TextLength(window.Control(IDC_LOOTED)) > 0; }));

    window.Close();
    EXPECT_TRUE(closeDown.m_bWorkerWaiting) << "the worker never waited for the window";
    EXPECT_LT(closeDown.m_took, 2500ms) << "the wait did not let the worker go on";
    EXPECT_EQ(closeDown.m_nRollAfter, closeDown.m_nRollBefore);
    EXPECT_EQ(closeDown.m_nLootAfter, closeDown.m_nLootBefore);
    EXPECT_EQ(closeDown.m_after, (SScanState{L"Cancel", 0, false, true, true}));
    EXPECT_TRUE(window.DestroyDialog());
}

// A worker held back from its start: it is still running when the bounded
// wait ends, so the window goes without it, and the sink it uses stays alive
// until it has ended.
struct SHeldWorker {
    std::shared_ptr<CWindowScanSink> pSink;
    HANDLE hGo;
};

unsigned __stdcall RunWhenLetGo(void* pParam) {
    const std::unique_ptr<SHeldWorker> pWorker(static_cast<SHeldWorker*>(pParam));
    WaitForSingleObject(pWorker->hGo, INFINITE);
    pWorker->pSink->Run();
    return 0;
}

TEST_F(ScanLifecycleTest, AWorkerThatOutlivesTheWaitKeepsItsSinkAfterTheWindowIsGone) {
    const CHandle hGo(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::chrono::milliseconds waited{};
    bool bRunningAfterWait = false;
    auto pDialog = std::make_unique<CProbeDlg>();
    pDialog->m_beginScanThread = [&](std::shared_ptr<CWindowScanSink> pSink) {
        auto pWorker = std::make_unique<SHeldWorker>(SHeldWorker{std::move(pSink), hGo.Get()});
        const uintptr_t hThread =
            _beginthreadex(nullptr, 0, RunWhenLetGo, pWorker.get(), 0, nullptr);
        if (hThread != 0) {
            pWorker.release();
        }
        return CHandle(reinterpret_cast<HANDLE>(hThread));
    };
    pDialog->m_aroundDestroy = [&](CProbeDlg& dialog, const std::function<void()>& destroy) {
        const auto start = std::chrono::steady_clock::now();
        destroy();
        waited = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        bRunningAfterWait = dialog.ScanState().m_bRunning;
    };
    CDialogHarness window(std::move(pDialog));
    ASSERT_EQ(PressReadWithPath(window, s_pDenseLog->Path()).m_bRunning, true);

    window.Close();
    EXPECT_GE(waited, 4500ms);
    EXPECT_LT(waited, 7000ms);
    EXPECT_TRUE(bRunningAfterWait);
    EXPECT_FALSE(window.DestroyDialog(0ms)) << "the worker still holds the sink";

    SetEvent(hGo.Get());
    EXPECT_TRUE(window.DestroyDialog(30s)) << "the worker ended and let go of the sink";
}

} // namespace
