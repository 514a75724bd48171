// The open roll set while the window follows a log: the roll pane ends with it,
// ranked as its block will be and headed "(open)"; it is rewritten in place as
// rolls come, becomes the set's block when the set closes, and goes at Cancel
// and close. A user who scrolled up or selected text keeps both.
#include "dialog_harness.h"
#include "log_maker.h"
#include "resource.h"
#include "temp_file.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const wchar_t* kIdle = L"Read Log File";
const std::string kSeparator = "[Mon Feb 16 21:34:50 2009] ---------------------------\r\n";
const std::wstring kHeader = L"[Mon Feb 16 21:34:50 2009]";

// A roll block as the pane shows it: the header, then "PLACE) NAME rolled ...".
std::wstring Block(bool bOpen, const std::vector<std::wstring>& rolls) {
    std::wstring text = L"\r\n" + kHeader + (bOpen ? L" (open)\r\n" : L"\r\n");
    for (std::size_t place = 0; place < rolls.size(); ++place) {
        text += std::to_wstring(place + 1) + L") " + rolls[place] + L"\r\n";
    }
    return text;
}

std::wstring RollPane(const CDialogHarness& window) {
    return ReadText(window.Control(IDC_RANDOM));
}

bool PaneEndsWith(const CDialogHarness& window, const std::wstring& text) {
    return WaitFor([&] { return RollPane(window).ends_with(text); });
}

void StartFollowing(const CDialogHarness& window, const CTempFile& log) {
    SendCommand(window.Window(), ID_OPTIONS_FOLLOW);
    WriteText(window.Control(IDC_LOGPATH), log.Path().wstring());
    SendCommand(window.Window(), IDOK);
}

struct SStep {
    const char* pszName;
    std::string strAppend;
    std::wstring strPane; // the roll pane's whole text after it
};

TEST(OpenSetTest, AppearsGrowsAndBecomesTheSetsBlockWhenItCloses) {
    const std::wstring aa = L"Aa rolled 50 (1 - 100).";
    const std::wstring bb = L"Bb rolled 77 (1 - 100).";
    const std::wstring cc = L"Cc rolled 10 (1 - 20).";
    const SStep steps[] = {
        {"a roll grows the open set, ranked", RollLines("Bb", 1, 100, 77), Block(true, {bb, aa})},
        {"the /who closes it: its block", kSeparator, Block(false, {bb, aa})},
        {"a new set opens after it", RollLines("Cc", 1, 20, 10),
         Block(false, {bb, aa}) + Block(true, {cc})},
    };
    const CTempFile log(RollLines("Aa", 1, 100, 50));
    CDialogHarness window;
    StartFollowing(window, log);
    ASSERT_TRUE(PaneEndsWith(window, Block(true, {aa})))
        << testing::PrintToString(RollPane(window));
    EXPECT_EQ(RollPane(window), Block(true, {aa}));
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.pszName);
        log.Append(step.strAppend);
        EXPECT_TRUE(PaneEndsWith(window, step.strPane)) << testing::PrintToString(RollPane(window));
        EXPECT_EQ(RollPane(window), step.strPane);
    }
    // Cancel: the open set closes as its block.
    SendCommand(window.Window(), IDOK);
    ASSERT_TRUE(WaitFor([&] { return ReadText(window.Control(IDOK)) == kIdle; }));
    EXPECT_EQ(RollPane(window), Block(false, {bb, aa}) + Block(false, {cc}));
}

TEST(OpenSetTest, ALogCutShortCarriesTheOpenSetOn) {
    const CTempFile log(RollLines("Aa", 1, 100, 50) + RollLines("Dd", 1, 100, 5));
    CDialogHarness window;
    StartFollowing(window, log);
    ASSERT_TRUE(PaneEndsWith(window, L"2) Dd rolled 5 (1 - 100).\r\n"));
    log.Write(RollLines("Bb", 1, 100, 77)); // shorter: the game began the log anew
    const std::wstring grown = Block(
        true, {L"Bb rolled 77 (1 - 100).", L"Aa rolled 50 (1 - 100).", L"Dd rolled 5 (1 - 100)."});
    EXPECT_TRUE(PaneEndsWith(window, grown)) << testing::PrintToString(RollPane(window));
    EXPECT_EQ(RollPane(window), grown);
}

