// The main window as the scan's sink: the worker's messages for the panes, the
// progress bar and the end of the scan, posted from a thread other than the
// window's, as the worker posts them. The test thread acts as the worker, with
// the sink that the window made when Read was pressed.
#include "dialog_harness.h"
#include "resource.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <chrono>

namespace {

constexpr int kInputIds[] = {IDC_READSIZE, IDC_LOGPATH, IDC_WHOLEFILE, IDC_LAST, IDC_BROWSE};
constexpr int kOtherIds[] = {IDOK, IDCANCEL, IDC_RANDOM, IDC_LOOTED, IDC_PROGRESS};

// What the window showed once its close-down was over.
struct SClosedWindow {
    std::wstring m_strRollPane;
    std::wstring m_strLootPane;
    LRESULT m_nBar = -1;
    std::wstring m_strCaption;
    bool m_bLogPathEnabled = true;
    SWindowScanState m_state;
};

class WindowSinkTest : public ::testing::Test {
protected:
    WindowSinkTest() : m_window(MakeDialog(m_worker, m_closed)) {}

    void SetUp() override {
        ASSERT_NE(m_window.Window(), nullptr);
        WriteText(m_window.Control(IDC_LOGPATH), L"C:\\logs\\eqlog_Zudada_tunare.txt");
        SendCommand(m_window.Window(), IDOK);
        m_pSink = m_worker.Sink();
        ASSERT_NE(m_pSink, nullptr);
    }
    // The window closes with the stand-in ended, so without waiting for it.
    void TearDown() override {
        m_pSink.reset();
        m_worker.LetGo();
    }

    static std::unique_ptr<CProbeDlg> MakeDialog(CStandInWorker& worker, SClosedWindow& closed) {
        auto pDialog = std::make_unique<CProbeDlg>();
        pDialog->m_beginScanThread = worker.Starter();
        pDialog->m_aroundDestroy = [&closed](CProbeDlg& dialog,
                                             const std::function<void()>& destroy) {
            destroy();
            closed.m_strRollPane = ReadText(dialog.GetDlgItem(IDC_RANDOM));
            closed.m_strLootPane = ReadText(dialog.GetDlgItem(IDC_LOOTED));
            closed.m_nBar = SendMessageW(dialog.GetDlgItem(IDC_PROGRESS), PBM_GETPOS, 0, 0);
            closed.m_strCaption = ReadText(dialog.GetDlgItem(IDOK));
            closed.m_bLogPathEnabled = IsWindowEnabled(dialog.GetDlgItem(IDC_LOGPATH)) != FALSE;
            closed.m_state = dialog.ScanState();
        };
        return pDialog;
    }

    // The pane's text once the sink has handed over what it gathered.
    std::wstring Pane(int nID) const {
        m_pSink->HandOverPanes();
        m_window.WaitForPostedMessages();
        return ReadText(m_window.Control(nID));
    }
    LRESULT Bar() const {
        m_window.WaitForPostedMessages();
        return SendMessageW(m_window.Control(IDC_PROGRESS), PBM_GETPOS, 0, 0);
    }

