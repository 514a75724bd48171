// The real window following a log (Options > Follow the Log): what the game
// does to its log meanwhile (appends, cuts it short, replaces or deletes it),
// Cancel and close while the follow waits for the next line, and the move to
// the log of another character (Options > Follow the Newest Log), which the
// path box then names.
#include "dialog_harness.h"
#include "log_maker.h"
#include "resource.h"
#include "saved_settings.h"
#include "scan_fixture.h"
#include "temp_file.h"
#include "temp_folder.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

constexpr const wchar_t* kIdle = L"Read Log File";
constexpr const char* kStamp = "[Mon Feb 16 21:34:50 2009] ";

std::string LootLine(const std::string& strName, const std::string& strItem) {
    return std::string(kStamp) + "--" + strName + " has looted a " + strItem + ".--\r\n";
}

void AppendTo(const std::filesystem::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary | std::ios::app) << content;
}

bool Holds(const std::wstring& text, const wchar_t* pszPart) {
    return text.find(pszPart) != std::wstring::npos;
}

// Rolls that stay open while the log is followed, and a first loot line that
// tells when the follow has read the log so far.
const std::string kOpenRolls = RollLines("Aa", 1, 100, 50) + RollLines("Bb", 1, 100, 77);
const std::string kFirstLog = kOpenRolls + LootLine("Aa", "Rusty Dagger");

class FollowTest : public ::testing::Test {
protected:
    // Switches Follow on, presses Read on the log and waits until the log's
    // lines so far are in.
    static void StartFollowing(const CDialogHarness& window, const std::filesystem::path& log) {
        SendCommand(window.Window(), ID_OPTIONS_FOLLOW);
        WriteText(window.Control(IDC_LOGPATH), log.wstring());
        SendCommand(window.Window(), IDOK);
        ASSERT_TRUE(WaitFor([&] { return Holds(Loot(window), L"Rusty Dagger - Aa"); }));
        ASSERT_EQ(ReadText(window.Control(IDOK)), L"Cancel");
    }
    static std::wstring Loot(const CDialogHarness& window) {
        return ReadText(window.Control(IDC_LOOTED));
    }
    static bool LootShows(const CDialogHarness& window, const wchar_t* pszLine) {
        return WaitFor([&] { return Holds(Loot(window), pszLine); });
    }
    // Cancel ends the follow well within a second, with the open rolls reported.
    static void CancelAndExpectTheOpenRolls(const CDialogHarness& window) {
        SendCommand(window.Window(), IDOK);
        EXPECT_TRUE(WaitFor([&] { return ReadText(window.Control(IDOK)) == kIdle; }, 1s))
            << "Cancel did not end the follow promptly";
        EXPECT_EQ(ReadText(window.Control(IDC_RANDOM)),
                  AsPaneText(ScanContent(kOpenRolls)->m_strRollPane));
    }
};

TEST_F(FollowTest, ALogCutShortIsReadAnewFromItsStart) {
    const CTempFile log(kFirstLog + LootLine("Aa", "Bone Chips") + LootLine("Aa", "Bone Chips"));
    CDialogHarness window;
    StartFollowing(window, log.Path());
    // Shorter than what was read: the game started the log over.
    log.Write(LootLine("Cc", "Cloth Cap"));
    EXPECT_TRUE(LootShows(window, L"Cloth Cap - Cc"));
    log.Append(LootLine("Dd", "Fire Emerald"));
    EXPECT_TRUE(LootShows(window, L"Cloth Cap - Cc\r\nFire Emerald - Dd\r\n"));
    EXPECT_EQ(ReadText(window.Control(IDOK)), L"Cancel");
    SendCommand(window.Window(), IDOK);
    EXPECT_TRUE(WaitFor([&] { return ReadText(window.Control(IDOK)) == kIdle; }));
}

