// The real Brindle.exe, started as its own process and driven by messages as
// a user's clicks drive it.
#include "answer_times.h"
#include "brindle_process.h"
#include "log_maker.h"
#include "resource.h"
#include "saved_settings.h"
#include "scan_fixture.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// The caption of the IDOK button while no scan runs. During a scan the same button reads "Cancel",
// so comparing it with this text is how the tests learn that a scan has ended.
constexpr const wchar_t* kIdle = L"Read Log File";

// The two logs are shared by the tests of a suite, so a test must not change them; one that
// appends to its log makes its own. Saved settings, by contrast, are cleared before each test, so
// no test starts with an option left by another.
class BrindleExeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SLogRecipe realistic;
        realistic.nBytes = 5'000'000;
        // Read to the end and compared pane by pane with the output of brindle-scan.exe.
        s_pRealisticLog = MakeLog(realistic);
        // Used where a scan has to be caught while it still runs, so its size is what gives those
        // tests time to act.
        s_pDenseLog = MakeLog(DenseLogRecipe(8'000'000));
    }
    // The pointers are static, so without this the logs would live until the process ends. A
    // derived suite runs the set-up again and then starts from null pointers.
    static void TearDownTestSuite() {
        s_pRealisticLog.reset();
        s_pDenseLog.reset();
    }
    // This has to come before a test starts its process, because the program reads its stored
    // options at the start.
    void SetUp() override { ForgetSavedSettings(); }

    // Writes straight into the edit box, as typing would. Nothing is stored by this, which the
    // mode test checks by finding no saved LogPath afterwards.
    static void TypePath(const CBrindleProcess& brindle, const std::filesystem::path& log) {
        WriteText(brindle.Control(IDC_LOGPATH), log.wstring());
    }
    // Presses Read and waits until the scan has ended.
    static bool ScanToTheEnd(const CBrindleProcess& brindle) {
        // The command must have been handled before the first look at the caption. Otherwise the
        // button could still show kIdle from before the scan, and the wait would end at once.
        SendCommand(brindle.Window(), IDOK);
        return WaitFor([&] { return ReadText(brindle.Control(IDOK)) == kIdle; }, 120s);
    }

    static std::unique_ptr<CTempFile> s_pRealisticLog;
    static std::unique_ptr<CTempFile> s_pDenseLog;
};

std::unique_ptr<CTempFile> BrindleExeTest::s_pRealisticLog;
std::unique_ptr<CTempFile> BrindleExeTest::s_pDenseLog;

// With no saved settings the window must show its defaults: idle, a count of 0 and the whole file
// chosen.
TEST_F(BrindleExeTest, OpensItsMainWindowAndEndsWhenItIsClosed) {
    CBrindleProcess brindle;
    ASSERT_NE(brindle.Window(), nullptr);
    EXPECT_EQ(ReadText(brindle.Control(IDOK)), kIdle);
    EXPECT_EQ(ReadText(brindle.Control(IDC_READSIZE)), L"0");
    EXPECT_TRUE(IsChecked(brindle.Control(IDC_WHOLEFILE)));

    // Posted, not sent, so that the test is not held up inside the call while the other process
    // closes down.
    PostMessageW(brindle.Window(), WM_CLOSE, 0, 0);
    // WaitForExit gives nothing on a timeout, and an empty optional is not equal to 0, so a hang
    // fails here just as a wrong exit status does.
    EXPECT_EQ(brindle.WaitForExit(10s), 0u);
}

TEST_F(BrindleExeTest, EveryWayOfClosingEndsTheProcess) {
    struct SWay {
        const char* pszName;
        // A plain function pointer is enough because none of the lambdas below captures anything;
        // each is handed the process it acts on.
        void (*close)(const CBrindleProcess&);
    };
    // Esc is posted as a key press to a control, not sent. Only a posted key passes through the
    // dialog's message loop, where Windows turns Escape into the IDCANCEL command; a sent one
    // would go straight to the button.
    const SWay ways[] = {
        {"close box", [](const CBrindleProcess& b) { PostMessageW(b.Window(), WM_CLOSE, 0, 0); }},
        {"Exit button",
         [](const CBrindleProcess& b) { PostMessageW(b.Control(IDCANCEL), BM_CLICK, 0, 0); }},
        {"File > Exit", [](const CBrindleProcess& b) { PostCommand(b.Window(), ID_FILE_EXIT); }},
        {"Esc",
         [](const CBrindleProcess& b) { PostMessageW(b.Control(IDOK), WM_KEYDOWN, VK_ESCAPE, 0); }},
    };
    for (const SWay& way : ways) {
        SCOPED_TRACE(way.pszName);
        // Each way gets a new process, and the destructor at the end of the pass ends one that did
        // not close, so a failed way cannot disturb the next.
        CBrindleProcess brindle;
        ASSERT_NE(brindle.Window(), nullptr);
        way.close(brindle);
        EXPECT_EQ(brindle.WaitForExit(10s), 0u);
    }
}

