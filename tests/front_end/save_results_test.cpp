// File > Save Results As... in the real window: both panes as text, the
// results as a table, a cancelled save and a write that fails.
#include "dialog_harness.h"
#include "log_maker.h"
#include "resource.h"
#include "saved_results_log.h"
#include "scan_fixture.h"
#include "temp_file.h"
#include "window_probe.h"
#include "writers/csv_writer.h"
#include "writers/pane_text_writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <dlgs.h>

namespace fs = std::filesystem;

namespace {

const std::string& kText = kSavedResultsText;
const std::string kTable = kSavedResultsTableHead + kSavedResultsRollRows + kSavedResultsLootRows;

// The Save dialog's types, as its type list counts them from 0.
constexpr int kTextType = 0;
constexpr int kTableType = 1;

std::string FileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// What a save showed besides its own dialog.
struct SSaveSeen {
    bool m_bSaveDialog = false;
    std::wstring m_strRefusal; // what the Save dialog said when it refused the name
    std::wstring m_strBox;     // the text of the window's message box, if one opened
};

class SaveResultsTest : public ::testing::Test {
protected:
    SaveResultsTest() { fs::create_directories(m_folder); }
    ~SaveResultsTest() override {
        m_window.Close();
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    void ReadTheLog(const fs::path& log) {
        WriteText(m_window.Control(IDC_LOGPATH), log.wstring());
        m_window.RunOnUi(
            [](CProbeDlg& dialog) { SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, IDOK, 0); });
        ASSERT_TRUE(WaitFor([&] { return !m_window.ScanRunning(); }));
    }

    // Chooses File > Save Results As..., then in its dialog the type and the
    // name, and Save (Yes to replacing a file); an empty name presses Cancel.
    // Answers the window's message box, if one opens.
    SSaveSeen SaveAs(const std::wstring& strName, int nType) {
        SSaveSeen seen;
        std::atomic<bool> bDone{false};
        std::thread menu([&] {
            m_window.RunOnUi([](CProbeDlg& dialog) {
                SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, ID_FILE_SAVERESULTS, 0);
            });
            bDone = true;
        });
        const HWND hSave = WaitForOwnedDialog(m_window.Window());
        seen.m_bSaveDialog = hSave != nullptr;
        if (hSave != nullptr) {
            if (strName.empty()) {
                PostMessageW(hSave, WM_COMMAND, IDCANCEL, 0);
            } else {
                const HWND hTypes = GetDlgItem(hSave, cmb1);
                SendMessageW(hTypes, CB_SETCURSEL, static_cast<WPARAM>(nType), 0);
                // What a pick from the list sends.
                for (const WORD nNotification : {CBN_SELENDOK, CBN_SELCHANGE}) {
                    SendMessageW(hSave, WM_COMMAND, MAKEWPARAM(cmb1, nNotification),
                                 reinterpret_cast<LPARAM>(hTypes));
                }
                HWND hName = GetDlgItem(hSave, edt1);
                WriteText(hName != nullptr ? hName : GetDlgItem(hSave, cmb13), strName);
                PostMessageW(hSave, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(hSave, IDOK)));
            }
            // Replacing a file, the dialog asks first: Yes. Any other word of
            // its own (a folder it will not take) is noted, and the save left.
            WaitFor([&] {
                if (const HWND hPrompt = FindOwnedDialog(hSave)) {
                    const HWND hText = FindChildWithText(hPrompt, L"Static");
                    const std::wstring strPrompt = hText != nullptr ? ReadText(hText) : L"";
                    if (strPrompt.rfind(L"File already exists", 0) != 0) {
                        seen.m_strRefusal = strPrompt;
                    }
                    PostMessageW(hPrompt, WM_COMMAND, IDYES, 0);
                    WaitFor([&] { return !IsWindow(hPrompt); });
                }
                if (!seen.m_strRefusal.empty()) {
                    PostMessageW(hSave, WM_COMMAND, IDCANCEL, 0);
                }
                return !IsWindow(hSave);
            });
        }
        HWND hBox = nullptr;
        WaitFor([&] { return bDone || (hBox = FindOwnedDialog(m_window.Window())) != nullptr; });
        if (hBox != nullptr) {
            const HWND hText = FindChildWithText(hBox, L"Static");
            seen.m_strBox = hText != nullptr ? ReadText(hText) : L"(no text)";
            PostMessageW(hBox, WM_COMMAND, IDOK, 0);
        }
        menu.join();
        return seen;
    }

    std::wstring InFolder(const wchar_t* pszName) const { return (m_folder / pszName).wstring(); }

    const CTempFile m_log{kSavedResultsLog};
    const fs::path m_folder =
        fs::temp_directory_path() / ("brindle-save-" + std::to_string(GetTickCount64()));
    CDialogHarness m_window;
};

TEST_F(SaveResultsTest, SavesBothPanesAsTextAndTheResultsAsATable) {
    ReadTheLog(m_log.Path());
    struct SCase {
        const wchar_t* m_pszName;
        int m_nType;
        const wchar_t* m_pszFile; // the name the file gets
        const std::string& m_strBytes;
    };
    const SCase cases[] = {
        {L"night.txt", kTextType, L"night.txt", kText},
        {L"night", kTextType, L"night.txt", kText},
        {L"table", kTableType, L"table.csv", kTable},
        {L"typed.csv", kTextType, L"typed.csv", kTable}, // the typed extension says the type
    };
    for (const SCase& testCase : cases) {
        const SSaveSeen seen = SaveAs(InFolder(testCase.m_pszName), testCase.m_nType);
        EXPECT_TRUE(seen.m_bSaveDialog);
        EXPECT_EQ(seen.m_strRefusal, L"");
        EXPECT_EQ(seen.m_strBox, L"");
        EXPECT_EQ(FileBytes(InFolder(testCase.m_pszFile)), testCase.m_strBytes)
            << fs::path(testCase.m_pszFile).string();
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 3)
        << "nothing but the saved files";
}

