// Choosing the log without typing its path: where Browse starts, File > Open
// Newest Log, and a file dropped on the window, which is read at once.
#include "dialog_harness.h"
#include "log_maker.h"
#include "main_window/log_finder.h"
#include "resource.h"
#include "saved_settings.h"
#include "temp_file.h"
#include "temp_folder.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <shellapi.h>
#include <shlobj.h>

namespace fs = std::filesystem;

namespace {

// What a shell drop hands the window: the files as one block of memory,
// which the window frees with DragFinish.
HDROP MakeDrop(const std::vector<fs::path>& files) {
    std::wstring names;
    for (const fs::path& file : files) {
        names += file.wstring();
        names += L'\0';
    }
    names += L'\0';
    const std::size_t nBytes = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
    HGLOBAL hMemory = GlobalAlloc(GHND, nBytes);
    auto* pDrop = static_cast<DROPFILES*>(GlobalLock(hMemory));
    pDrop->pFiles = sizeof(DROPFILES);
    pDrop->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(pDrop) + sizeof(DROPFILES), names.data(),
                names.size() * sizeof(wchar_t));
    GlobalUnlock(hMemory);
    return static_cast<HDROP>(hMemory);
}

// Posts (a box may open) and returns the text of the box that opened, after
// answering it; empty when none opened.
std::wstring PostAndReadBox(const CDialogHarness& window, UINT nMsg, WPARAM wParam) {
    PostMessageW(window.Window(), nMsg, wParam, 0);
    const HWND hBox = WaitForOwnedDialog(window.Window(), std::chrono::seconds(3));
    if (hBox == nullptr) {
        return {};
    }
    const HWND hText = FindChildWithText(hBox, L"Static");
    const std::wstring text = hText != nullptr ? ReadText(hText) : L"(no text)";
    PostMessageW(hBox, WM_COMMAND, IDOK, 0);
    WaitFor([&] { return !IsWindow(hBox); });
    return text;
}

std::wstring PathBox(const CDialogHarness& window) {
    return ReadText(window.Control(IDC_LOGPATH));
}

} // namespace

TEST(LogFinder, BrowseStartsInTheLogsFolderElseTheGamesLogsFolder) {
    const CTempFolder logs;
    const std::wstring log = (logs.Path() / L"eqlog_Zudada_tunare.txt").wstring();
    EXPECT_EQ(LogFolderFor(log), logs.Path().wstring());
    EXPECT_EQ(LogFolderFor(L"C:\\eqlog_Zudada_tunare.txt"), L"C:\\");
    // Without a folder of its own: the game's, where one is installed.
    const std::wstring missing = L"C:\\no such folder\\eqlog_Zudada_tunare.txt";
    EXPECT_EQ(LogFolderFor(missing), L"");
    EXPECT_EQ(LogFolderFor(L""), L"");
    {
        const CTempFolder sony(L"C:\\Program Files (x86)\\Sony");
        fs::create_directories(fs::path(kGameLogsFolders[2]));
        EXPECT_EQ(LogFolderFor(missing), kGameLogsFolders[2]);
        EXPECT_EQ(LogFolderFor(L""), kGameLogsFolders[2]);
        const CTempFolder steam(L"C:\\Program Files (x86)\\Steam");
        fs::create_directories(fs::path(kGameLogsFolders[1]));
        EXPECT_EQ(GameLogsFolder(), kGameLogsFolders[1]); // the newer install first
        EXPECT_EQ(LogFolderFor(log), logs.Path().wstring());
    }
}

TEST(LogChoice, OpenNewestLogChoosesTheNewestLogOfTheLogsFolder) {
    const CTempFolder logs;
    const fs::path older = logs.File(L"eqlog_Zudada_tunare.txt", std::chrono::hours(48));
    const fs::path newest = logs.File(L"eqlog_Aradune_tunare.txt", std::chrono::hours(2));
    CDialogHarness window;
    WriteText(window.Control(IDC_LOGPATH), older.wstring());
    EXPECT_EQ(PostAndReadBox(window, WM_COMMAND, ID_FILE_OPENNEWEST), L"");
    EXPECT_EQ(PathBox(window), newest.wstring());
    EXPECT_EQ(SavedText(L"LogPath"), newest.wstring());

    // A folder without a log says so and keeps the path.
    const CTempFolder empty;
    const std::wstring elsewhere = (empty.Path() / L"eqlog_Zudada_tunare.txt").wstring();
    WriteText(window.Control(IDC_LOGPATH), elsewhere);
    EXPECT_EQ(PostAndReadBox(window, WM_COMMAND, ID_FILE_OPENNEWEST),
              L"No log (eqlog_*.txt) is in " + empty.Path().wstring() + L".");
    EXPECT_EQ(PathBox(window), elsewhere);
    EXPECT_EQ(SavedText(L"LogPath"), newest.wstring());
}