struct SModeCase {
    // Also becomes the last part of the test's name, where GoogleTest accepts only letters, digits
    // and underscores.
    const char* pszName;
    std::uint32_t nLastMegabytes; // 0: the whole file
};

// Inherits the static set-up and tear-down, which GoogleTest runs once more for this suite, so the
// logs are built for it separately.
class ScanModeTest : public BrindleExeTest, public ::testing::WithParamInterface<SModeCase> {};

// Runs the same log through brindle-scan.exe and through the window, with the same range, and
// expects equal panes. The command line tool therefore serves as the reference, and a fault common
// to both programs would not show here.
TEST_P(ScanModeTest, PanesHoldWhatBrindleScanPrintsAndTheTypedPathIsNotStored) {
    const std::uint32_t nLast = GetParam().nLastMegabytes;
    const std::wstring logPath = s_pRealisticLog->Path().wstring();
    // The option is passed in both modes: "--last 0" stands for the whole file and "--last 2" for
    // the last two megabytes.
    const std::wstring lastOption = L" --last " + std::to_wstring(nLast);
    const std::optional<std::string> roll =
        RunBrindleScan(L"--pane random" + lastOption + L" \"" + logPath + L"\"");
    const std::optional<std::string> loot =
        RunBrindleScan(L"--pane looted" + lastOption + L" \"" + logPath + L"\"");
    ASSERT_TRUE(roll.has_value() && loot.has_value()) << "brindle-scan.exe failed";
    // Guards the comparison below, which two empty panes would also pass.
    ASSERT_GT(roll->size(), 1000u);
    ASSERT_GT(loot->size(), 1000u);

    CBrindleProcess brindle;
    ASSERT_NE(brindle.Window(), nullptr);
    // A fresh window is already in whole-file mode, so only the other case needs the click, which
    // also enables the megabyte box.
    if (nLast != 0) {
        SendMessageW(brindle.Control(IDC_LAST), BM_CLICK, 0, 0);
        WriteText(brindle.Control(IDC_READSIZE), std::to_wstring(nLast));
    }
    TypePath(brindle, s_pRealisticLog->Path());
    ASSERT_TRUE(ScanToTheEnd(brindle));

    // Compared inside EXPECT_TRUE, so that a difference prints the short message and not two whole
    // panes.
    EXPECT_TRUE(ReadText(brindle.Control(IDC_RANDOM)) == AsPaneText(*roll))
        << "the /random pane differs";
    EXPECT_TRUE(ReadText(brindle.Control(IDC_LOOTED)) == AsPaneText(*loot))
        << "the looted pane differs";
    // The bar does not stay full after a scan but goes back to 0.
    EXPECT_EQ(SendMessageW(brindle.Control(IDC_PROGRESS), PBM_GETPOS, 0, 0), 0);
    // Reading stores the count: 0 for the whole file, 2 for the other case.
    EXPECT_EQ(SavedNumber(L"ReadSize"), nLast);
    EXPECT_EQ(SavedText(L"LogPath"), std::nullopt) << "only Browse stores the path";
    // After a scan the megabyte box is enabled, whatever the mode.
    EXPECT_TRUE(IsWindowEnabled(brindle.Control(IDC_READSIZE)));
}

INSTANTIATE_TEST_SUITE_P(Modes, ScanModeTest,
                         ::testing::Values(SModeCase{"WholeFile", 0}, SModeCase{"Last2MB", 2}),
                         [](const auto& info) { return std::string(info.param.pszName); });

// The open-file dialog's file name box: an edit inside the combo box cmb13.
HWND FileNameEdit(HWND hFileDialog) {
    // The control with this number need not be the edit itself. The loop starts at the control and
    // goes down one first child at a time, for example from an extended combo box to its combo box
    // to the edit, and gives null if it finds no edit on the way.
    HWND hBox = GetDlgItem(hFileDialog, 0x47C);
    for (HWND hChild = hBox; hChild != nullptr; hChild = GetWindow(hChild, GW_CHILD)) {
        if (ClassNameOf(hChild) == L"Edit") {
            return hChild;
        }
    }
    return nullptr;
}