TEST_F(SaveResultsTest, ALargeLogSavesEveryLineAndRowInOrder) {
    // Enough rolls that the roll pane's lines reach the window in many
    // batches, some of which end inside a roll set.
    SLogRecipe recipe;
    recipe.nBytes = 1'500'000;
    recipe.dRollRate = 0.2;
    const std::unique_ptr<CTempFile> pLog = MakeLog(recipe);
    const auto pScan = ScanContent(FileBytes(pLog->Path()));
    std::string strTable(ResultsTableHead());
    for (const SRollSetReport& report : pScan->m_rollSets) {
        strTable += RollSetRows(report);
    }
    for (const SLootRecord& record : pScan->m_loot) {
        strTable += LootRow(record, false);
    }
    const CPaneTextWriter titled("\r\n", true);
    ASSERT_GT(pScan->m_strRollPane.size(), 100'000u);

    ReadTheLog(pLog->Path());
    SaveAs(InFolder(L"large.txt"), kTextType);
    SaveAs(InFolder(L"large.csv"), kTableType);
    EXPECT_EQ(FileBytes(InFolder(L"large.txt")),
              titled.Opening() + pScan->m_strRollPane + titled.Middle() + pScan->m_strLootPane);
    EXPECT_EQ(FileBytes(InFolder(L"large.csv")), strTable);
}

TEST_F(SaveResultsTest, WhileFollowingTheOpenSetIsSavedAsThePaneShowsIt) {
    // The log without its /who line: the set stays open while it is followed.
    const CTempFile log(kSavedResultsLog.substr(0, kSavedResultsLog.rfind("[Mon Feb 16 21:35:10")));
    const std::string openHeading = "[Mon Feb 16 21:34:50 2009] (open)\r\n";
    SendCommand(m_window.Window(), ID_OPTIONS_FOLLOW);
    WriteText(m_window.Control(IDC_LOGPATH), log.Path().wstring());
    SendCommand(m_window.Window(), IDOK);
    ASSERT_TRUE(WaitFor([&] {
        return ReadText(m_window.Control(IDC_RANDOM)).find(L"(open)") != std::wstring::npos;
    }));

    SaveAs(InFolder(L"open.txt"), kTextType);
    SaveAs(InFolder(L"open.csv"), kTableType);
    std::string text = kText;
    text.replace(text.find("[Mon Feb 16 21:34:50 2009]\r\n"), openHeading.size() - 7, openHeading);
    EXPECT_EQ(FileBytes(InFolder(L"open.txt")), text);
    std::string rows = kSavedResultsRollRows;
    for (std::size_t at = 0; (at = rows.find(",,,,,\r\n", at)) != std::string::npos; at += 11) {
        rows.insert(at, "open");
    }
    EXPECT_EQ(FileBytes(InFolder(L"open.csv")),
              kSavedResultsTableHead + rows + kSavedResultsLootRows);

    // Once the follow ends the set is closed, and so is it saved.
    SendCommand(m_window.Window(), IDOK);
    ASSERT_TRUE(WaitFor([&] { return !m_window.ScanRunning(); }));
    SaveAs(InFolder(L"closed.txt"), kTextType);
    EXPECT_EQ(FileBytes(InFolder(L"closed.txt")), kText);
}

TEST_F(SaveResultsTest, BeforeAnyScanTheEmptyPanesAreSaved) {
    SaveAs(InFolder(L"empty.txt"), kTextType);
    SaveAs(InFolder(L"empty.csv"), kTableType);
    EXPECT_EQ(FileBytes(InFolder(L"empty.txt")), "/random\r\n\r\nlooted\r\n");
    EXPECT_EQ(FileBytes(InFolder(L"empty.csv")), kSavedResultsTableHead);
}

TEST_F(SaveResultsTest, ACancelledSaveWritesNothing) {
    ReadTheLog(m_log.Path());
    const SSaveSeen seen = SaveAs(L"", kTableType);
    EXPECT_TRUE(seen.m_bSaveDialog);
    EXPECT_EQ(seen.m_strBox, L"");
    EXPECT_TRUE(fs::is_empty(m_folder));
}

TEST_F(SaveResultsTest, AWriteThatFailsSaysSoAndLeavesTheOldFileAsItWas) {
    ReadTheLog(m_log.Path());
    // A folder that no one may write in, even root: the kernel's.
    const std::wstring unwritable = WindowsPath("/sys/kernel") + L"\\night.txt";
    const SSaveSeen refused = SaveAs(unwritable, kTextType);
    EXPECT_EQ(refused.m_strRefusal, L"");
    EXPECT_EQ(refused.m_strBox.rfind(L"Cannot save " + unwritable + L": ", 0), 0u)
        << refused.m_strBox;

    // The file beside it cannot be made: the saved file keeps its old bytes.
    const std::wstring kept = InFolder(L"kept.csv");
    std::ofstream(fs::path(kept), std::ios::binary) << "old";
    fs::create_directory(kept + L".partial");
    const SSaveSeen blocked = SaveAs(kept, kTableType);
    EXPECT_EQ(blocked.m_strBox.rfind(L"Cannot save " + kept + L": ", 0), 0u) << blocked.m_strBox;
    EXPECT_EQ(FileBytes(kept), "old");
    EXPECT_TRUE(fs::is_directory(kept + L".partial"));
}

} // namespace
