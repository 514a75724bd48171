// The main window as the scan's host: the worker's operations on the panes,
// the progress bar, the Read button and the inputs, called from a thread other
// than the window's, as the worker calls them.
#include "dialog_harness.h"
#include "resource.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace {

constexpr int kInputIds[] = {IDC_READSIZE, IDC_LOGPATH, IDC_WHOLEFILE, IDC_LAST, IDC_BROWSE};
constexpr int kOtherIds[] = {IDOK, IDCANCEL, IDC_RANDOM, IDC_LOOTED, IDC_PROGRESS};

class ScanHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(m_window.Window(), nullptr);
        m_window.RunOnUi([this](CProbeDlg& dialog) { m_pHost = dialog.m_pScan; });
    }

    // The pane's text once the host has handed over what it gathered.
    std::wstring Pane(int nID) const {
        m_pHost->HandOverPanes();
        return ReadText(m_window.Control(nID));
    }

    CDialogHarness m_window;
    std::shared_ptr<CWindowScanHost> m_pHost;
};

TEST_F(ScanHostTest, AppendsEachLineWithCrLfToItsPane) {
    m_pHost->AppendToPane(IDC_RANDOM, "a");
    m_pHost->AppendToPane(IDC_RANDOM, "b");
    m_pHost->AppendToPane(IDC_LOOTED, "");
    m_pHost->AppendToPane(IDC_LOOTED, "\r\n[Mon Feb 16 21:34:50 2009]");
    EXPECT_EQ(Pane(IDC_RANDOM), L"a\r\nb\r\n");
    EXPECT_EQ(Pane(IDC_LOOTED), L"\r\n\r\n[Mon Feb 16 21:34:50 2009]\r\n");
}

TEST_F(ScanHostTest, KeepsWhatTheUserTypedIntoThePane) {
    WriteText(m_window.Control(IDC_LOOTED), L"my notes");
    m_pHost->AppendToPane(IDC_LOOTED, "--Zudada has looted a Bone Chips.--");
    EXPECT_EQ(Pane(IDC_LOOTED), L"my notes--Zudada has looted a Bone Chips.--\r\n");
}

TEST_F(ScanHostTest, WidensEveryByteToTheUnitOfTheSameValueAndShowsNulAsReplacement) {
    std::string line;
    std::wstring expected;
    for (int value = 0; value < 256; ++value) {
        line.push_back(static_cast<char>(value));
        expected.push_back(value == 0 ? L'\xFFFD' : static_cast<wchar_t>(value));
    }
    m_pHost->AppendToPane(IDC_RANDOM, line);
    m_pHost->AppendToPane(IDC_RANDOM, "after");
    EXPECT_EQ(Pane(IDC_RANDOM), expected + L"\r\nafter\r\n");
}

TEST_F(ScanHostTest, ClearsBothPanesAndMovesTheProgressBar) {
    WriteText(m_window.Control(IDC_RANDOM), L"old rolls");
    WriteText(m_window.Control(IDC_LOOTED), L"old loot");
    m_pHost->OnLogOpened();
    EXPECT_EQ(Pane(IDC_RANDOM), L"");
    EXPECT_EQ(Pane(IDC_LOOTED), L"");

    m_window.RunOnUi([](CProbeDlg& dialog) { dialog.m_progress.SetRange(0, 100); });
    m_pHost->OnProgress(37);
    EXPECT_EQ(SendMessageW(m_window.Control(IDC_PROGRESS), PBM_GETPOS, 0, 0), 37);
    m_pHost->OnProgress(0);
    EXPECT_EQ(SendMessageW(m_window.Control(IDC_PROGRESS), PBM_GETPOS, 0, 0), 0);
}

TEST_F(ScanHostTest, CompletionRestoresTheCaptionZeroesTheBarAndEnablesTheFiveInputs) {
    m_window.RunOnUi([](CProbeDlg& dialog) {
        dialog.m_strReadCaption = L"Read Log File";
        dialog.m_progress.SetRange(0, 100);
        dialog.m_progress.SetPos(37);
        dialog.EnableInputs(FALSE);
    });
    WriteText(m_window.Control(IDOK), L"Cancel");
    for (const int nID : kInputIds) {
        ASSERT_FALSE(IsWindowEnabled(m_window.Control(nID))) << "input " << nID;
    }
    m_pHost->AppendToPane(IDC_LOOTED, "last");

    m_pHost->RunCompletion();
    EXPECT_EQ(Pane(IDC_LOOTED), L"last\r\n");
    EXPECT_EQ(ReadText(m_window.Control(IDOK)), L"Read Log File");
    EXPECT_EQ(SendMessageW(m_window.Control(IDC_PROGRESS), PBM_GETPOS, 0, 0), 0);
    for (const int nID : kInputIds) {
        EXPECT_TRUE(IsWindowEnabled(m_window.Control(nID))) << "input " << nID;
    }
    for (const int nID : kOtherIds) {
        EXPECT_TRUE(IsWindowEnabled(m_window.Control(nID))) << "control " << nID;
    }
}

TEST_F(ScanHostTest, WritesNothingOnceTheWindowIsClosing) {
    m_pHost->AppendToPane(IDC_RANDOM, "before");
    m_window.RunOnUi([](CProbeDlg& dialog) { dialog.m_strReadCaption = L"Read Log File"; });
    WriteText(m_window.Control(IDOK), L"Cancel");
    m_pHost->OnProgress(12);
    m_window.RunOnUi([](CProbeDlg& dialog) { dialog.EnableInputs(FALSE); });
    m_pHost->m_bClosing = 1;

    m_pHost->AppendToPane(IDC_RANDOM, "after");
    m_pHost->AppendToPane(IDC_LOOTED, "after");
    m_pHost->OnProgress(50);
    m_pHost->RunCompletion();
    m_pHost->OnLogOpened();

    EXPECT_EQ(Pane(IDC_RANDOM), L"before\r\n");
    EXPECT_EQ(Pane(IDC_LOOTED), L"");
    EXPECT_EQ(SendMessageW(m_window.Control(IDC_PROGRESS), PBM_GETPOS, 0, 0), 12);
    EXPECT_EQ(ReadText(m_window.Control(IDOK)), L"Cancel");
    EXPECT_FALSE(IsWindowEnabled(m_window.Control(IDC_LOGPATH)));
}

} // namespace