TEST(OpenSetTest, ClosingTheWindowWithAnOpenSetEndsSoon) {
    const CTempFile log(RollLines("Aa", 1, 100, 50));
    CDialogHarness window;
    StartFollowing(window, log);
    ASSERT_TRUE(PaneEndsWith(window, L"(open)\r\n1) Aa rolled 50 (1 - 100).\r\n"));
    const auto start = std::chrono::steady_clock::now();
    PostCommand(window.Window(), ID_FILE_EXIT); // the close box would ask first
    window.Close();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_TRUE(window.DestroyDialog());
}

// Where the user is in the roll pane when the open set is rewritten.
struct SViewCase {
    const char* pszName;
    DWORD nSelStart; // MAXDWORD: the caret at the end
    DWORD nSelEnd;
    int nFirstLine; // -1: scrolled to the end
};

TEST(OpenSetTest, TheUsersScrollAndSelectionStayWhileItIsRewritten) {
    const SViewCase cases[] = {
        {"text selected near the top", 2, 12, 0},
        {"scrolled up, the caret at the end", MAXDWORD, MAXDWORD, 5},
        {"at the end: the pane follows the set", MAXDWORD, MAXDWORD, -1},
    };
    // Enough closed sets that the pane scrolls, then an open one.
    std::string closedSets;
    for (int set = 0; set < 40; ++set) {
        closedSets += RollLines("Ee", 1, 100, set + 1) + kSeparator;
    }
    for (const SViewCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CTempFile log(closedSets + RollLines("Aa", 1, 100, 50));
        CDialogHarness window;
        StartFollowing(window, log);
        ASSERT_TRUE(PaneEndsWith(window, L"(open)\r\n1) Aa rolled 50 (1 - 100).\r\n"));
        const HWND hPane = window.Control(IDC_RANDOM);
        const DWORD nLength = static_cast<DWORD>(TextLength(hPane));
        window.RunOnUi([&](CProbeDlg&) {
            SendMessageW(hPane, EM_SETSEL, c.nSelStart == MAXDWORD ? nLength : c.nSelStart,
                         c.nSelEnd == MAXDWORD ? nLength : c.nSelEnd);
            if (c.nFirstLine >= 0) {
                const LRESULT nFirst = SendMessageW(hPane, EM_GETFIRSTVISIBLELINE, 0, 0);
                SendMessageW(hPane, EM_LINESCROLL, 0, c.nFirstLine - nFirst);
            }
        });
        const SEditView before = EditViewOf(hPane);
        ASSERT_EQ(before.bEndInView, c.nFirstLine < 0);

        log.Append(RollLines("Bb", 1, 100, 77));
        ASSERT_TRUE(PaneEndsWith(window, L"1) Bb rolled 77 (1 - 100).\r\n2) Aa rolled 50 "
                                         L"(1 - 100).\r\n"));
        const SEditView after = EditViewOf(hPane);
        const DWORD nNewLength = static_cast<DWORD>(TextLength(hPane));
        if (c.nFirstLine >= 0) {
            EXPECT_EQ(after.nFirstLine, c.nFirstLine);
            EXPECT_FALSE(after.bEndInView);
            EXPECT_EQ(after.nSelStart, c.nSelStart == MAXDWORD ? nNewLength : c.nSelStart);
            EXPECT_EQ(after.nSelEnd, c.nSelEnd == MAXDWORD ? nNewLength : c.nSelEnd);
        } else {
            EXPECT_TRUE(after.bEndInView);
            EXPECT_GT(after.nFirstLine, before.nFirstLine);
            EXPECT_EQ(after.nSelStart, nNewLength);
        }
    }
}

} // namespace