    CStandInWorker m_worker;
    SClosedWindow m_closed;
    CDialogHarness m_window;
    std::shared_ptr<CWindowScanSink> m_pSink;
};

TEST_F(WindowSinkTest, AppendsEachLineWithCrLfToItsPane) {
    m_pSink->AppendToPane(IDC_RANDOM, "a");
    m_pSink->AppendToPane(IDC_RANDOM, "b");
    m_pSink->AppendToPane(IDC_LOOTED, "");
    m_pSink->AppendToPane(IDC_LOOTED, "\r\n[Mon Feb 16 21:34:50 2009]");
    EXPECT_EQ(Pane(IDC_RANDOM), L"a\r\nb\r\n");
    EXPECT_EQ(Pane(IDC_LOOTED), L"\r\n\r\n[Mon Feb 16 21:34:50 2009]\r\n");
}

TEST_F(WindowSinkTest, KeepsWhatTheUserTypedIntoThePane) {
    WriteText(m_window.Control(IDC_LOOTED), L"my notes");
    m_pSink->AppendToPane(IDC_LOOTED, "--Zudada has looted a Bone Chips.--");
    EXPECT_EQ(Pane(IDC_LOOTED), L"my notes--Zudada has looted a Bone Chips.--\r\n");
}

TEST_F(WindowSinkTest, WidensEveryByteToTheUnitOfTheSameValueAndShowsNulAsReplacement) {
    std::string line;
    std::wstring expected;
    for (int value = 0; value < 256; ++value) {
        line.push_back(static_cast<char>(value));
        expected.push_back(value == 0 ? L'\xFFFD' : static_cast<wchar_t>(value));
    }
    m_pSink->AppendToPane(IDC_RANDOM, line);
    m_pSink->AppendToPane(IDC_RANDOM, "after");
    EXPECT_EQ(Pane(IDC_RANDOM), expected + L"\r\nafter\r\n");
}

TEST_F(WindowSinkTest, ClearsBothPanesAndMovesTheProgressBar) {
    WriteText(m_window.Control(IDC_RANDOM), L"old rolls");
    WriteText(m_window.Control(IDC_LOOTED), L"old loot");
    m_pSink->OnLogOpened();
    EXPECT_EQ(Pane(IDC_RANDOM), L"");
    EXPECT_EQ(Pane(IDC_LOOTED), L"");

    m_pSink->OnProgress(37);
    EXPECT_EQ(Bar(), 37);
    m_pSink->OnProgress(0);
    EXPECT_EQ(Bar(), 0);
    // A follow that has caught up shows the bar at 0 too.
    m_pSink->OnProgress(37);
    m_pSink->OnCaughtUp();
    EXPECT_EQ(Bar(), 0);
}

TEST_F(WindowSinkTest, TheScansEndRestoresTheCaptionZeroesTheBarAndEnablesTheFiveInputs) {
    EXPECT_EQ(ReadText(m_window.Control(IDOK)), L"Cancel");
    for (const int nID : kInputIds) {
        ASSERT_FALSE(IsWindowEnabled(m_window.Control(nID))) << "input " << nID;
    }
    m_pSink->OnProgress(37);
    m_pSink->AppendToPane(IDC_LOOTED, "last");

    m_pSink->EndScan();
    m_window.WaitForPostedMessages();
    EXPECT_EQ(ReadText(m_window.Control(IDC_LOOTED)), L"last\r\n");
    EXPECT_EQ(ReadText(m_window.Control(IDOK)), L"Read Log File");
    EXPECT_EQ(SendMessageW(m_window.Control(IDC_PROGRESS), PBM_GETPOS, 0, 0), 0);
    for (const int nID : kInputIds) {
        EXPECT_TRUE(IsWindowEnabled(m_window.Control(nID))) << "input " << nID;
    }
    for (const int nID : kOtherIds) {
        EXPECT_TRUE(IsWindowEnabled(m_window.Control(nID))) << "control " << nID;
    }
    EXPECT_FALSE(m_window.ScanRunning());
}

// The close-down waits for the worker and serves its messages meanwhile; what
// comes once it has begun changes nothing that shows.
TEST_F(WindowSinkTest, WritesNothingOnceTheWindowIsClosing) {
    m_pSink->AppendToPane(IDC_RANDOM, "before");
    m_pSink->OnProgress(12);
    ASSERT_EQ(Pane(IDC_RANDOM), L"before\r\n");
    PostMessageW(m_window.Window(), WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitFor([&] {
        bool bClosing = false;
        m_window.RunOnUi([&](CProbeDlg& dialog) { bClosing = dialog.ScanState().m_bClosing; });
        return bClosing;
    }));

    m_pSink->AppendToPane(IDC_RANDOM, "after");
    m_pSink->AppendToPane(IDC_LOOTED, "after");
    m_pSink->OnProgress(50);
    m_pSink->OnLogOpened();
    m_pSink->EndScan();
    m_pSink.reset();
    m_worker.LetGo();
    m_window.Close();

    EXPECT_EQ(m_closed.m_strRollPane, L"before\r\n");
    EXPECT_EQ(m_closed.m_strLootPane, L"");
    EXPECT_EQ(m_closed.m_nBar, 12);
    EXPECT_EQ(m_closed.m_strCaption, L"Cancel");
    EXPECT_FALSE(m_closed.m_bLogPathEnabled);
    EXPECT_EQ(m_closed.m_state, (SWindowScanState{false, true, true}));
}

// A worker stuck mid-scan (in a read, say): the close waits for it no longer
// than its bound and goes without it.
TEST_F(WindowSinkTest, ACloseWithTheWorkerStuckEndsWithinItsBound) {
    m_pSink->AppendToPane(IDC_RANDOM, "shown");
    m_pSink->OnProgress(40);
    ASSERT_EQ(Pane(IDC_RANDOM), L"shown\r\n");

    const auto start = std::chrono::steady_clock::now();
    m_window.Close();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, 4500ms);
    EXPECT_LT(took, 7000ms);
    EXPECT_EQ(m_closed.m_strRollPane, L"shown\r\n");
    EXPECT_EQ(m_closed.m_nBar, 40);
    EXPECT_EQ(m_closed.m_state, (SWindowScanState{true, true, true}));
}

} // namespace