// Opens the dialog twice in one process, first to cancel and then to choose, so the second half
// also shows that a cancelled Browse leaves the window usable.
TEST_F(BrindleExeTest, BrowseStoresAndShowsTheChosenFileAndCancelChangesNothing) {
    const CTempFile chosen("a log chosen with Browse\r\n");
    std::wstring typedName = chosen.Path().wstring();
    // Drops the four characters of ".log", so the full path expected below comes back only if the
    // dialog completes the name.
    typedName.erase(typedName.size() - 4); // without ".log": the dialog adds it
    CBrindleProcess brindle;
    ASSERT_NE(brindle.Window(), nullptr);
    WriteText(brindle.Control(IDC_READSIZE), L"33"); // typed, not read: Browse puts back 0

    // Posted because the handler stays inside the modal dialog until it closes. A sent command
    // would not return, and the test could never reach the dialog to answer it.
    PostCommand(brindle.Window(), IDC_BROWSE);
    HWND hFileDialog = WaitForOwnedDialog(brindle.Window());
    ASSERT_NE(hFileDialog, nullptr);
    EXPECT_EQ(ReadText(FileNameEdit(hFileDialog)), L"*.txt");
    PostMessageW(hFileDialog, WM_COMMAND, IDCANCEL, 0);
    // The checks below need the dialog to be gone, or they would pass merely because nothing had
    // been chosen yet.
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(hFileDialog); }));
    EXPECT_EQ(ReadText(brindle.Control(IDC_LOGPATH)), L"");
    EXPECT_EQ(ReadText(brindle.Control(IDC_READSIZE)), L"33");
    // Nothing was saved before, so an absent value, not an empty one, shows that cancelling wrote
    // nothing.
    EXPECT_EQ(SavedText(L"LogPath"), std::nullopt);

    PostCommand(brindle.Window(), IDC_BROWSE);
    hFileDialog = WaitForOwnedDialog(brindle.Window());
    ASSERT_NE(hFileDialog, nullptr);
    WriteText(FileNameEdit(hFileDialog), typedName);
    PostMessageW(hFileDialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(hFileDialog); }));
    // The dialog window goes before the program has taken over its result, so the path is waited
    // for and not read just once.
    EXPECT_TRUE(WaitFor([&] {
        return ReadText(brindle.Control(IDC_LOGPATH)) == chosen.Path().wstring();
    })) << testing::PrintToString(ReadText(brindle.Control(IDC_LOGPATH)));
    // Checked without a further wait: by the time the path shows, it must be stored as well.
    EXPECT_EQ(SavedText(L"LogPath"), chosen.Path().wstring());
    EXPECT_EQ(ReadText(brindle.Control(IDC_READSIZE)), L"0");
}

TEST_F(BrindleExeTest, RadioButtonsStoreTheModeAndPutBackThePath) {
    CBrindleProcess brindle;
    ASSERT_NE(brindle.Window(), nullptr);
    struct SClick {
        int nButton;
        DWORD nReadAll;
        bool bBoxEnabled;
    };
    // Both modes come twice, and the whole file twice in a row, so a click on the button that is
    // already chosen must drop the typed path too.
    for (const SClick click : {SClick{IDC_LAST, 0, true}, SClick{IDC_WHOLEFILE, 1, false},
                               SClick{IDC_WHOLEFILE, 1, false}, SClick{IDC_LAST, 0, true}}) {
        SCOPED_TRACE(click.nButton);
        // Typed again in each pass, since the click before has emptied the box. Browse was not
        // used, so there is no stored path and the one put back is empty.
        WriteText(brindle.Control(IDC_LOGPATH), L"C:\\typed\\but\\not\\read.txt");
        SendMessageW(brindle.Control(click.nButton), BM_CLICK, 0, 0);
        EXPECT_EQ(SavedNumber(L"ReadAll"), click.nReadAll);
        EXPECT_TRUE(IsChecked(brindle.Control(click.nButton)));
        // IsWindowEnabled promises only a nonzero value for true, so it is turned into a bool
        // before it is compared with one.
        EXPECT_EQ(IsWindowEnabled(brindle.Control(IDC_READSIZE)) != FALSE, click.bBoxEnabled);
        EXPECT_EQ(ReadText(brindle.Control(IDC_LOGPATH)), L"");
    }
}