TEST_F(FollowTest, AReplacedLogGivesTheOldLogsLastLinesThenTheNewLogs) {
    const CTempFile log(kFirstLog);
    const CTempFile aside; // where the old log goes, removed at the end
    CDialogHarness window;
    StartFollowing(window, log.Path());
    // The game's last lines in the old log, then a new log at the same path.
    log.Append(LootLine("Bb", "Words of Requisition"));
    std::filesystem::rename(log.Path(), aside.Path());
    log.Write(LootLine("Cc", "Cloth Cap") + LootLine("Dd", "Shiny Brass Idol"));
    EXPECT_TRUE(LootShows(window, L"Rusty Dagger - Aa\r\nWords of Requisition - Bb\r\n"
                                  L"Cloth Cap - Cc\r\nShiny Brass Idol - Dd\r\n"))
        << testing::PrintToString(Loot(window));
    // The follow stays on the new log.
    log.Append(LootLine("Ee", "Mithril Greaves"));
    EXPECT_TRUE(LootShows(window, L"Shiny Brass Idol - Dd\r\nMithril Greaves - Ee\r\n"));
    aside.Append(LootLine("Zz", "Left Behind"));
    CancelAndExpectTheOpenRolls(window);
    EXPECT_FALSE(Holds(Loot(window), L"Left Behind"));
}

TEST_F(FollowTest, ALogDeletedWhileFollowedKeepsTheWindowAnsweringAndCancelEndsIt) {
    const CTempFile log(kFirstLog);
    CDialogHarness window;
    StartFollowing(window, log.Path());
    {
        // The game keeps its log open, as a game does, and writes on after the
        // name is gone.
        const CHandle hGame(CreateFileW(log.Path().c_str(), FILE_APPEND_DATA,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_NE(hGame.Get(), INVALID_HANDLE_VALUE);
        ASSERT_TRUE(DeleteFileW(log.Path().c_str()));
        const std::string line = LootLine("Bb", "Fire Emerald");
        DWORD nWritten = 0;
        ASSERT_TRUE(WriteFile(hGame.Get(), line.data(), static_cast<DWORD>(line.size()), &nWritten,
                              nullptr));
        EXPECT_TRUE(LootShows(window, L"Fire Emerald - Bb"));
    }
    // Now the file is gone for good.
    for (int probe = 0; probe < 20; ++probe) {
        DWORD_PTR result = 0;
        ASSERT_NE(SendMessageTimeoutW(window.Window(), WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result),
                  0)
            << "the window stopped answering";
        EXPECT_EQ(ReadText(window.Control(IDOK)), L"Cancel");
    }
    CancelAndExpectTheOpenRolls(window);
}

TEST_F(FollowTest, CancelEndsEachFollowPromptlyWithTheOpenRollsReported) {
    const CTempFile log(kFirstLog);
    CDialogHarness window;
    SendCommand(window.Window(), ID_OPTIONS_FOLLOW);
    WriteText(window.Control(IDC_LOGPATH), log.Path().wstring());
    // Cancel while the follow waits for a change, then right after a line came
    // in; each new Read follows anew.
    for (const bool bLineFirst : {false, true}) {
        SCOPED_TRACE(bLineFirst);
        WriteText(window.Control(IDC_LOOTED), L""); // so that the wait sees this follow's lines
        SendCommand(window.Window(), IDOK);
        ASSERT_TRUE(WaitFor([&] { return Holds(Loot(window), L"Rusty Dagger - Aa"); }));
        if (bLineFirst) {
            log.Append(LootLine("Cc", "Cloth Cap"));
            ASSERT_TRUE(LootShows(window, L"Cloth Cap - Cc"));
        }
        CancelAndExpectTheOpenRolls(window);
    }
}

// While a follow runs, Esc, the close box and Exit ask first: No keeps the
// follow reading, Yes quits. Once it has stopped they close at once again.
TEST_F(FollowTest, ClosingWhileFollowingAsksFirst) {
    struct SWay {
        const char* pszName;
        void (*close)(const CDialogHarness&);
    };
    const SWay ways[] = {
        {"Esc",
         [](const CDialogHarness& w) {
             PostMessageW(w.Control(IDC_LOGPATH), WM_KEYDOWN, VK_ESCAPE, 0);
         }},
        {"close box", [](const CDialogHarness& w) { PostMessageW(w.Window(), WM_CLOSE, 0, 0); }},
        {"Exit button",
         [](const CDialogHarness& w) { PostMessageW(w.Control(IDCANCEL), BM_CLICK, 0, 0); }},
    };
    const auto answer = [](const CDialogHarness& window, int nAnswer) {
        HWND hBox = WaitForOwnedDialog(window.Window());
        ASSERT_NE(hBox, nullptr) << "the close did not ask";
        HWND hText = FindChildWithText(hBox, L"Static");
        EXPECT_EQ(hText == nullptr ? L"" : ReadText(hText), L"Stop following and quit?");
        PostMessageW(hBox, WM_COMMAND, nAnswer, 0);
        ASSERT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
    };
    for (const SWay& way : ways) {
        SCOPED_TRACE(way.pszName);
        const CTempFile log(kFirstLog);
        {
            CDialogHarness window;
            StartFollowing(window, log.Path());
            way.close(window);
            answer(window, IDNO);
            log.Append(LootLine("Cc", "Cloth Cap"));
            EXPECT_TRUE(LootShows(window, L"Cloth Cap - Cc")) << "No stopped the follow";
            way.close(window);
            answer(window, IDYES);
            EXPECT_TRUE(WaitFor([&] { return !IsWindow(window.Window()); }));
        }
        CDialogHarness window;
        StartFollowing(window, log.Path());
        CancelAndExpectTheOpenRolls(window);
        way.close(window);
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(window.Window()); })) << "idle, the close asked";
    }
}

