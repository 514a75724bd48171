// The scan's life in the real window, in the test's own process: the scan
// states, the hand-over of the report lines, a thread that does not start,
// and the close-down while a worker runs.
#include "dialog_harness.h"
#include "log_maker.h"
#include "resource.h"
#include "scan_fixture.h"
#include "temp_file.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <process.h>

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
    static std::shared_ptr<CWindowScanHost> Host(CDialogHarness& window) {
        std::shared_ptr<CWindowScanHost> pHost;
        window.RunOnUi([&](CProbeDlg& dialog) { pHost = dialog.m_pScan; });
        return pHost;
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
    const std::shared_ptr<CWindowScanHost> pHost = Host(window);
    const auto press = [](CProbeDlg& dialog) {
        SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
    };
    const auto waitForWorker = [&] {
        WaitFor([&] { return pHost->m_pScanThread == nullptr; }, 60s);
    };
    // Both presses of Cancel in one go on the UI thread: once the window
    // serves the worker again, a cancelled worker ends in a few requests.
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
        {"window opened (Idle)", {}, {}, {kIdle, 4, false, 0, 0}},
        {"Read pressed (Scanning)", {}, press, {L"Cancel", 0, true, 0, 0}},
        {"Cancel pressed twice (Cancelling)", {}, pressCancelTwice, {L"Cancel", 0, true, 1, 0}},
        {"worker ended (Idle, cancel left over)", waitForWorker, {}, {kIdle, 5, false, 1, 0}},
        {"Read pressed again (Scanning, cancel cleared)", {}, press, {L"Cancel", 0, true, 0, 0}},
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
    EXPECT_EQ(afterFirstCancel, (SScanState{L"Cancel", 0, true, 1, 0})) << "Cancel pressed once";
    // Closing, seen once the close-down wait is over: the worker has ended,
    // the caption and the inputs are as they were.
    window.Close();
    EXPECT_EQ(closing, (SScanState{L"Cancel", 0, false, 1, 1}));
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
    const std::shared_ptr<CWindowScanHost> pHost = Host(window);
    PressReadWithPath(window, pLog->Path());
    ASSERT_TRUE(WaitFor([&] { return pHost->m_pScanThread == nullptr; }, 60s));

    EXPECT_TRUE(ReadText(window.Control(IDC_LOOTED)) == AsPaneText(pExpected->m_strLootPane))
        << "loot pane differs";
    int nInserts = 0;
    window.RunOnUi([&](CProbeDlg& dialog) { nInserts = dialog.m_nPaneInserts; });
    EXPECT_GT(nInserts, 0);
    EXPECT_LT(nInserts, nLines / 100) << nLines << " report lines in " << nInserts << " inserts";
}

TEST_F(ScanLifecycleTest, AThreadThatDoesNotStartLeavesTheWindowIdle) {
    auto pDialog = std::make_unique<CProbeDlg>();
    pDialog->m_beginScanThread = [](std::shared_ptr<CWindowScanHost>) { return CHandle(); };
    CDialogHarness window(std::move(pDialog));
    WriteText(window.Control(IDC_LOOTED), L"earlier loot");
    const SScanState state = PressReadWithPath(window, s_pDenseLog->Path());
    EXPECT_EQ(state, (SScanState{kIdle, 5, false, 0, 0}));
    EXPECT_EQ(ReadText(window.Control(IDC_LOOTED)), L"earlier loot");
}

// The worker waits for the window, in a request or for an insert, when the
// close begins: the close-down wait lets it go (the window writes nothing),
// the worker ends, and the wait ends with it, long before its bound.
TEST_F(ScanLifecycleTest, CloseServesTheWorkersPendingRequestAndAddsNoLine) {
    // The window stops serving messages at its close, so the busy worker soon
    // waits for it.
    SCloseDown closeDown;
    auto pDialog = std::make_unique<CProbeDlg>();
    pDialog->m_aroundDestroy = ObserveCloseDown(closeDown);
    CDialogHarness window(std::move(pDialog));
    PressReadWithPath(window, s_pDenseLog->Path());
    ASSERT_TRUE(WaitFor([&] { return TextLength(window.Control(IDC_LOOTED)) > 0; }));

    window.Close();
    EXPECT_TRUE(closeDown.m_bRequestPending) << "the worker never waited for the window";
    EXPECT_LT(closeDown.m_took, 2500ms) << "the wait did not let the worker go on";
    EXPECT_EQ(closeDown.m_nRollAfter, closeDown.m_nRollBefore);
    EXPECT_EQ(closeDown.m_nLootAfter, closeDown.m_nLootBefore);
    EXPECT_EQ(closeDown.m_after, (SScanState{L"Cancel", 0, false, 1, 1}));
    EXPECT_TRUE(window.DestroyDialog());
}

// A worker held back from its start: it is still running when the bounded
// wait ends, so the window goes without it, and the host it uses stays alive
// until it has ended.
struct SHeldWorker {
    std::shared_ptr<CWindowScanHost> pHost;
    HANDLE hGo;
};

unsigned __stdcall RunWhenLetGo(void* pParam) {
    const std::unique_ptr<SHeldWorker> pWorker(static_cast<SHeldWorker*>(pParam));
    WaitForSingleObject(pWorker->hGo, INFINITE);
    return ScanLogThread(*pWorker->pHost);
}

TEST_F(ScanLifecycleTest, AWorkerThatOutlivesTheWaitKeepsItsHostAfterTheWindowIsGone) {
    const CHandle hGo(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::chrono::milliseconds waited{};
    bool bMarkerAfterWait = false;
    auto pDialog = std::make_unique<CProbeDlg>();
    pDialog->m_beginScanThread = [&](std::shared_ptr<CWindowScanHost> pHost) {
        auto pWorker = std::make_unique<SHeldWorker>(SHeldWorker{std::move(pHost), hGo.Get()});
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
        bMarkerAfterWait = dialog.m_pScan->m_pScanThread != nullptr;
    };
    CDialogHarness window(std::move(pDialog));
    ASSERT_EQ(PressReadWithPath(window, s_pDenseLog->Path()).m_bMarker, true);

    window.Close();
    EXPECT_GE(waited, 4500ms);
    EXPECT_LT(waited, 7000ms);
    EXPECT_TRUE(bMarkerAfterWait);
    EXPECT_FALSE(window.DestroyDialog(0ms)) << "the worker still holds the host";

    SetEvent(hGo.Get());
    EXPECT_TRUE(window.DestroyDialog(30s)) << "the worker ended and let go of the host";
}

} // namespace