// The path box is left empty on purpose. The count must be taken and stored even though no scan
// follows.
TEST_F(BrindleExeTest, ReadWithAnEmptyPathStoresTheCountAndStartsNothing) {
    CBrindleProcess brindle;
    ASSERT_NE(brindle.Window(), nullptr);
    SendMessageW(brindle.Control(IDC_LAST), BM_CLICK, 0, 0);
    WriteText(brindle.Control(IDC_READSIZE), L"7");
    // A marker: a scan that cleared or filled the pane would lose this word.
    WriteText(brindle.Control(IDC_RANDOM), L"kept");
    SendCommand(brindle.Window(), IDOK);
    EXPECT_EQ(SavedNumber(L"ReadSize"), 7u);
    // Looked at only once, with no wait, because a scan that was started would already have
    // changed the caption when the command returns.
    EXPECT_EQ(ReadText(brindle.Control(IDOK)), kIdle);
    EXPECT_EQ(ReadText(brindle.Control(IDC_RANDOM)), L"kept");
    EXPECT_EQ(FindOwnedDialog(brindle.Window()), nullptr) << "no message";
}

// Runs a renamed copy, so that a title fixed as "Brindle" in the program would fail. The caption
// expected is the file name without ".exe".
TEST_F(BrindleExeTest, TheWarningIsTitledWithTheExecutablesName) {
    const std::filesystem::path copy = std::filesystem::temp_directory_path() / "Tally.exe";
    // Overwriting lets the test run again when a copy from an earlier run is still in the folder.
    std::filesystem::copy_file(BrindleExePath(), copy,
                               std::filesystem::copy_options::overwrite_existing);
    {
        CBrindleProcess tally(copy.wstring());
        ASSERT_NE(tally.Window(), nullptr);
        SendMessageW(tally.Control(IDC_LAST), BM_CLICK, 0, 0);
        WriteText(tally.Control(IDC_READSIZE), L"abc");
        // The warning is modal, so the command is posted; sent, it would hold the test until
        // someone answered the box.
        PostCommand(tally.Window(), IDOK);
        HWND hBox = WaitForOwnedDialog(tally.Window());
        ASSERT_NE(hBox, nullptr);
        EXPECT_EQ(ReadText(hBox), L"Tally");
        // A message box can hold more than one Static control, such as one for its icon, so the
        // one with text is looked for.
        HWND hText = FindChildWithText(hBox, L"Static");
        ASSERT_NE(hText, nullptr);
        EXPECT_EQ(ReadText(hText), L"Enter a positive integer.");
        PostMessageW(hBox, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
        // The handler goes on only after the box has closed, so the value may arrive a little
        // later. "abc" gives no number and the count stays at 0.
        EXPECT_TRUE(WaitFor([] { return SavedNumber(L"ReadSize") == 0u; }))
            << "the previous count is stored";
        PostMessageW(tally.Window(), WM_CLOSE, 0, 0);
        EXPECT_EQ(tally.WaitForExit(10s), 0u);
    }
    // Comes after the inner block, whose end destroys the process object: Windows does not delete
    // the file of a program that is still running.
    std::filesystem::remove(copy);
}

// A roll set is normally reported when something closes it. Here nothing does before the cancel,
// so the rolls can reach the pane only if ending the scan early reports the set that is still
// open.
TEST_F(BrindleExeTest, CancelDuringALongScanReportsTheOpenRollSetAndReturnsToIdle) {
    // Three rolls open a set that no /who listing closes, then loot lines.
    SLogRecipe recipe = DenseLogRecipe(8'000'000);
    // At the largest interval no listing falls within a log of this size.
    recipe.nWhoEvery = UINT32_MAX;
    recipe.strPrologue = RollLines("Zudada", 1, 100, 64) + RollLines("Riviro", 1, 100, 12) +
                         RollLines("Dedudi", 1, 100, 99);
    const std::unique_ptr<CTempFile> pLog = MakeLog(recipe);
    // Scanning the prologue alone gives the expected pane, as the lines after it are loot and add
    // no rolls.
    const std::wstring expectedRolls = AsPaneText(ScanContent(recipe.strPrologue)->m_strRollPane);
    ASSERT_FALSE(expectedRolls.empty());

    CBrindleProcess brindle;
    ASSERT_NE(brindle.Window(), nullptr);
    TypePath(brindle, pLog->Path());
    SendCommand(brindle.Window(), IDOK);
    // Loot lines come after the prologue, so the first text in the loot pane proves that the three
    // rolls have already been read when the scan is cancelled.
    ASSERT_TRUE(WaitFor([&] { return TextLength(brindle.Control(IDC_LOOTED)) > 0; }));
    EXPECT_EQ(ReadText(brindle.Control(IDOK)), L"Cancel");
    EXPECT_FALSE(IsWindowEnabled(brindle.Control(IDC_BROWSE)));

    // The same command as the one that started the scan; while a scan runs it cancels.
    SendCommand(brindle.Window(), IDOK);
    ASSERT_TRUE(WaitFor([&] { return ReadText(brindle.Control(IDOK)) == kIdle; }));
    EXPECT_EQ(ReadText(brindle.Control(IDC_RANDOM)), expectedRolls);
    // A whole scan of this dense log would fill far more than 4,000,000 characters, half its
    // 8,000,000 bytes, so a pane that long would mean the cancel was ignored.
    EXPECT_LT(TextLength(brindle.Control(IDC_LOOTED)), recipe.nBytes / 2) << "the scan went on";
    EXPECT_EQ(SendMessageW(brindle.Control(IDC_PROGRESS), PBM_GETPOS, 0, 0), 0);
    for (const int nID : {IDC_READSIZE, IDC_LOGPATH, IDC_WHOLEFILE, IDC_LAST, IDC_BROWSE}) {
        EXPECT_TRUE(IsWindowEnabled(brindle.Control(nID))) << nID;
    }
}

TEST_F(BrindleExeTest, FiftyPressesOfCancelInARowNeitherCrashNorHang) {
    CBrindleProcess brindle;
    ASSERT_NE(brindle.Window(), nullptr);
    TypePath(brindle, s_pDenseLog->Path());
    SendCommand(brindle.Window(), IDOK);
    // Makes sure that the first of the fifty presses meets a running scan.
    ASSERT_TRUE(WaitFor([&] { return TextLength(brindle.Control(IDC_LOOTED)) > 0; }));
    // Each press cancels the scan that runs, or starts the next one once the
    // last has ended: the window must keep up with both.
    for (int press = 0; press < 50; ++press) {
        // Does not wait for the scan to end, so how many presses cancel and how many start a scan
        // depends on timing and differs from run to run.
        SendCommand(brindle.Window(), IDOK);
    }
    // After fifty presses either state is possible; a scan that is still running is cancelled, so
    // that the test goes on from idle.
    if (ReadText(brindle.Control(IDOK)) != kIdle) {
        SendCommand(brindle.Window(), IDOK);
    }
    ASSERT_TRUE(WaitFor([&] { return ReadText(brindle.Control(IDOK)) == kIdle; }));
    EXPECT_EQ(SendMessageW(brindle.Control(IDC_PROGRESS), PBM_GETPOS, 0, 0), 0);
    EXPECT_TRUE(IsWindowEnabled(brindle.Control(IDC_BROWSE)));

    // A last full scan still gives the whole panes, and the window closes cleanly.
    ASSERT_TRUE(ScanToTheEnd(brindle));
    // Without a "--last" option the tool reads the whole file, as the window does in its default
    // mode.
    const std::optional<std::string> expected =
        RunBrindleScan(L"--pane looted \"" + s_pDenseLog->Path().wstring() + L"\"");
    ASSERT_TRUE(expected.has_value());
    EXPECT_TRUE(ReadText(brindle.Control(IDC_LOOTED)) == AsPaneText(*expected))
        << "the loot pane differs";
    PostMessageW(brindle.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(brindle.WaitForExit(15s), 0u);
}

// Times the way from the close message to the end of the process while the scan thread is at work,
// twenty times over, as a single run could miss a slow case.
TEST_F(BrindleExeTest, ClosingDuringALongScanEndsTheProcessWithinAboutFiveSeconds) {
    constexpr int kRuns = 20;
    std::vector<double> seconds;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        CBrindleProcess brindle;
        ASSERT_NE(brindle.Window(), nullptr);
        TypePath(brindle, s_pDenseLog->Path());
        SendCommand(brindle.Window(), IDOK);
        ASSERT_TRUE(WaitFor([&] { return TextLength(brindle.Control(IDC_LOOTED)) > 0; }));
        // If the scan had ended, the run would time the closing of an idle window and prove
        // nothing.
        ASSERT_EQ(ReadText(brindle.Control(IDOK)), L"Cancel") << "the scan had already ended";
        const auto start = std::chrono::steady_clock::now();
        PostMessageW(brindle.Window(), WM_CLOSE, 0, 0);
        // The wait is much longer than the limit checked at the end, so a close of 8 seconds, for
        // example, is still measured and printed before it fails.
        ASSERT_EQ(brindle.WaitForExit(15s), 0u) << "no clean exit";
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // The list cannot be empty here: a failed ASSERT leaves the test earlier, so all twenty times
    // are present and both iterators can be read.
    const auto [pMin, pMax] = std::minmax_element(seconds.begin(), seconds.end());
    const double mean = std::accumulate(seconds.begin(), seconds.end(), 0.0) / kRuns;
    std::printf(
        "close during a scan to process exit, %d runs: min %.3f s, mean %.3f s, max %.3f s\n",
        kRuns, *pMin, mean, *pMax);
    // The slowest run counts, not the mean, with one second on top of the five named in the title.
    EXPECT_LT(*pMax, 6.0);
}

TEST_F(BrindleExeTest, AboutBoxOpensFromBothMenusWhileTheScanGoesOnBehindIt) {
    // Larger than the shared dense log, which a quiet machine reads before
    // both boxes have come and gone.
    const std::unique_ptr<CTempFile> pLog = MakeLog(DenseLogRecipe(40'000'000));
    CBrindleProcess brindle;
    ASSERT_NE(brindle.Window(), nullptr);
    TypePath(brindle, pLog->Path());
    SendCommand(brindle.Window(), IDOK);
    ASSERT_TRUE(WaitFor([&] { return TextLength(brindle.Control(IDC_LOOTED)) > 0; }));

    // These lambdas capture the process, so they need std::function. The second one opens the box
    // through the system menu, whose commands arrive as WM_SYSCOMMAND and not as WM_COMMAND.
    const std::function<void()> openers[] = {
        [&] { PostCommand(brindle.Window(), ID_HELP_ABOUT); },
        [&] { PostMessageW(brindle.Window(), WM_SYSCOMMAND, IDM_ABOUTBOX, 0); },
    };
    for (const auto& open : openers) {
        open();
        HWND hAbout = WaitForOwnedDialog(brindle.Window());
        ASSERT_NE(hAbout, nullptr);
        EXPECT_EQ(ReadText(hAbout), L"About Brindle");
        // Taken while the box is open, so growth beyond it can only come from text added behind
        // the box.
        const std::size_t lootSoFar = TextLength(brindle.Control(IDC_LOOTED));
        EXPECT_TRUE(WaitFor([&] { return TextLength(brindle.Control(IDC_LOOTED)) > lootSoFar; }))
            << "the panes stopped filling behind the About box";
        PostMessageW(hAbout, WM_COMMAND, IDOK, 0);
        // The old box must be gone before the next is opened, or the search for an owned dialog
        // could find it again.
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(hAbout); }));
    }
    // The caption proves that the scan was still running after both boxes, so neither was opened
    // over an idle window.
    EXPECT_EQ(ReadText(brindle.Control(IDOK)), L"Cancel") << "the dense log outlasted the test";
    PostMessageW(brindle.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(brindle.WaitForExit(15s), 0u);
}