TEST_F(FollowTest, ClosingWhileFollowingEndsTheWindowSoonAndWritesNoPaneAfterwards) {
    const CTempFile log(kFirstLog);
    // The window stops serving messages at its close, so the worker soon waits
    // for it with the game's next lines: the close must let it go without
    // writing them.
    SCloseDown closeDown;
    auto pDialog = std::make_unique<CProbeDlg>();
    pDialog->m_aroundDestroy = ObserveCloseDown(closeDown);
    CDialogHarness window(std::move(pDialog));
    StartFollowing(window, log.Path());

    // The game goes on writing while the window closes.
    std::atomic<bool> bStop{false};
    std::thread game([&] {
        for (int line = 0; !bStop; ++line) {
            log.Append(LootLine("Bb", "Item" + std::to_string(line)));
            Sleep(5);
        }
    });
    const bool bLinesCame = LootShows(window, L"Item3 - Bb");
    PostCommand(window.Window(), ID_FILE_EXIT); // the close box would ask first
    window.Close();
    bStop = true;
    game.join();

    EXPECT_TRUE(bLinesCame);
    EXPECT_TRUE(closeDown.m_bWorkerWaiting) << "the worker never waited for the window";
    EXPECT_LT(closeDown.m_took, 5s) << "the close waited for the follow";
    EXPECT_EQ(closeDown.m_nRollAfter, closeDown.m_nRollBefore);
    EXPECT_EQ(closeDown.m_nLootAfter, closeDown.m_nLootBefore);
    EXPECT_TRUE(window.DestroyDialog());
}

