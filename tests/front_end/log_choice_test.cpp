// Choosing the log without typing its path: where Browse starts, File > Open
// Newest Log, and files dropped on the window, which are read at once; and
// several logs read as one night, dropped at once or chosen with File > Open
// Logs....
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

#include <dlgs.h>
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
    return ReadAndAnswerBox(window.Window(), std::chrono::seconds(3));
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

TEST(LogChoice, ADroppedLogIsChosenAndAFolderIsRefused) {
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
        {"a folder among logs",
         {log, logs.Path(), other},
         logs.Path().wstring() + L" is a folder, not a log file."},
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

namespace {

// Zudada's log and Riviro's of one raid, and the night that they make
// together: the loot both saw once, and the loot each saw alone.
const std::string kZudadasLog = "[Mon Feb 16 22:00:01 2009] --Aa has looted a Ring.--\r\n"
                                "[Mon Feb 16 22:00:03 2009] --Bb has looted a Cap.--\r\n";
const std::string kRivirosLog = "[Mon Feb 16 22:00:01 2009] --Aa has looted a Ring.--\r\n"
                                "[Mon Feb 16 22:00:02 2009] --Cc has looted a Gem.--\r\n";
const std::wstring kRaidLoot = L"Ring - Aa\r\nGem - Cc\r\nCap - Bb\r\n";

// The open dialog's file name box: an edit inside the combo box cmb13, or
// the edit edt1.
HWND OpenDialogNameBox(HWND hDialog) {
    HWND hBox = GetDlgItem(hDialog, cmb13);
    for (HWND hChild = hBox; hChild != nullptr; hChild = GetWindow(hChild, GW_CHILD)) {
        if (ClassNameOf(hChild) == L"Edit") {
            return hChild;
        }
    }
    return GetDlgItem(hDialog, edt1);
}

} // namespace

TEST(LogChoice, SeveralDroppedLogsAreReadAsOneNight) {
    const CTempFolder logs;
    const fs::path zudada =
        logs.File(L"eqlog_Zudada_tunare.txt", std::chrono::hours(1), kZudadasLog);
    const fs::path riviro =
        logs.File(L"eqlog_Riviro_tunare.txt", std::chrono::hours(1), kRivirosLog);
    const fs::path other = logs.File(L"eqlog_Other_tunare.txt", std::chrono::hours(1),
                                     "[Mon Feb 16 22:00:04 2009] --Dd has looted a Bow.--\r\n");
    CDialogHarness window;
    const auto loot = [&] { return ReadText(window.Control(IDC_LOOTED)); };
    const auto idle = [&] { return ReadText(window.Control(IDOK)) == L"Read Log File"; };
    PostMessageW(window.Window(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(MakeDrop({zudada, riviro})), 0);
    EXPECT_TRUE(WaitFor([&] { return idle() && loot() == kRaidLoot; }))
        << testing::PrintToString(loot());
    EXPECT_EQ(PathBox(window), zudada.wstring());
    EXPECT_EQ(SavedText(L"LogPath"), zudada.wstring());
    // Read again, the night is read again, while the path box holds its log.
    WriteText(window.Control(IDC_LOOTED), L"");
    SendCommand(window.Window(), IDOK);
    EXPECT_TRUE(WaitFor([&] { return idle() && loot() == kRaidLoot; }))
        << testing::PrintToString(loot());
    // Another log typed in the path box is read alone, and so is the night's
    // first once it has been chosen again another way.
    WriteText(window.Control(IDC_LOGPATH), other.wstring());
    SendCommand(window.Window(), IDOK);
    EXPECT_TRUE(WaitFor([&] { return idle() && loot() == L"Bow - Dd\r\n"; }))
        << testing::PrintToString(loot());
    PostMessageW(window.Window(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({zudada})), 0);
    EXPECT_TRUE(WaitFor([&] { return idle() && loot() == L"Ring - Aa\r\nCap - Bb\r\n"; }))
        << testing::PrintToString(loot());
}

TEST(LogChoice, OpenLogsReadsTheLogsChosenAsOneNight) {
    const CTempFolder logs;
    const fs::path zudada =
        logs.File(L"eqlog_Zudada_tunare.txt", std::chrono::hours(1), kZudadasLog);
    logs.File(L"eqlog_Riviro_tunare.txt", std::chrono::hours(1), kRivirosLog);
    struct SCase {
        const char* pszName;
        std::wstring strTyped; // in the dialog's file name box
        std::wstring strLoot;
    };
    const SCase cases[] = {
        {"two logs", L"\"eqlog_Zudada_tunare.txt\" \"eqlog_Riviro_tunare.txt\"", kRaidLoot},
        {"one log", L"eqlog_Riviro_tunare.txt", L"Ring - Aa\r\nGem - Cc\r\n"},
    };
    CDialogHarness window;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // The dialog opens in the path box's log's folder.
        WriteText(window.Control(IDC_LOGPATH), zudada.wstring());
        WriteText(window.Control(IDC_LOOTED), L"");
        PostMessageW(window.Window(), WM_COMMAND, ID_FILE_OPENLOGS, 0);
        const HWND hDialog = WaitForOwnedDialog(window.Window(), std::chrono::seconds(5));
        ASSERT_NE(hDialog, nullptr);
        ASSERT_NE(OpenDialogNameBox(hDialog), nullptr);
        WriteText(OpenDialogNameBox(hDialog), c.strTyped);
        PostMessageW(hDialog, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(WaitFor([&] { return !IsWindow(hDialog); }));
        EXPECT_TRUE(WaitFor([&] {
            return ReadText(window.Control(IDOK)) == L"Read Log File" &&
                   ReadText(window.Control(IDC_LOOTED)) == c.strLoot;
        })) << testing::PrintToString(ReadText(window.Control(IDC_LOOTED)));
    }
}