// Follow the Log, stored in the registry, is read at the start: the program
// keeps reading what the game appends until it is closed.
TEST_F(BrindleExeTest, FollowsALogWhenTheStoredOptionSaysSo) {
    const CTempFile log(
        RollLines("Zudada", 1, 100, 64) +
        "[Sat Mar 14 20:01:00 2009] --Kallix has looted a Rusty Short Sword.--\r\n");
    // Written after the set-up has cleared the settings and before the process starts, the only
    // time at which the program would pick it up.
    SaveNumber(L"Follow", 1);
    CBrindleProcess brindle;
    ASSERT_NE(brindle.Window(), nullptr);
    TypePath(brindle, log.Path());
    SendCommand(brindle.Window(), IDOK);
    // Waits for the text anywhere in the pane, since the lines arrive some time after they are
    // written to the log.
    const auto lootShows = [&](const wchar_t* pszLine) {
        return WaitFor([&] {
            return ReadText(brindle.Control(IDC_LOOTED)).find(pszLine) != std::wstring::npos;
        });
    };
    ASSERT_TRUE(lootShows(L"Rusty Short Sword - Kallix"));
    // Appended only after the first item shows, so the program has already read the log and has to
    // come back for more.
    log.Append("[Sat Mar 14 20:09:02 2009] --You have looted a Shiny Brass Idol.--\r\n");
    // One search for both lines also checks their order and that the first was not added twice in
    // between.
    EXPECT_TRUE(lootShows(L"Rusty Short Sword - Kallix\r\nShiny Brass Idol - You\r\n"));
    EXPECT_EQ(ReadText(brindle.Control(IDOK)), L"Cancel");
    // The close box asks first while following.
    PostMessageW(brindle.Window(), WM_CLOSE, 0, 0);
    HWND hBox = WaitForOwnedDialog(brindle.Window());
    ASSERT_NE(hBox, nullptr) << "the close did not ask";
    // Yes confirms the close; the process has to end with status 0 although the follow had no end
    // of its own.
    PostMessageW(hBox, WM_COMMAND, IDYES, 0);
    EXPECT_EQ(brindle.WaitForExit(10s), 0u);
}