TEST_F(FollowTest, FlashWhenARollSetClosesFlashesOnlyWhileTheWindowIsBehindAnother) {
    struct SCase {
        const char* pszName;
        bool bFlashOn;
        bool bInFront;
        int nFlashes;
    };
    const SCase cases[] = {
        {"on, behind another window", true, false, 1},
        {"on, in front", true, true, 0},
        {"off, behind another window", false, false, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CTempFile log(kFirstLog);
        CDialogHarness window;
        StartFollowing(window, log.Path());
        if (c.bFlashOn) {
            SendCommand(window.Window(), ID_OPTIONS_FLASH);
        }
        // Another window of the same thread, so that taking the front is
        // the window's own business and not another thread's.
        HWND hOther = nullptr;
        window.RunOnUi([&](CProbeDlg&) {
            hOther = CreateWindowExW(0, L"STATIC", L"another window", WS_POPUP | WS_VISIBLE, 0, 0,
                                     100, 100, nullptr, nullptr, nullptr, nullptr);
            SetForegroundWindow(c.bInFront ? window.Window() : hOther);
        });
        ASSERT_NE(hOther, nullptr);
        HWND hFront = nullptr;
        window.RunOnUi([&](CProbeDlg&) { hFront = GetForegroundWindow(); });
        ASSERT_EQ(hFront, c.bInFront ? window.Window() : hOther);

        // The /who that closes the open set, once the follow has caught up.
        log.Append(std::string(kStamp) + "---------------------------\r\n");
        int nClosed = 0;
        int nFlashes = 0;
        EXPECT_TRUE(WaitFor([&] {
            window.RunOnUi([&](CProbeDlg& dialog) {
                nClosed = dialog.m_nRollSetsClosed;
                nFlashes = dialog.m_nFlashes;
            });
            return nClosed == 1;
        }));
        EXPECT_EQ(nFlashes, c.nFlashes);
        EXPECT_EQ(ReadText(window.Control(IDC_RANDOM)),
                  AsPaneText(ScanContent(kOpenRolls)->m_strRollPane));
        window.RunOnUi([&](CProbeDlg&) { DestroyWindow(hOther); });
    }
}

// The player logs in another character: what the game writes to that log
// before the follow moves there is read, whatever it is.
TEST_F(FollowTest, FollowTheNewestLogMovesToTheLogTheGameWritesAndNamesItInCaptionAndPathBox) {
    const std::string kRoll = RollLines("Cc", 1, 100, 33);
    struct SCase {
        const char* name;
        const wchar_t* pszNext;
        std::string strSwitching;  // what the game writes there before the move
        std::wstring strLoot;      // the loot pane in the end
        std::string strRollsAfter; // the lines whose roll block follows the old log's
    };
    const SCase cases[] = {
        {"a roll", L"eqlog_Zudada_srv.txt", kRoll, L"Rusty Dagger - Aa\r\nBone Chips - Zz\r\n",
         kRoll},
        {"a loot line", L"eqlog_Zudada_srv.txt", LootLine("Zz", "First"),
         L"Rusty Dagger - Aa\r\nFirst - Zz\r\nBone Chips - Zz\r\n", ""},
        {"several lines", L"eqlog_Zudada_srv.txt",
         LootLine("Zz", "One") + kRoll + LootLine("Zz", "Two"),
         L"Rusty Dagger - Aa\r\nOne - Zz\r\nTwo - Zz\r\nBone Chips - Zz\r\n", kRoll},
        {"a log made after the follow began", L"eqlog_Brell_srv.txt", LootLine("Zz", "First"),
         L"Rusty Dagger - Aa\r\nFirst - Zz\r\nBone Chips - Zz\r\n", ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CTempFolder logs;
        const std::filesystem::path followed = logs.File(L"eqlog_Aldryn_srv.txt", 2h, kFirstLog);
        logs.File(L"eqlog_Zudada_srv.txt", 3h, LootLine("Zz", "Before"));
        const std::filesystem::path notes = logs.File(L"notes.txt", 1h);
        const std::filesystem::path next = logs.Path() / c.pszNext;
        CDialogHarness window;
        const std::wstring strCaption = ReadText(window.Window());
        SendCommand(window.Window(), ID_OPTIONS_FOLLOW);
        SendCommand(window.Window(), ID_OPTIONS_FOLLOWNEWEST);
        WriteText(window.Control(IDC_LOGPATH), followed.wstring());
        SendCommand(window.Window(), IDOK);
        ASSERT_TRUE(LootShows(window, L"Rusty Dagger - Aa"));
        EXPECT_EQ(ReadText(window.Window()), strCaption);

        // A file that is no log is written after the new log.
        AppendTo(next, c.strSwitching);
        AppendTo(notes, "raid at eight\r\n");
        const std::wstring strNamed = strCaption + L" - " + next.filename().wstring();
        EXPECT_TRUE(WaitFor([&] { return ReadText(window.Window()) == strNamed; }))
            << testing::PrintToString(ReadText(window.Window()));
        EXPECT_EQ(ReadText(window.Control(IDC_LOGPATH)), next.wstring());
        AppendTo(next, LootLine("Zz", "Bone Chips"));
        AppendTo(followed, LootLine("Aa", "Left Behind"));
        EXPECT_TRUE(LootShows(window, L"Bone Chips - Zz"));
        EXPECT_EQ(Loot(window), c.strLoot);

        SendCommand(window.Window(), IDOK);
        EXPECT_TRUE(WaitFor([&] { return ReadText(window.Control(IDOK)) == kIdle; }));
        EXPECT_EQ(ReadText(window.Window()), strCaption) << "no log is followed any more";
        // The old log's open rolls were reported at the move, the new log's at Cancel.
        std::string strRolls = ScanContent(kOpenRolls)->m_strRollPane;
        if (!c.strRollsAfter.empty()) {
            strRolls += ScanContent(c.strRollsAfter)->m_strRollPane;
        }
        EXPECT_EQ(ReadText(window.Control(IDC_RANDOM)), AsPaneText(strRolls));
        // The next Read reads the log followed last, also after a restart.
        EXPECT_EQ(ReadText(window.Control(IDC_LOGPATH)), next.wstring());
        EXPECT_EQ(SavedText(L"LogPath"), next.wstring());
    }
}

} // namespace