TEST(LogChoice, ADroppedLogIsChosenAndAFolderOrSeveralFilesAreRefused) {
    const CTempFolder logs;
    const fs::path log = logs.File(L"eqlog_Zudada_tunare.txt", std::chrono::hours(1));
    const fs::path other = logs.File(L"eqlog_Aradune_tunare.txt", std::chrono::hours(1));
    struct SCase {
        const char* pszName;
        std::vector<fs::path> files;
        std::wstring strBox; // empty: chosen
    };
    const SCase cases[] = {
        {"a folder", {logs.Path()}, logs.Path().wstring() + L" is a folder, not a log file."},
        {"two files", {log, other}, L"Drop one log file at a time."},
        {"one log", {log}, L""},
    };
    CDialogHarness window;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::wstring before = PathBox(window);
        const std::wstring box =
            PostAndReadBox(window, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(c.files)));
        EXPECT_EQ(box, c.strBox);
        if (c.strBox.empty()) {
            EXPECT_TRUE(WaitFor([&] { return PathBox(window) == log.wstring(); }));
            EXPECT_EQ(SavedText(L"LogPath"), log.wstring());
        } else {
            EXPECT_EQ(PathBox(window), before);
        }
    }
}

// A dropped log is read as if Read Log File were pressed after choosing it; a
// scan that runs meanwhile (here a follow, which never ends by itself) is
// stopped first, as Cancel stops it, with its open rolls reported.
TEST(LogChoice, ADroppedLogIsReadAtOnceAndStopsTheScanThatRuns) {
    const std::string kStamp = "[Mon Feb 16 21:34:50 2009] ";
    const CTempFile running(RollLines("Aa", 1, 100, 50) + kStamp +
                            "--Aa has looted a Rusty Dagger.--\r\n");
    const CTempFile dropped(kStamp + "--Zz has looted a Bone Chips.--\r\n");
    struct SCase {
        const char* pszName;
        bool bScanRuns; // a follow of another log runs when the log is dropped
    };
    const SCase cases[] = {{"idle", false}, {"during a scan", true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CDialogHarness window;
        const auto loot = [&] { return ReadText(window.Control(IDC_LOOTED)); };
        if (c.bScanRuns) {
            SendCommand(window.Window(), ID_OPTIONS_FOLLOW);
            WriteText(window.Control(IDC_LOGPATH), running.Path().wstring());
            SendCommand(window.Window(), IDOK);
            ASSERT_TRUE(WaitFor([&] { return loot() == L"Rusty Dagger - Aa\r\n"; }));
        }
        PostMessageW(window.Window(), WM_DROPFILES,
                     reinterpret_cast<WPARAM>(MakeDrop({dropped.Path()})), 0);
        EXPECT_TRUE(WaitFor([&] { return loot() == L"Bone Chips - Zz\r\n"; }))
            << testing::PrintToString(loot());
        EXPECT_EQ(PathBox(window), dropped.Path().wstring());
        EXPECT_EQ(SavedText(L"LogPath"), dropped.Path().wstring());
        EXPECT_EQ(ReadText(window.Control(IDC_RANDOM)), L"") << "the panes are the dropped log's";
        // Without Follow the read ends by itself; with it, the dropped log is
        // followed until Cancel.
        if (c.bScanRuns) {
            EXPECT_EQ(ReadText(window.Control(IDOK)), L"Cancel");
            SendCommand(window.Window(), IDOK);
        }
        EXPECT_TRUE(WaitFor([&] { return ReadText(window.Control(IDOK)) == L"Read Log File"; }));
        EXPECT_EQ(loot(), L"Bone Chips - Zz\r\n");
    }
}