// Each Options item clicked in one run is in force in the next, and so is
// clearing it again. The menu of another process cannot be read here (Wine
// answers its state with an error), so the restarted program shows each
// option by what it does.
TEST_F(BrindleExeTest, EachOptionSurvivesARestart) {
    const std::string stamp = "[Mon Feb 16 21:34:50 2009] ";
    // The rolls are made to tell the options apart: Aa rolls 50 and later 70, Bb rolls 70 once,
    // and Riviro's roll is in the one-line form, which is read only with the current forms on.
    const CTempFile log(RollLines("Aa", 1, 100, 50) + RollLines("Bb", 1, 100, 70) +
                        RollLines("Aa", 1, 100, 70) + stamp +
                        "**A Magic Die is rolled by Riviro. It could have been any number from 1 "
                        "to 1000, but this time it turned up a 998.\r\n" +
                        stamp + "---------------------------\r\n" + stamp +
                        "--Zz has looted a Fire Emerald.--\r\n");
    // The order matters, as the list is walked forwards to switch the options on and backwards to
    // switch them off.
    const int items[] = {ID_OPTIONS_FOLLOW,       ID_OPTIONS_BYRANGE, ID_OPTIONS_FIRSTROLLONLY,
                         ID_OPTIONS_CURRENTFORMS, ID_OPTIONS_TOPMOST, ID_OPTIONS_RESIZABLE,
                         ID_OPTIONS_FLASH};
    const auto holds = [](const CBrindleProcess& brindle, int nID, const wchar_t* pszPart) {
        return ReadText(brindle.Control(nID)).find(pszPart) != std::wstring::npos;
    };
    // Switched on in one run and off again in another, each looked at in the
    // run after it: by range is clicked before First Roll Counts, which it
    // greys, and cleared after it.
    RECT placed{}; // where the resizable window was when it closed
    // The clicks toggle, so the second pass switches the options off only because the first left
    // them stored as on.
    for (const bool bOn : {true, false}) {
        SCOPED_TRACE(bOn);
        {
            CBrindleProcess brindle;
            ASSERT_NE(brindle.Window(), nullptr);
            if (bOn) {
                std::for_each(std::begin(items), std::end(items),
                              [&](int nID) { SendCommand(brindle.Window(), nID); });
                // Comes after the Resizable item has been clicked, with a place and size unlike
                // the first ones, so that a restored window can be told from a centred one.
                SetWindowPos(brindle.Window(), nullptr, 30, 40, 900, 640,
                             SWP_NOZORDER | SWP_NOACTIVATE);
                // Read back, as Windows may adjust the rectangle that was asked for.
                GetWindowRect(brindle.Window(), &placed);
            } else {
                std::for_each(std::rbegin(items), std::rend(items),
                              [&](int nID) { SendCommand(brindle.Window(), nID); });
            }
            // Follow is switched on in the first pass, but nothing is being read, so the close box
            // ends the program without a question.
            PostMessageW(brindle.Window(), WM_CLOSE, 0, 0);
            ASSERT_EQ(brindle.WaitForExit(10s), 0u);
        }
        for (const wchar_t* pszName : {L"Follow", L"ByRange", L"FirstRollOnly", L"CurrentForms",
                                       L"TopMost", L"Resizable", L"Flash"}) {
            // Read after the process has ended, so the values are those that stayed in the
            // settings.
            EXPECT_EQ(SavedNumber(pszName), bOn ? 1u : 0u) << pszName;
        }
        CBrindleProcess restarted;
        ASSERT_NE(restarted.Window(), nullptr);
        EXPECT_EQ((GetWindowLongPtrW(restarted.Window(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, bOn);
        EXPECT_EQ((GetWindowLongPtrW(restarted.Window(), GWL_STYLE) & WS_THICKFRAME) != 0, bOn);
        RECT window{};
        GetWindowRect(restarted.Window(), &window);
        // In the second pass placed still holds the rectangle from the first, which the window
        // must no longer take.
        EXPECT_EQ(EqualRect(&window, &placed) != FALSE, bOn); // off: centred at the first size
        TypePath(restarted, log.Path());
        SendCommand(restarted.Window(), IDOK);
        // This loot line stands behind all the rolls in the log, so once it shows they have been
        // read too.
        ASSERT_TRUE(WaitFor([&] { return holds(restarted, IDC_LOOTED, L"Fire Emerald - Zz"); }));
        if (bOn) {
            // Following: the follow reads on, and the rolls are grouped, with
            // the repeat left out and the one-line roll read.
            log.Append(stamp + "--Yy has looted a Cloth Cap.--\r\n");
            EXPECT_TRUE(WaitFor([&] { return holds(restarted, IDC_LOOTED, L"Cloth Cap - Yy"); }));
            EXPECT_EQ(ReadText(restarted.Control(IDOK)), L"Cancel");
            // With First Roll Counts on, Aa's later 70 is left out and the 50 stays, which puts Bb
            // first with 70 and Aa second.
            EXPECT_TRUE(holds(restarted, IDC_RANDOM,
                              L"range 1 - 100\r\n1) Bb rolled 70 (1 - 100).\r\n"
                              L"2) Aa rolled 50 (1 - 100).\r\n"));
            EXPECT_TRUE(holds(restarted, IDC_RANDOM, L"1) Riviro rolled 998 (1 - 1000)."));
        } else {
            // Without Follow the scan ends by itself at the end of the log.
            EXPECT_TRUE(WaitFor([&] { return ReadText(restarted.Control(IDOK)) == kIdle; }));
            // Now both of Aa's rolls count: 70, 70 and 50, with Aa listed before Bb at the tie.
            // The leading bracket ties the list to the end of its heading, so nothing may stand
            // between them.
            EXPECT_TRUE(holds(restarted, IDC_RANDOM,
                              L"]\r\n1) Aa rolled 70 (1 - 100).\r\n2) Bb rolled 70 (1 - 100).\r\n"
                              L"3) Aa rolled 50 (1 - 100).\r\n"));
            EXPECT_FALSE(holds(restarted, IDC_RANDOM, L"Riviro"));
        }
        PostCommand(restarted.Window(), ID_FILE_EXIT); // quits without asking
        EXPECT_EQ(restarted.WaitForExit(10s), 0u);
    }
}

// A benchmark-style check: the figures go to the output, with those of the
// idle window for comparison; the bound asserted is a generous one, as the
// timing under Wine on a shared machine varies from run to run.
TEST_F(BrindleExeTest, AnswersRightAwayWhileA300MegabyteLogIsScanned) {
    SLogRecipe recipe;
    recipe.nBytes = 300'000'000;
    const std::unique_ptr<CTempFile> pLog = MakeLog(recipe);
    CBrindleProcess brindle;
    ASSERT_NE(brindle.Window(), nullptr);
    TypePath(brindle, pLog->Path());

    // Taken before the scan from the same window, as the baseline for the figures printed below.
    CAnswerTimes idle;
    for (int probe = 0; probe < 200; ++probe) {
        idle.Probe(brindle.Window());
        Sleep(5);
    }
    const auto start = std::chrono::steady_clock::now();
    SendCommand(brindle.Window(), IDOK);
    CAnswerTimes scanning;
    bool bScanning = true;
    while (bScanning) {
        // Twenty probes go between two looks at the caption, so that reading it takes little part
        // in the load on the window.
        for (int probe = 0; probe < 20; ++probe) {
            scanning.Probe(brindle.Window());
            Sleep(5);
        }
        // The time limit ends the loop even if the caption never goes back to idle.
        bScanning = ReadText(brindle.Control(IDOK)) != kIdle &&
                    std::chrono::steady_clock::now() - start < 10min;
    }
    std::printf("300 MB scan: %.1f s, panes /random %zu and looted %zu characters\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                TextLength(brindle.Control(IDC_RANDOM)), TextLength(brindle.Control(IDC_LOOTED)));
    const double maxWhileScanning = scanning.Max();
    idle.Print("idle window");
    scanning.Print("during the scan");
    EXPECT_LT(maxWhileScanning, 1000.0);
}

} // namespace
