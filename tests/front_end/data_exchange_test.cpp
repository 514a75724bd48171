// The exchange between the main window's members and its controls: the path
// as it is, the megabyte count with its "%lu" scan and the warning when the
// box holds no number.
#include "dialog_harness.h"
#include "resource.h"
#include "window_probe.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t kPrevious = 7;

struct SReadSizeCase {
    const wchar_t* pszBox;
    bool bAccepted;
    std::uint32_t nExpected; // when accepted
};

class ReadSizeExchangeTest : public ::testing::TestWithParam<SReadSizeCase> {
protected:
    CDialogHarness m_window;
};

TEST_P(ReadSizeExchangeTest, ScansTheBoxOrWarnsAndKeepsThePreviousCount) {
    const SReadSizeCase& param = GetParam();
    WriteText(m_window.Control(IDC_LOGPATH), L"C:\\logs\\eqlog_Zudada_project1999.txt");
    // The box as in the Last mode: enabled, so that it can take the focus.
    EnableWindow(m_window.Control(IDC_READSIZE), TRUE);
    WriteText(m_window.Control(IDC_READSIZE), param.pszBox);
    bool bResult = false;
    std::uint32_t nReadSize = 0;
    std::wstring strLogPath;
    const SMessageBoxSeen box = m_window.RunOnUiAnsweringMessageBox([&](CProbeDlg& dialog) {
        dialog.ReadSizeMember() = kPrevious;
        bResult = dialog.UpdateData(true);
        nReadSize = dialog.ReadSizeMember();
        strLogPath = dialog.LogPathMember();
    });

    // The path comes first, so it is taken either way.
    EXPECT_EQ(strLogPath, L"C:\\logs\\eqlog_Zudada_project1999.txt");
    EXPECT_EQ(bResult, param.bAccepted);
    EXPECT_EQ(box.m_bShown, !param.bAccepted);
    if (param.bAccepted) {
        EXPECT_EQ(nReadSize, param.nExpected);
        return;
    }
    EXPECT_EQ(nReadSize, kPrevious);
    EXPECT_EQ(box.m_strText, L"Enter a positive integer.");
    // Titled with the name of the running executable.
    EXPECT_EQ(box.m_strCaption, L"front_end_gui_tests");
    HWND hFocus = nullptr;
    DWORD selStart = 1;
    DWORD selEnd = 0;
    m_window.RunOnUi([&](CProbeDlg&) {
        hFocus = GetFocus();
        SendMessageW(hFocus, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart),
                     reinterpret_cast<LPARAM>(&selEnd));
    });
    EXPECT_EQ(hFocus, m_window.Control(IDC_READSIZE));
    EXPECT_EQ(selStart, 0u);
    EXPECT_EQ(selEnd, static_cast<DWORD>(ReadText(m_window.Control(IDC_READSIZE)).size()));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadSizeExchangeTest,
    ::testing::Values(SReadSizeCase{L"25", true, 25}, SReadSizeCase{L"  25MB", true, 25},
                      SReadSizeCase{L"-1", true, 4294967295u}, SReadSizeCase{L"+40", true, 40},
                      SReadSizeCase{L"abc", false, 0}, SReadSizeCase{L"", false, 0},
                      SReadSizeCase{L"MB25", false, 0}));

TEST(DataExchangeTest, WritesTheMembersIntoTheControls) {
    CDialogHarness window;
    window.RunOnUi([](CProbeDlg& dialog) {
        dialog.LogPathMember() = L"D:\\EverQuest\\Logs\\eqlog_Riviro_tunare.txt";
        dialog.ReadSizeMember() = 4294967295u;
        dialog.UpdateData(false);
    });
    EXPECT_EQ(ReadText(window.Control(IDC_LOGPATH)),
              L"D:\\EverQuest\\Logs\\eqlog_Riviro_tunare.txt");
    EXPECT_EQ(ReadText(window.Control(IDC_READSIZE)), L"4294967295");
}

TEST(DataExchangeTest, ReadsOnlyTheFirst63CharactersOfTheMegabyteBox) {
    CDialogHarness window;
    // 62 blanks and "12": the scan sees the blanks and a 1 only.
    WriteText(window.Control(IDC_READSIZE), std::wstring(62, L' ') + L"12");
    std::uint32_t nReadSize = 0;
    const SMessageBoxSeen box = window.RunOnUiAnsweringMessageBox([&](CProbeDlg& dialog) {
        dialog.UpdateData(true);
        nReadSize = dialog.ReadSizeMember();
    });
    EXPECT_FALSE(box.m_bShown);
    EXPECT_EQ(nReadSize, 1u);
}

} // namespace
