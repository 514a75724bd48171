// View > Awards in the real window: the list of a scanned night's awards in
// words, its sorting, its copies for a spreadsheet, the raid chat and
// Discord, Save As, an item's correction, a live follow, the line on what a
// classic reading left out, and the window's kept placement.
#include "dialog_harness.h"
#include "dpi_layout.h"
#include "local_webhook.h"
#include "resource.h"
#include "saved_settings.h"
#include "settings/settings_store.h"
#include "temp_file.h"
#include "timed_night.h"
#include "win/app_data_folder.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <commctrl.h>
#include <dlgs.h>

namespace {

using CRow = std::vector<std::wstring>;

// The columns that Rows() reads and compares. The list has one more after them,
// kWinsTonightColumn, which has tests of its own.
constexpr int kColumnCount = 9;
constexpr int kItemColumn = 1;
constexpr int kWinnerColumn = 3;
constexpr int kRollColumn = 4;
constexpr int kLootedByColumn = 6;
constexpr int kDeclaredColumn = 7;
constexpr int kStatusColumn = 8;

// A night with every status: a cloak looted by its winner, a tied range and an
// ember ring given to another in one set of two calls, a tunic not yet
// handed out, and a set no call names, whose dagger Morwen loots long after.
const std::string kNight =
    TimedLine(0, "You tell your raid, 'Cloak of Flames 333'") + TimedRoll(10, "Elyssa", 333, 301) +
    TimedRoll(12, "Tashen", 333, 214) + TimedLine(40, "--Elyssa has looted a Cloak of Flames.--") +
    TimedWho(60) +
    TimedLine(90,
              "Morwen tells the raid,  'roll 321 for Mithril Greaves, roll 250 for Ember Ring'") +
    TimedRoll(100, "Morwen", 321, 290) + TimedRoll(101, "Tashen", 250, 77) +
    TimedRoll(102, "Quillan", 321, 290) + TimedRoll(103, "Elyssa", 250, 190) +
    TimedLine(130, "A Ember Ring was given to Tashen.") + TimedWho(180) +
    TimedLine(200, "You tell General:2, '/ran 0-500 Fungi Tunic'") +
    TimedRoll(210, "Nasti", 500, 402) + TimedRoll(212, "Tashen", 500, 455) + TimedWho(240) +
    TimedRoll(300, "Nasti", 100, 88) + TimedRoll(304, "Morwen", 100, 61) + TimedWho(360) +
    TimedLine(1500, "--Morwen has looted a Rusty Dagger.--");

// A set's time is that of its first roll: the cloak was called at 0 s but first rolled for at 10
// s, hence 21:00:10. The greaves and the ring share a set and so its time, 100 s or 21:01:40,
// although the first roll for the ring came at 101 s. A tie names its winners together and has no
// runner-up.
const std::vector<CRow> kNightRows = {
    {L"21:00:10", L"Cloak of Flames", L"0-333", L"Elyssa", L"301", L"Tashen 214", L"Elyssa", L"",
     L"Looted"},
    {L"21:01:40", L"Mithril Greaves", L"0-321", L"Quillan, Morwen", L"290", L"", L"", L"",
     L"Tie: roll again"},
    {L"21:01:40", L"Ember Ring", L"0-250", L"Elyssa", L"190", L"Tashen 77", L"Tashen", L"",
     L"Looted by another"},
    {L"21:03:30", L"Fungi Tunic", L"0-500", L"Tashen", L"455", L"Nasti 402", L"", L"",
     L"Not looted yet"},
    {L"21:05:00", L"", L"0-100", L"Nasti", L"88", L"Morwen 61", L"", L"", L"No item named"},
};

// Elyssa wins the ember ring over Yuukii; what follows is the case's.
std::string EmberRing(const std::string& strAfter) {
    // The set is closed by the who at 60 s before strAfter begins, so the lines a case adds should
    // be stamped later than that.
    return TimedLine(0, "Vonda tells the raid,  'Ember Ring 250'") +
           TimedRoll(5, "Elyssa", 250, 190) + TimedRoll(6, "Yuukii", 250, 77) + TimedWho(60) +
           strAfter;
}

// A night of current servers' one-line rolls.
std::string OneLineRoll(int nSeconds, const std::string& strName, int nHigh, int nResult) {
    return TimedLine(nSeconds, "**A Magic Die is rolled by " + strName +
                                   ". It could have been any number from 0 to " +
                                   std::to_string(nHigh) + ", but this time it turned up a " +
                                   std::to_string(nResult) + ".");
}
// It holds two one-line rolls, which is the count that the tests of the left-out line expect; a
// roll appended to it makes three.
const std::string kTodaysNight = TimedLine(0, "You tell your raid, 'Cloak of Flames 333'") +
                                 OneLineRoll(10, "Elyssa", 333, 301) +
                                 OneLineRoll(12, "Tashen", 333, 214) + TimedWho(60);

// Names without digits, which a call would read as numbers: "Aa", "Ab", ...
std::string TwoLetters(int n) {
    // Holds for n from 0 to 675, 26 first letters by 26 second ones: 0 gives "Aa", 2 gives "Ac"
    // and 27 gives "Bb".
    return {static_cast<char>('A' + n / 26), static_cast<char>('a' + n % 26)};
}

// A night of nAwards sets from nFirst seconds on, each called for an item
// named by itemName.
template <typename TItemName> std::string LongNight(int nAwards, int nFirst, TItemName itemName) {
    std::string night;
    for (int i = 0; i < nAwards; ++i) {
        // The sets start a minute apart and each is closed by its who 30 s in, before the next
        // call. Elyssa rolls 50 to 89 and Tashen 10 to 39, so Elyssa wins each set and no tie can
        // arise, whatever nAwards is.
        const int nStart = nFirst + i * 60;
        night += TimedLine(nStart, "You tell your raid, '" + itemName(i) + " 100'") +
                 TimedRoll(nStart + 5, "Elyssa", 100, 50 + i % 40) +
                 TimedRoll(nStart + 6, "Tashen", 100, 10 + i % 30) + TimedWho(nStart + 30);
    }
    return night;
}

// The list fills a buffer of this thread through a bare pointer, which works because the window
// runs in the test's own process. Text past 511 characters would be cut, and a row or column that
// is not there gives an empty string.
std::wstring Cell(HWND hList, int nRow, int nColumn) {
    wchar_t text[512] = {};
    LVITEMW item{};
    item.iSubItem = nColumn;
    item.pszText = text;
    item.cchTextMax = static_cast<int>(std::size(text));
    SendMessageW(hList, LVM_GETITEMTEXTW, static_cast<WPARAM>(nRow),
                 reinterpret_cast<LPARAM>(&item));
    return text;
}

// Reads the list row by row as shown, in its present order, so comparing the result checks the
// sorting as well as the contents.
std::vector<CRow> Rows(HWND hList) {
    std::vector<CRow> rows;
    const int nRows = static_cast<int>(SendMessageW(hList, LVM_GETITEMCOUNT, 0, 0));
    for (int nRow = 0; nRow < nRows; ++nRow) {
        CRow& row = rows.emplace_back();
        for (int nColumn = 0; nColumn < kColumnCount; ++nColumn) {
            row.push_back(Cell(hList, nRow, nColumn));
        }
    }
    return rows;
}

std::vector<std::wstring> Column(HWND hList, int nColumn) {
    std::vector<std::wstring> cells;
    const int nRows = static_cast<int>(SendMessageW(hList, LVM_GETITEMCOUNT, 0, 0));
    for (int nRow = 0; nRow < nRows; ++nRow) {
        cells.push_back(Cell(hList, nRow, nColumn));
    }
    return cells;
}

// The text is copied while the memory is locked, since the pointer holds only until the unlock,
// and the handle is not freed because the clipboard owns it. With no text there the result is
// empty; a clipboard that cannot be opened gives a text no test expects.
std::wstring ClipboardText() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) {
        return L"(the clipboard is busy)";
    }
    if (HANDLE hData = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* pszText = static_cast<const wchar_t*>(GlobalLock(hData))) {
            text = pszText;
            GlobalUnlock(hData);
        }
    }
    CloseClipboard();
    return text;
}

// Called before a copy is tested, so that text left by an earlier copy cannot pass for the new
// one.
void ClearClipboard() {
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

// A line break at the very end adds no empty line: "a\r\nb\r\n" gives a and b. An empty line in
// the middle is kept as an empty string.
std::vector<std::wstring> SplitLines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(L"\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::wstring::npos ? text.size() : end + 2;
    }
    return lines;
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Drives the main window and the Awards window beside it. The helpers that read or click the list
// work on m_hAwards, so OpenAwards must have run first, and again after the window was closed. An
// ASSERT in a helper ends that helper alone; the test goes on with its next line, having failed.
class AwardsWindowTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the log's file would go before the main window
    // does. Closing the window here first ends a scan or a follow while the file is still there.
    ~AwardsWindowTest() override { m_window.Close(); }

    // View > Awards; the window that opens.
    HWND OpenAwards() {
        SendCommand(m_window.Window(), ID_VIEW_AWARDS);
        m_hAwards = WaitForAwardsWindow();
        return m_hAwards;
    }
    HWND List() const { return GetDlgItem(m_hAwards, IDC_AWARDS_LIST); }
    std::wstring Note() const { return ReadText(GetDlgItem(m_hAwards, IDC_AWARDS_NOTE)); }
    HWND LeftOutLine() const { return GetDlgItem(m_hAwards, IDC_AWARDS_LEFTOUT); }
    // The line above the list as the user sees it: empty while hidden.
    std::wstring LeftOut() const {
        // The control may still hold an old text while it is hidden, so its visibility decides and
        // not the text alone.
        return IsWindowVisible(LeftOutLine()) ? ReadText(LeftOutLine()) : L"";
    }
    RECT PlaceOf(HWND hControl) const {
        RECT rect{};
        GetWindowRect(hControl, &rect);
        // Converts the rectangle's two corners from the screen to the Awards window's client area,
        // so places can be compared wherever the window stands.
        MapWindowPoints(nullptr, m_hAwards, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    // Returns while the scan is still running, which is what a test of a follow needs. The same
    // IDOK command cancels when a scan is running already.
    void StartReading(const std::filesystem::path& log) {
        WriteText(m_window.Control(IDC_LOGPATH), log.wstring());
        SendCommand(m_window.Window(), IDOK);
    }
    // Meant for a scan that ends by itself: a follow would keep ScanRunning() true until the wait
    // gives up. The second wait lets the window handle what was posted to it by then, so the rows
    // read next are the finished scan's.
    void ReadTheLog(const std::filesystem::path& log) {
        StartReading(log);
        ASSERT_TRUE(WaitFor([&] { return !m_window.ScanRunning(); }));
        m_window.WaitForPostedMessages();
    }
    // Opens the Awards window and reads a log of the night into it.
    void ReadNight(const std::string& strNight) {
        // The log is kept in a member and not in a local, because tests read it again later and
        // derive the names of its kept files from its path. Assigning a new log destroys the one
        // before.
        m_pLog = std::make_unique<CTempFile>(strNight);
        ASSERT_NE(OpenAwards(), nullptr);
        ReadTheLog(m_pLog->Path());
    }

    // Sends the notice that the list gives its parent when a header is clicked, so no mouse, focus
    // or visible header is needed. A header click belongs to no row, hence the -1.
    void ClickColumn(int nColumn) {
        NMLISTVIEW click{};
        click.hdr = {List(), IDC_AWARDS_LIST, LVN_COLUMNCLICK};
        click.iItem = -1;
        click.iSubItem = nColumn;
        SendMessageW(m_hAwards, WM_NOTIFY, IDC_AWARDS_LIST, reinterpret_cast<LPARAM>(&click));
    }
    // Adds the row to the choice and gives it the focus. Rows chosen before stay chosen, which the
    // test of several chosen rows builds on; ChooseOnlyRow clears them first.
    void ChooseRow(int nRow) {
        LVITEMW item{};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(List(), LVM_SETITEMSTATE, static_cast<WPARAM>(nRow),
                     reinterpret_cast<LPARAM>(&item));
    }
    // The row, and no other.
    void ChooseOnlyRow(int nRow) {
        LVITEMW none{};
        none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        // The index -1 applies the change to all rows: with the mask set and the state left at 0,
        // both bits are cleared everywhere.
        SendMessageW(List(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(&none));
        ChooseRow(nRow);
    }
    // Gives the parent the list's key notice directly, so the test needs neither the keyboard
    // focus nor the state of any other key.
    void PressKey(WORD nKey) {
        NMLVKEYDOWN key{};
        key.hdr = {List(), IDC_AWARDS_LIST, static_cast<UINT>(LVN_KEYDOWN)};
        key.wVKey = nKey;
        SendMessageW(m_hAwards, WM_NOTIFY, IDC_AWARDS_LIST, reinterpret_cast<LPARAM>(&key));
    }
    // Set Looter... on the row, with the name typed into its box.
    void SetLooter(int nRow, const std::wstring& strLooter) {
        ChooseOnlyRow(nRow);
        // Posted, so that this thread is free to fill in the box the command opens; the wait at
        // the end makes sure the box has gone before the caller looks at the rows.
        PostCommand(m_hAwards, ID_AWARD_SETLOOTER);
        const HWND hBox = WaitForOwnedDialog(m_hAwards);
        ASSERT_NE(hBox, nullptr);
        WriteText(GetDlgItem(hBox, IDC_LOOTERNAME), strLooter);
        PostMessageW(hBox, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
    }
    // Where the window keeps the log's corrections.
    std::filesystem::path KeptFile() const {
        // The name is the log's file name with an ending added, without the log's folder, so logs
        // of one name in two folders would map to one file here.
        return AppDataFolder() / (m_pLog->Path().filename().wstring() + L".corrections.jsonl");
    }
    // The row whose column nColumn holds text; -1 for none.
    int RowWith(int nColumn, const std::wstring& text) const {
        // Looks at the rows as they stand now and returns the first match. The number is good
        // until the list is sorted or changed, so tests look it up anew for each step.
        const std::vector<std::wstring> cells = Column(List(), nColumn);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i] == text) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Correct Item... on the row; the box that opens.
    HWND OpenCorrectItem(int nRow) {
        ChooseRow(nRow);
        PostCommand(m_hAwards, IDC_AWARDS_CORRECT);
        return WaitForOwnedDialog(m_hAwards);
    }
    // Types the name into the box and presses OK.
    static void EnterItem(HWND hBox, const std::wstring& strItem) {
        // Takes the box and not a row, so a test can do something else between opening the box and
        // pressing OK, as the one for an earlier scan's correction does.
        WriteText(GetDlgItem(hBox, IDC_ITEMNAME), strItem);
        PostMessageW(hBox, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
    }
    void CorrectItem(int nRow, const std::wstring& strItem) {
        const HWND hBox = OpenCorrectItem(nRow);
        ASSERT_NE(hBox, nullptr);
        EnterItem(hBox, strItem);
    }
    // The Awards window's custom draw of the row: its background colour.
    COLORREF RowBackground(int nRow) {
        // The row's item parameter is fetched first because a real custom draw notice carries it.
        // Passing the row number alone would not be what the window gets when the list paints.
        LVITEMW item{};
        item.mask = LVIF_PARAM;
        item.iItem = nRow;
        SendMessageW(List(), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        NMLVCUSTOMDRAW draw{};
        draw.nmcd.hdr = {List(), IDC_AWARDS_LIST, static_cast<UINT>(NM_CUSTOMDRAW)};
        draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(nRow);
        draw.nmcd.lItemlParam = item.lParam;
        // Starts at the default, so a row the window leaves uncoloured gives back CLR_DEFAULT, and
        // the tests can tell plain rows from marked ones without knowing the colours.
        draw.clrTextBk = CLR_DEFAULT;
        SendMessageW(m_hAwards, WM_NOTIFY, IDC_AWARDS_LIST, reinterpret_cast<LPARAM>(&draw));
        return draw.clrTextBk;
    }

    CDialogHarness m_window;
    HWND m_hAwards = nullptr;
    std::unique_ptr<CTempFile> m_pLog;
};

TEST_F(AwardsWindowTest, ViewAwardsListsTheNightsAwardsWithEveryStatus) {
    ReadNight(kNight);
    EXPECT_EQ(ReadText(m_hAwards),
              L"Awards - " + m_pLog->Path().filename().wstring() + L" - Fri Mar 20 2026");
    std::vector<std::wstring> headings;
    // The headings belong to the list's header control, which has to be asked for them itself; the
    // list's own messages give the cells' text.
    HWND hHeader = reinterpret_cast<HWND>(SendMessageW(List(), LVM_GETHEADER, 0, 0));
    for (int i = 0; i < kColumnCount; ++i) {
        wchar_t text[64] = {};
        HDITEMW item{};
        item.mask = HDI_TEXT;
        item.pszText = text;
        item.cchTextMax = static_cast<int>(std::size(text));
        SendMessageW(hHeader, HDM_GETITEMW, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(&item));
        headings.push_back(text);
    }
    EXPECT_EQ(headings,
              (std::vector<std::wstring>{L"Time", L"Item", L"Range", L"Winner", L"Roll",
                                         L"Runner-up", L"Looted By", L"Declared", L"Status"}));
    EXPECT_EQ(Rows(List()), kNightRows);
    EXPECT_EQ(Note(), L"");
}

TEST_F(AwardsWindowTest, OpenedAfterAScanTheWindowListsThatScansAwards) {
    ASSERT_NE(OpenAwards(), nullptr);
    EXPECT_EQ(Note(), L"Read a log to list its awards.");
    // Closes the Awards window before the scan starts, so the awards it shows when opened again
    // must come from what the main window kept of that scan.
    SendCommand(m_hAwards, IDCANCEL);
    const CTempFile log(kNight);
    ReadTheLog(log.Path());
    ASSERT_NE(OpenAwards(), nullptr);
    EXPECT_EQ(Rows(List()), kNightRows);
    EXPECT_EQ(Note(), L"");
    // Its awards are corrected as those of a scan read with the window open.
    CorrectItem(RowWith(kStatusColumn, L"No item named"), L"Rusty Dagger");
    EXPECT_TRUE(WaitFor([&] {
        return RowWith(kStatusColumn, L"Looted by another") >= 0 &&
               RowWith(1, L"Rusty Dagger") >= 0;
    }));
}

// Compares the colours with each other and with the default but names none, so a change of shade
// does not break the test as long as the three marks stay apart.
TEST_F(AwardsWindowTest, ATieAnItemLootedByAnotherAndTheRaidsOtherWinnerStandOut) {
    ReadNight(kNight);
    const COLORREF tie = RowBackground(RowWith(kStatusColumn, L"Tie: roll again"));
    const COLORREF other = RowBackground(RowWith(kStatusColumn, L"Looted by another"));
    EXPECT_NE(tie, CLR_DEFAULT);
    EXPECT_NE(other, CLR_DEFAULT);
    EXPECT_NE(tie, other);
    for (const wchar_t* pszPlain : {L"Looted", L"Not looted yet", L"No item named"}) {
        EXPECT_EQ(RowBackground(RowWith(kStatusColumn, pszPlain)), CLR_DEFAULT) << pszPlain;
    }
    // Elyssa's 190 beat Yuukii's 77, yet the raid congratulates Yuukii, so the award shows a
    // declared winner other than the roll's. Tashen's roll at 120 s makes a second set that no one
    // declared, the plain row to compare with.
    m_pLog = std::make_unique<CTempFile>(
        EmberRing(TimedLine(90, "Vonda tells the raid,  'grats Yuukii'") +
                  TimedRoll(120, "Tashen", 100, 5) + TimedWho(180)));
    ReadTheLog(m_pLog->Path());
    ASSERT_EQ(Cell(List(), 0, kDeclaredColumn), L"Yuukii");
    const COLORREF flagged = RowBackground(0);
    EXPECT_NE(flagged, CLR_DEFAULT);
    EXPECT_NE(flagged, tie);
    EXPECT_NE(flagged, other);
    EXPECT_EQ(RowBackground(1), CLR_DEFAULT) << "the next set's award, which no one declared";
}

// What the calls, the hand-outs and the raid's word said of each award, read
// from logs through the real scan: the item, the declared winner, the status.
TEST_F(AwardsWindowTest, TheItemTheDeclaredWinnerAndTheStatusSayWhatTheNightSaid) {
    using CShown = std::vector<std::wstring>; // Item, Declared, Status
    // Of the two pouches, 214 and 100 win over 50, and each copy gets its own row whichever was
    // looted first. In the roll-off both had 290; the second rolls of 12 and 300 over the same
    // range settle it for Morwen and add no row. The 500 typed into a tell does not beat Elyssa's
    // real 301.
    const struct {
        const char* m_pszName;
        std::string m_night;
        std::vector<CShown> m_rows;
    } cases[] = {
        {"an emote passing for a need win is all that says it was taken",
         TimedLine(0, "Morwen tells the raid,  'Cloak of Flames 333'") +
             TimedRoll(10, "Elyssa", 333, 301) + TimedRoll(12, "Aldryn", 333, 214) + TimedWho(60) +
             TimedLine(
                 120, "Aldryn won the need roll on 1 item(s): Cloak of Flames with a roll of 999."),
         {{L"Cloak of Flames", L"", L"Looted by another (unconfirmed)"}}},
        {"a raider's call of another item is kept beside the loot master's",
         TimedLine(0, "You tell your raid, 'Draconic Lava Chain Feet Ornament 1000'") +
             TimedLine(1, "Aldryn tells the raid,  'Rusty Dagger 1000'") +
             TimedRoll(5, "Elyssa", 1000, 900) + TimedRoll(6, "Aldryn", 1000, 500) + TimedWho(60),
         {{L"Draconic Lava Chain Feet Ornament (also called: Rusty Dagger by Aldryn)", L"",
           L"Not looted yet"}}},
        {"two copies, each taken by its winner",
         TimedLine(0, "Morwen tells the raid,  'Kavruul`s Mystic Pouch (2) 222'") +
             TimedRoll(5, "Tashen", 222, 214) + TimedRoll(6, "Elyssa", 222, 100) +
             TimedRoll(7, "Nasti", 222, 50) + TimedWho(60) +
             TimedLine(70, "--Elyssa has looted a Kavruul`s Mystic Pouch.--") +
             TimedLine(80, "--Tashen has looted a Kavruul`s Mystic Pouch.--"),
         {{L"Kavruul`s Mystic Pouch (1 of 2)", L"", L"Looted"},
          {L"Kavruul`s Mystic Pouch (2 of 2)", L"", L"Looted"}}},
        {"a tie rolled off",
         TimedLine(0, "Morwen tells the raid,  'Mithril Greaves 321'") +
             TimedRoll(5, "Quillan", 321, 290) + TimedRoll(6, "Morwen", 321, 290) + TimedWho(60) +
             TimedRoll(65, "Quillan", 321, 12) + TimedRoll(66, "Morwen", 321, 300) + TimedWho(120) +
             TimedLine(130, "--Morwen has looted a Mithril Greaves.--"),
         {{L"Mithril Greaves", L"", L"Looted (re-roll)"}}},
        {"a roll typed into chat is left out of the award",
         TimedRoll(5, "Elyssa", 500, 301) + TimedLine(6, "**A Magic Die is rolled by Morwen.") +
             TimedLine(6, "Morwen tells you, '**It could have been any number from 0 to "
                          "500, but this time it turned up a 500.'") +
             TimedWho(60),
         {{L"", L"", L"No item named - a roll typed into chat was left out"}}},
        {"the raid declared another winner than the roll's",
         EmberRing(TimedLine(90, "Vonda tells the raid,  'grats Yuukii'") +
                   TimedRoll(120, "Tashen", 100, 5) + TimedWho(180)),
         {{L"Ember Ring", L"Yuukii", L"Not looted yet - the raid declared another winner"},
          {L"", L"", L"No item named"}}},
        {"another took the item than the raid named",
         EmberRing(TimedLine(90, "Vonda tells the raid,  'grats Elyssa'") +
                   TimedLine(100, "--Yuukii has looted an Ember Ring.--")),
         {{L"Ember Ring", L"Elyssa",
           L"Looted by another - the looter is not the declared winner"}}},
    };
    // One window serves all cases: each read must replace the rows of the log before, or the next
    // comparison would see them too.
    ASSERT_NE(OpenAwards(), nullptr);
    for (const auto& c : cases) {
        const CTempFile log(c.m_night);
        ReadTheLog(log.Path());
        std::vector<CShown> shown;
        for (const CRow& row : Rows(List())) {
            shown.push_back({row[kItemColumn], row[kDeclaredColumn], row[kStatusColumn]});
        }
        EXPECT_EQ(shown, c.m_rows) << c.m_pszName;
    }
}

// A log of today's servers read with every option off: its one-line rolls are
// left out, and the line above the list names the option that reads them.
TEST_F(AwardsWindowTest, AClassicReadOfTodaysServersLogSaysAboveTheListWhatItLeftOut) {
    wchar_t menuText[128] = {};
    // The option's name is taken from the menu itself, so the expected sentence follows a change
    // of the menu's wording, and one that names another item than the menu shows would fail.
    GetMenuStringW(GetMenu(m_window.Window()), ID_OPTIONS_CURRENTFORMS, menuText,
                   static_cast<int>(std::size(menuText)), MF_BYCOMMAND);
    const std::wstring strLeftOut = L"This log has 2 rolls of today's servers that are left out: "
                                    L"Options > " +
                                    std::wstring(menuText) + L" reads them.";
    ASSERT_NE(OpenAwards(), nullptr);
    EXPECT_EQ(LeftOut(), L"");
    EXPECT_EQ(PlaceOf(List()).top, PlaceOf(LeftOutLine()).top) << "the list takes its room";
    ReadNight(kTodaysNight);
    EXPECT_EQ(LeftOut(), strLeftOut);
    // With the line shown, the list must start at or below its lower edge; while it is hidden the
    // two tops are equal, as checked before the read and again at the end.
    EXPECT_GE(PlaceOf(List()).top, PlaceOf(LeftOutLine()).bottom);
    EXPECT_EQ(LayoutFaults(m_hAwards), std::vector<std::string>{});
    // Read as today's servers write, nothing is left out: the line goes.
    SendCommand(m_window.Window(), ID_OPTIONS_CURRENTFORMS);
    // The changed option tells on a new read, so the same log is read again before the line is
    // expected to go.
    ReadTheLog(m_pLog->Path());
    EXPECT_EQ(LeftOut(), L"");
    EXPECT_EQ(PlaceOf(List()).top, PlaceOf(LeftOutLine()).top);
    // The two one-line rolls now count: they make one set, which Elyssa's 301 wins over Tashen's
    // 214.
    ASSERT_EQ(Rows(List()).size(), 1U);
    EXPECT_EQ(Cell(List(), 0, kItemColumn), L"Cloak of Flames");
    EXPECT_EQ(Cell(List(), 0, kWinnerColumn), L"Elyssa");
}

TEST_F(AwardsWindowTest, AFollowSaysWhatItLeftOutAsItGrowsAndTheWindowKeepsIt) {
    m_pLog = std::make_unique<CTempFile>(kTodaysNight);
    // Follow is switched on before the read starts, so this scan stays on the log and sees the
    // roll appended further down.
    SendCommand(m_window.Window(), ID_OPTIONS_FOLLOW);
    ASSERT_NE(OpenAwards(), nullptr);
    StartReading(m_pLog->Path());
    // The text is searched with the space after "rolls" and with its number, so the wait ends on
    // the exact count and not on any left-out line.
    EXPECT_TRUE(WaitFor([&] { return LeftOut().find(L"has 2 rolls ") != std::wstring::npos; }));
    m_pLog->Append(OneLineRoll(100, "Nasti", 100, 50));
    EXPECT_TRUE(WaitFor([&] { return LeftOut().find(L"has 3 rolls ") != std::wstring::npos; }));
    // The count rose while the scan was still running, so it came from the follow itself and not
    // from a summary at its end.
    EXPECT_TRUE(m_window.ScanRunning());
    SendCommand(m_window.Window(), IDOK); // Cancel
    ASSERT_TRUE(WaitFor([&] { return !m_window.ScanRunning(); }));
    // Closed and opened again, the window still says it for the scan's awards.
    SendCommand(m_hAwards, IDCANCEL);
    ASSERT_NE(OpenAwards(), nullptr);
    EXPECT_NE(LeftOut().find(L"has 3 rolls "), std::wstring::npos);
}

TEST_F(AwardsWindowTest, AClickedColumnSortsItsNumbersAsNumbersAndASecondClickTurnsIt) {
    ReadNight(kNight);
    ClickColumn(kRollColumn);
    // Sorted as text 190 would come first and 88 last; as numbers 88 leads. The five rolls all
    // differ, so the order is fully determined.
    EXPECT_EQ(Column(List(), kRollColumn),
              (std::vector<std::wstring>{L"88", L"190", L"290", L"301", L"455"}));
    ClickColumn(kRollColumn);
    EXPECT_EQ(Column(List(), kRollColumn),
              (std::vector<std::wstring>{L"455", L"301", L"290", L"190", L"88"}));
    ClickColumn(1); // the item, as text without case; none first
    EXPECT_EQ(Column(List(), 1), (std::vector<std::wstring>{L"", L"Cloak of Flames", L"Ember Ring",
                                                            L"Fungi Tunic", L"Mithril Greaves"}));
    // Back in time order the greaves and the ring, both at 21:01:40, must stand as they first did,
    // so the order within one set is checked too.
    ClickColumn(0); // the time: as the sets closed
    EXPECT_EQ(Rows(List()), kNightRows);
}

// The list keeps its choice by row: the rows chosen before a sort or a new
// award must still be the same awards' after it.
TEST_F(AwardsWindowTest, TheChosenRowsStayWithTheirAwardsWhenTheRowsMove) {
    ReadNight(kNight);
    ClickColumn(kRollColumn);
    ChooseRow(RowWith(1, L"Fungi Tunic"));
    ChooseRow(RowWith(1, L"Ember Ring"));
    const auto chosenItems = [&] {
        std::vector<std::wstring> items;
        // The search starts at -1, before the first row, and goes on from each row found; it gives
        // -1 when no chosen row is left.
        for (int nRow = ListView_GetNextItem(List(), -1, LVNI_SELECTED); nRow >= 0;
             nRow = ListView_GetNextItem(List(), nRow, LVNI_SELECTED)) {
            items.push_back(Cell(List(), nRow, 1));
        }
        // The items are put in order because the walk gives them by row, and the rows are what a
        // sort moves: the test asks which awards are chosen, not where they stand.
        std::sort(items.begin(), items.end());
        return items;
    };
    const std::vector<std::wstring> chosen{L"Ember Ring", L"Fungi Tunic"};
    ASSERT_EQ(chosenItems(), chosen);
    ClickColumn(1);
    EXPECT_EQ(chosenItems(), chosen);
    // A correction that moves its row in the sorted list moves the choice too.
    ListView_SetItemState(List(), -1, 0, LVIS_SELECTED);
    // The list is sorted by item here: the cloak stands second, after the row without a name, and
    // as Velium Shard it belongs at the end. Its row number changes while the award stays the
    // same.
    CorrectItem(RowWith(1, L"Cloak of Flames"), L"Velium Shard");
    ASSERT_TRUE(WaitFor([&] { return RowWith(1, L"Velium Shard") >= 0; }));
    EXPECT_EQ(chosenItems(), (std::vector<std::wstring>{L"Velium Shard"}));
}

TEST_F(AwardsWindowTest, CopyPutsTheHeaderAndTheChosenRowsOrAllOnTheClipboard) {
    ReadNight(kNight);
    // The copy has no Declared column, unlike the list. Its times are whole stamps with the date,
    // and its statuses are short words such as "not_looted" in place of the list's sentences.
    const std::wstring kHeader = L"Time\tItem\tRange\tWinner\tRoll\tRunner-up\tLooted By\tStatus";
    ClearClipboard();
    SendCommand(m_hAwards, IDC_AWARDS_COPY);
    std::vector<std::wstring> lines = SplitLines(ClipboardText());
    // Nothing has been chosen yet, so the button copies the whole list: one line for each row and
    // one for the header.
    ASSERT_EQ(lines.size(), kNightRows.size() + 1);
    EXPECT_EQ(lines[0], kHeader);
    EXPECT_EQ(lines[1], L"Fri Mar 20 21:00:10 2026\tCloak of Flames\t0-333\tElyssa\t301\tTashen "
                        L"214\tElyssa\tlooted");
    // Ctrl+C in the list copies the chosen row only.
    ClearClipboard();
    const int nRow = RowWith(1, L"Fungi Tunic");
    ChooseRow(nRow);
    // The keyboard state belongs to a thread, so Ctrl has to be set on the window's own thread and
    // the key sent from there. 0x80 is the bit for a key held down; it is cleared afterwards so
    // that later keys are not taken for Ctrl combinations.
    m_window.RunOnUi([&](CProbeDlg&) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys);
        SendMessageW(List(), WM_KEYDOWN, 'C', 0);
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
    });
    lines = SplitLines(ClipboardText());
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], kHeader);
    // The tunic has not been looted, so its cell is empty and two tabs stand side by side: a
    // column left empty still keeps its place.
    EXPECT_EQ(
        lines[1],
        L"Fri Mar 20 21:03:30 2026\tFungi Tunic\t0-500\tTashen\t455\tNasti 402\t\tnot_looted");
    EXPECT_EQ(Note(), L"1 row copied.");
}

TEST_F(AwardsWindowTest, CopyForRaidChatGivesALineAChosenAwardOrTheNewestAward) {
    // An item's name of over 300 characters cannot fit a chat line of 250, so the three added
    // awards show how a line is cut.
    const std::string strLongName(300, 'x');
    ReadNight(kNight +
              LongNight(3, 2000, [&](int i) { return "Gem " + TwoLetters(i) + strLongName; }));
    // The last of the three added awards has i = 2, which TwoLetters turns into "Ac". The three
    // x's after it make 9 characters, the length compared below.
    const std::wstring strNewest = L"Gem Ac" + std::wstring(3, L'x');
    ClearClipboard();
    // Index -1 chooses all the rows at once, so a line is expected for each of the night's own
    // rows and for the three that were added.
    m_window.RunOnUi(
        [&](CProbeDlg&) { ListView_SetItemState(List(), -1, LVIS_SELECTED, LVIS_SELECTED); });
    SendCommand(m_hAwards, IDC_AWARDS_RAIDCHAT);
    std::vector<std::wstring> lines = SplitLines(ClipboardText());
    ASSERT_EQ(lines.size(), kNightRows.size() + 3);
    EXPECT_EQ(lines[0], L"Cloak of Flames: Elyssa 301 (0-333)");
    EXPECT_EQ(lines[1], L"Mithril Greaves: tie Quillan, Morwen 290 (0-321) - roll again");
    for (const std::wstring& line : lines) {
        EXPECT_LE(line.size(), 250U) << line;
    }
    EXPECT_EQ(lines.back().substr(0, 9), strNewest);

    // Nothing chosen, sorted by item so that the newest award is not the last
    // row: that award alone.
    m_window.RunOnUi([&](CProbeDlg&) { ListView_SetItemState(List(), -1, 0, LVIS_SELECTED); });
    ClickColumn(kItemColumn);
    // By item the last row is Mithril Greaves, since "Gem" sorts before it. This makes sure that
    // the newest award is found by its age and not by taking the bottom row.
    ASSERT_NE(Column(List(), kItemColumn).back().substr(0, 9), strNewest);
    ClearClipboard();
    SendCommand(m_hAwards, IDC_AWARDS_RAIDCHAT);
    lines = SplitLines(ClipboardText());
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].substr(0, 9), strNewest);
    // The line is cut to exactly the limit, so no room is given away: the name alone would have
    // filled more than the 250 characters.
    EXPECT_EQ(lines[0].size(), 250U);
    EXPECT_EQ(Note(), L"1 raid chat line copied.");
}

TEST_F(AwardsWindowTest, CopyForDiscordCopiesOneWholeMessageAClickForSixtyAwards) {
    ReadNight(LongNight(60, 0, [](int i) { return "Tome of the Long Night " + TwoLetters(i); }));
    ASSERT_EQ(Rows(List()).size(), 60U);
    std::vector<std::wstring> messages;
    std::wstring strNote;
    // Each click copies one message, and the note asks for another click until the last has been
    // copied. The bound of 100 ends the loop if the note should never change.
    do {
        ClearClipboard();
        SendCommand(m_hAwards, IDC_AWARDS_DISCORD);
        messages.push_back(ClipboardText());
        strNote = Note();
    } while (strNote.find(L"for the next") != std::wstring::npos && messages.size() < 100);
    // Sixty awards must need more than one message, or the split would not be tested at all.
    ASSERT_GE(messages.size(), 2U);
    EXPECT_EQ(strNote, L"Discord message " + std::to_wstring(messages.size()) + L" of " +
                           std::to_wstring(messages.size()) + L" copied.");
    std::wstring all;
    for (const std::wstring& message : messages) {
        // The limit of 2,000 characters is Discord's for one message; the marks of the code block
        // count towards it.
        EXPECT_LE(message.size(), 2000U);
        // Each a code block of its own.
        EXPECT_EQ(message.substr(0, 3), L"```");
        EXPECT_EQ(message.substr(message.size() - 3), L"```");
        all += message;
    }
    for (int i = 0; i < 60; ++i) {
        // The space after the letters means that the name must stand whole and be followed by
        // something in its row. An item cut at the end of a message would not be found.
        const std::string strItem = "Tome of the Long Night " + TwoLetters(i) + " ";
        EXPECT_NE(all.find(std::wstring(strItem.begin(), strItem.end())), std::wstring::npos)
            << strItem;
    }
    // The next click starts again with the first message.
    SendCommand(m_hAwards, IDC_AWARDS_DISCORD);
    EXPECT_EQ(ClipboardText(), messages[0]);
}

TEST_F(AwardsWindowTest, SaveAsWritesTheAwardsAsCsv) {
    ReadNight(kNight);
    const CTempFile target; // its name; the save replaces it
    // The file is removed so that the dialog has no reason to ask about replacing it, and so that
    // its presence afterwards proves the save.
    std::filesystem::remove(target.Path());
    PostCommand(m_hAwards, IDC_AWARDS_SAVE);
    const HWND hSave = WaitForOwnedDialog(m_hAwards);
    ASSERT_NE(hSave, nullptr);
    // The file name's field is an edit control in some forms of the system's dialog and a combo
    // box in others, so the second identifier is tried when the first finds nothing.
    HWND hName = GetDlgItem(hSave, edt1);
    WriteText(hName != nullptr ? hName : GetDlgItem(hSave, cmb13), target.Path().wstring());
    // Posted with the button's handle and click code, as the dialog's own button would send it, so
    // the dialog takes it for a press of Save.
    PostMessageW(hSave, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hSave, IDOK)));
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(hSave); }));
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(target.Path()); }));
    const std::string strFile = FileBytes(target.Path());
    // The three bytes are the UTF-8 byte order mark. The header row starts right after them, which
    // is why 3 is both skipped and taken off the length below.
    EXPECT_EQ(strFile.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(strFile.substr(3, strFile.find("\r\n") - 3),
              "id,set,item,named_by,low,high,winners,roll,runner_up,runner_up_roll,status,"
              "looted_by,looted_for,confirmed,night,wins_tonight,copy,copies,lowest_wins,"
              "settled_by,tier,declared,flags,not_counted");
    // The tie's two winners contain a comma and so stand in quotes as one field. The runner-up and
    // looter fields are empty, and a tie counts no win for the night, hence the 0.
    EXPECT_NE(strFile.find("\r\n2,[Fri Mar 20 21:01:40 2026],Mithril Greaves,call,0,321,\"Quillan, "
                           "Morwen\",290,,,tie,,,true,1,0,1,1,false,,,,,\r\n"),
              std::string::npos)
        << strFile;
    std::size_t nRows = 0;
    // Counts the line breaks, stepping 2 past each one found. The last row ends in a break too, so
    // the count is the rows and the header.
    for (std::size_t at = strFile.find("\r\n"); at != std::string::npos;
         at = strFile.find("\r\n", at + 2)) {
        ++nRows;
    }
    EXPECT_EQ(nRows, kNightRows.size() + 1);
}

TEST_F(AwardsWindowTest, ACorrectedItemIsCheckedAgainstTheHandOuts) {
    ReadNight(kNight);
    CorrectItem(RowWith(kStatusColumn, L"No item named"), L"Rusty Dagger");
    ASSERT_TRUE(WaitFor([&] { return RowWith(1, L"Rusty Dagger") >= 0; }));
    const CRow row = Rows(List())[static_cast<std::size_t>(RowWith(1, L"Rusty Dagger"))];
    // Nasti won the unnamed set with 88 against 61, and the log's last line has Morwen looting a
    // Rusty Dagger. Once the item has that name the hand-out fits it, and the looter is not the
    // winner.
    EXPECT_EQ(row[6], L"Morwen");
    EXPECT_EQ(row[kStatusColumn], L"Looted by another");
    // The next scan of the log names the item as the user did, and checks it
    // against the hand-outs again.
    ReadTheLog(m_pLog->Path());
    EXPECT_TRUE(WaitFor([&] {
        return Rows(List()).size() == kNightRows.size() && RowWith(1, L"Rusty Dagger") >= 0 &&
               RowWith(kStatusColumn, L"No item named") < 0;
    }));
    // The whole row is compared with the one from before the second read, so the correction must
    // give the same looter and status again and not just the name.
    EXPECT_EQ(Rows(List())[static_cast<std::size_t>(RowWith(1, L"Rusty Dagger"))], row);
}

TEST_F(AwardsWindowTest, AFollowShowsAnAwardAsItsSetClosesAndAsItsItemIsHandedOut) {
    const std::string strCall = TimedLine(0, "You tell your raid, 'Cloak of Flames 333'") +
                                TimedRoll(10, "Elyssa", 333, 301);
    // The log ends in an open set: a call and one roll, and no who to close it. The window has the
    // scan's awards but none to show, which its note says.
    m_pLog = std::make_unique<CTempFile>(strCall);
    SendCommand(m_window.Window(), ID_OPTIONS_FOLLOW);
    ASSERT_NE(OpenAwards(), nullptr);
    StartReading(m_pLog->Path());
    ASSERT_TRUE(WaitFor([&] { return Note() == L"No roll set has closed yet."; }));
    std::this_thread::yield();
    const auto Within250ms = [](const std::function<bool()>& shown) {
        const auto start = std::chrono::steady_clock::now();
        // The wait may last 2 seconds although 250 ms is the limit, so a slow result is still
        // timed and printed before it fails.
        const bool bShown = WaitFor(shown, 2s);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        std::printf("shown after %lld ms\n", static_cast<long long>(took.count()));
        return bShown && took <= 250ms;
    };
    // The second roll joins the open set and the who closes it, so exactly one row must appear.
    m_pLog->Append(TimedRoll(12, "Tashen", 333, 214) + TimedWho(60));
    EXPECT_TRUE(Within250ms([&] { return Rows(List()).size() == 1; }));
    const std::wstring strTitle =
        L"Awards - " + m_pLog->Path().filename().wstring() + L" - Fri Mar 20 2026";
    EXPECT_EQ(ReadText(m_hAwards), strTitle + L" (following)");
    // The item is handed out after its set has closed, so this changes the status of a row already
    // shown and adds none.
    m_pLog->Append(TimedLine(90, "--Elyssa has looted a Cloak of Flames.--"));
    EXPECT_TRUE(Within250ms([&] { return Cell(List(), 0, kStatusColumn) == L"Looted"; }));
    // A correction while following reaches the scan at its next look.
    CorrectItem(0, L"Mithril Greaves");
    // No hand-out in the log names the greaves, so under that name the award is open again. The
    // status shows that the scan checked the new name and not just that the cell's text changed.
    EXPECT_TRUE(WaitFor([&] { return Cell(List(), 0, kStatusColumn) == L"Not looted yet"; }));
    SendCommand(m_window.Window(), IDOK); // Cancel
    EXPECT_TRUE(WaitFor([&] { return !m_window.ScanRunning(); }));
    EXPECT_TRUE(WaitFor([&] { return ReadText(m_hAwards) == strTitle; }));
    // Ended, the follow has handed its awards to the window, which corrects
    // them itself.
    CorrectItem(0, L"Cloak of Flames");
    // With its first name back, the award fits the loot line at 90 s once more, this time without
    // a running scan to do the check.
    EXPECT_TRUE(WaitFor([&] { return Cell(List(), 0, kStatusColumn) == L"Looted"; }));
}

// A follow keeps its night as the awards come, not only as it ends: the
// next start shows the night with its last award when the program ended
// while following, with the Awards window open or closed.
TEST_F(AwardsWindowTest, AFollowKeepsItsNightAsAwardsComeAndAsTheProgramEnds) {
    for (const bool bAwardsOpenAtTheEnd : {true, false}) {
        SCOPED_TRACE(bAwardsOpenAtTheEnd ? "open" : "closed");
        // The follow command toggles the option. Without this the first turn's saved setting would
        // be on at the start of the second, and the command would switch it off.
        ForgetSavedSettings(); // Follow off, as at a first run
        CDialogHarness window(std::make_unique<CProbeDlg>(), false);
        m_pLog =
            std::make_unique<CTempFile>(TimedLine(0, "You tell your raid, 'Cloak of Flames 333'") +
                                        TimedRoll(10, "Elyssa", 333, 301));
        // It lies beside the log's corrections and is named after the log in the same way, so it
        // must not be sought under the log's own folder.
        const std::filesystem::path night =
            AppDataFolder() / (m_pLog->Path().filename().wstring() + L".night.jsonl");
        SendCommand(window.Window(), ID_OPTIONS_FOLLOW);
        SendCommand(window.Window(), ID_VIEW_AWARDS);
        m_hAwards = WaitForAwardsWindow();
        ASSERT_NE(m_hAwards, nullptr);
        WriteText(window.Control(IDC_LOGPATH), m_pLog->Path().wstring());
        SendCommand(window.Window(), IDOK);
        ASSERT_TRUE(WaitFor([&] { return Note() == L"No roll set has closed yet."; }));
        m_pLog->Append(TimedRoll(12, "Tashen", 333, 214) + TimedWho(60));
        ASSERT_TRUE(WaitFor([&] { return Rows(List()).size() == 1; }));
        // Kept while following: a crash from here on loses no award.
        EXPECT_TRUE(
            WaitFor([&] { return FileBytes(night).find("Cloak of Flames") != std::string::npos; }));
        if (!bAwardsOpenAtTheEnd) {
            SendCommand(m_hAwards, IDCANCEL);
            ASSERT_TRUE(WaitFor([&] { return !IsWindow(m_hAwards); }));
        }
        // Soon after: kept as the program ends, if not before.
        m_pLog->Append(TimedLine(100, "You tell your raid, 'Fungi Tunic 333'") +
                       TimedRoll(110, "Nasti", 333, 88) + TimedWho(160));
        // In the turn with the Awards window closed there is no list to look at, so the main
        // window's list of rolls tells that the scan has read the added lines.
        ASSERT_TRUE(WaitFor([&] {
            return ReadText(window.Control(IDC_RANDOM)).find(L"Nasti") != std::wstring::npos;
        }));
        window.WaitForPostedMessages();
        ASSERT_TRUE(window.ScanRunning()); // still following
        // The window is closed with the follow still going, which is the case under test: the
        // second award may not have been kept before this.
        window.Close();

        CSettingsStore().StoreLogPath(m_pLog->Path().wstring()); // as Browse keeps it
        CDialogHarness restarted(std::make_unique<CProbeDlg>(), false);
        SendCommand(restarted.Window(), ID_VIEW_AWARDS);
        m_hAwards = WaitForAwardsWindow();
        ASSERT_NE(m_hAwards, nullptr);
        // The log is not read again after the restart, so both awards can only come from what was
        // kept: the first from during the follow, the second at the latest from the closing.
        EXPECT_EQ(Column(List(), kItemColumn),
                  (std::vector<std::wstring>{L"Cloak of Flames", L"Fungi Tunic"}));
        restarted.Close();
    }
}

// The box is modal to the Awards window alone: a Read in the main window may
// begin another scan meanwhile, whose awards the old correction must not touch.
TEST_F(AwardsWindowTest, ACorrectionMadeForAnEarlierScanIsDropped) {
    ReadNight(kNight);
    const HWND hBox = OpenCorrectItem(RowWith(kStatusColumn, L"No item named"));
    ASSERT_NE(hBox, nullptr);
    // The box from the first scan stays open while the same log is read again. Its award looks the
    // same in both scans, so dropping the correction has to rest on which scan it was made for and
    // not on the row's contents.
    ReadTheLog(m_pLog->Path());
    ASSERT_EQ(Rows(List()), kNightRows);
    EnterItem(hBox, L"Rusty Dagger");
    // Gives a correction that was wrongly accepted the time to reach the list, so the unchanged
    // rows below mean that it was dropped and not that it was late.
    m_window.WaitForPostedMessages();
    EXPECT_EQ(Rows(List()), kNightRows);
    // A correction made for this scan still reaches it.
    CorrectItem(RowWith(kStatusColumn, L"No item named"), L"Rusty Dagger");
    EXPECT_TRUE(WaitFor([&] { return RowWith(1, L"Rusty Dagger") >= 0; }));
}

// The list's ask for a row's info tip, as it asks when the pointer rests on
// the row: the tip's text, or what the list put there before when the window
// leaves it.
std::wstring InfoTip(HWND hAwards, HWND hList, int nRow) {
    // The buffer starts with a text of its own, so a window that has nothing to say about a row
    // can be told from one that writes an empty tip.
    wchar_t text[INFOTIPSIZE] = L"(the list's own)";
    NMLVGETINFOTIPW tip{};
    tip.hdr = {hList, IDC_AWARDS_LIST, static_cast<UINT>(LVN_GETINFOTIPW)};
    tip.pszText = text;
    tip.cchTextMax = static_cast<int>(std::size(text));
    tip.iItem = nRow;
    SendMessageW(hAwards, WM_NOTIFY, IDC_AWARDS_LIST, reinterpret_cast<LPARAM>(&tip));
    return text;
}

TEST_F(AwardsWindowTest, ARowsTipSaysItsRulesAndRollsNotCountedAndTheItemItsTier) {
    ReadNight(TimedLine(0, "Vonda tells the raid,  'Cloak of Flames - mains /ran 1000, alts /ran "
                           "500'") +
              TimedRoll(10, "Tashen", 500, 480) + TimedRoll(12, "Morwen", 1000, 120) +
              TimedRoll(14, "Nasti", 3333, 3000) + TimedWho(60) + TimedRoll(100, "Nasti", 100, 88) +
              TimedWho(160));
    // The call gives mains the range 0-1000 and alts 0-500. Morwen's 120 wins as a main's roll
    // although Tashen's 480 is higher, because the mains' tier goes first; Nasti's 0-3333 fits
    // neither range. The second set was not called, so its row has no name.
    ASSERT_EQ(Column(List(), kItemColumn),
              (std::vector<std::wstring>{L"Cloak of Flames (tier mains)", L""}));
    EXPECT_EQ(InfoTip(m_hAwards, List(), 0),
              L"tier mains (of mains, alts)\r\nnot counted: Tashen 480 (0-500, lower tier), Nasti "
              L"3000 (0-3333, wrong range)");
    // The second award has no tier and no roll left out, so the window leaves the list's own text
    // in place.
    EXPECT_EQ(InfoTip(m_hAwards, List(), 1), L"(the list's own)");
}

// Torvahk wins the cloak and his bank takes it.
const std::string kBankLootsTheCloak =
    TimedLine(0, "Vonda tells the raid,  'Cloak of Flames 333'") +
    TimedRoll(10, "Torvahk", 333, 301) + TimedRoll(12, "Tashen", 333, 214) + TimedWho(60) +
    TimedLine(90, "--Torbank has looted a Cloak of Flames.--");

TEST_F(AwardsWindowTest, TheCharactersListIsKeptAndTheNextReadGivesABanksLootToItsPlayer) {
    ReadNight(kBankLootsTheCloak);
    // Without a list of characters Torbank is a stranger to Torvahk, who won with 301, so the same
    // loot line first counts against him.
    ASSERT_EQ(Column(List(), kStatusColumn), std::vector<std::wstring>{L"Looted by another"});
    PostCommand(m_hAwards, IDC_AWARDS_CHARACTERS);
    HWND hBox = WaitForOwnedDialog(m_hAwards);
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(ReadText(GetDlgItem(hBox, IDC_CHARACTERS_LIST)), L"");
    const std::wstring strList = L"Torvahk: Torbank\r\nMorwen: Morwenalt";
    WriteText(GetDlgItem(hBox, IDC_CHARACTERS_LIST), strList);
    PostMessageW(hBox, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
    // The list is stored as it was typed, both lines and the break between them, and not put into
    // another form.
    EXPECT_EQ(CSettingsStore().LoadCharactersList(), strList);
    EXPECT_EQ(Note(), L"Characters kept: the next Read Log File applies them.");
    ReadTheLog(m_pLog->Path());
    // The status turns to Looted while the Looted By cell still names Torbank: the list says whose
    // character it is and does not rename the looter.
    EXPECT_EQ(Column(List(), kStatusColumn), std::vector<std::wstring>{L"Looted"});
    EXPECT_EQ(Column(List(), kLootedByColumn), std::vector<std::wstring>{L"Torbank"});
    // Opened again, the box holds the list as it was kept.
    PostCommand(m_hAwards, IDC_AWARDS_CHARACTERS);
    hBox = WaitForOwnedDialog(m_hAwards);
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(ReadText(GetDlgItem(hBox, IDC_CHARACTERS_LIST)), strList);
    PostMessageW(hBox, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
}

TEST_F(AwardsWindowTest, ACharactersListWithALineThatDoesNotReadIsRefusedNamingTheLine) {
    ASSERT_NE(OpenAwards(), nullptr);
    PostCommand(m_hAwards, IDC_AWARDS_CHARACTERS);
    const HWND hBox = WaitForOwnedDialog(m_hAwards);
    ASSERT_NE(hBox, nullptr);
    const struct {
        const wchar_t* m_pszList;
        const wchar_t* m_pszError;
    } cases[] = {
        {L"Torvahk: Torbank\r\nMorwen Morwenalt",
         L"line 2: write a player, a colon and his other characters: Main: Alt1, Alt2"},
        {L"# the banks\r\n\r\nTorvahk: Tor bank",
         L"line 3: \"Tor bank\" is no character's name (one word of letters)"},
    };
    for (const auto& c : cases) {
        WriteText(GetDlgItem(hBox, IDC_CHARACTERS_LIST), c.m_pszList);
        // Sent and not posted: the box stays open on a list it refuses, so the call comes back
        // with the error already shown and no wait is needed.
        SendMessageW(hBox, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(IsWindow(hBox)) << c.m_pszList;
        EXPECT_EQ(ReadText(GetDlgItem(hBox, IDC_CHARACTERS_ERROR)), c.m_pszError);
    }
    PostMessageW(hBox, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
    // After two refusals and a Cancel nothing may have been stored, not even the lines that read
    // well.
    EXPECT_EQ(CSettingsStore().LoadCharactersList(), L"");
}

// The night of kNight as the raid leader puts it right: the set no call
// named was a misfire, Nasti took the tunic, and the tie is not to be rolled
// again but waits for its item to be handed out.
const std::vector<CRow> kCorrectedNightRows = {
    kNightRows[0],
    {L"21:01:40", L"Mithril Greaves", L"0-321", L"Quillan, Morwen", L"290", L"", L"", L"",
     L"Not looted yet"},
    kNightRows[2],
    {L"21:03:30", L"Fungi Tunic", L"0-500", L"Tashen", L"455", L"Nasti 402", L"Nasti", L"",
     L"Looted by another"},
};

TEST_F(AwardsWindowTest, RemoveSetLooterAndSetStatusHoldForTheNextReadAndTheNextStart) {
    ReadNight(kNight);
    // Starts without records for this log, so the count of them further down is that of this
    // test's own corrections.
    std::filesystem::remove(KeptFile());
    ChooseOnlyRow(RowWith(kStatusColumn, L"No item named"));
    PressKey(VK_DELETE);
    EXPECT_EQ(Note(), L"1 award removed.");
    // Tashen won the tunic with 455, so naming Nasti as its looter should turn the status to
    // Looted by another without a line in the log saying so.
    SetLooter(RowWith(kItemColumn, L"Fungi Tunic"), L"Nasti");
    ChooseOnlyRow(RowWith(kStatusColumn, L"Tie: roll again"));
    SendCommand(m_hAwards, ID_AWARD_STATUS_NOTLOOTED);
    // Checked at once and without a wait, since each of the three steps has been carried out by
    // the time its helper or command returns.
    EXPECT_EQ(Rows(List()), kCorrectedNightRows);

    // Read again, the same awards take the same corrections.
    ReadTheLog(m_pLog->Path());
    EXPECT_TRUE(WaitFor([&] { return Rows(List()) == kCorrectedNightRows; }));
    std::ifstream kept(KeptFile(), std::ios::binary);
    std::size_t nRecords = 0;
    // The file holds one JSON record to a line. Finding the text at position 0 means that the line
    // starts with it, so a record of another kind would fail here.
    for (std::string line; std::getline(kept, line);) {
        EXPECT_EQ(line.rfind(R"({"type":"correction",)", 0), 0u) << line;
        ++nRecords;
    }
    // The removal, the looter and the status make one record each, and reading the log again must
    // not have added to them.
    EXPECT_EQ(nRecords, 3u);

    // And after the program has ended and started again: the last night as
    // it was before the log is read, and as it is after.
    m_window.Close();
    CSettingsStore().StoreLogPath(m_pLog->Path().wstring()); // as Browse keeps it
    CDialogHarness restarted(std::make_unique<CProbeDlg>(), false);
    SendCommand(restarted.Window(), ID_VIEW_AWARDS);
    m_hAwards = WaitForAwardsWindow();
    ASSERT_NE(m_hAwards, nullptr);
    // The log has not been read since the restart, so these rows come from the kept night with the
    // corrections applied to it.
    EXPECT_EQ(Rows(List()), kCorrectedNightRows);
    EXPECT_EQ(ReadText(m_hAwards),
              L"Awards - " + m_pLog->Path().filename().wstring() + L" - Fri Mar 20 2026");
    SendCommand(m_hAwards, IDCANCEL);
    WriteText(restarted.Control(IDC_LOGPATH), m_pLog->Path().wstring());
    SendCommand(restarted.Window(), IDOK);
    ASSERT_TRUE(WaitFor([&] { return !restarted.ScanRunning(); }));
    restarted.WaitForPostedMessages();
    SendCommand(restarted.Window(), ID_VIEW_AWARDS);
    m_hAwards = WaitForAwardsWindow();
    ASSERT_NE(m_hAwards, nullptr);
    // After a fresh read the awards come from the log again, where none of the corrections stand,
    // and must end up the same as the kept ones.
    EXPECT_TRUE(WaitFor([&] { return Rows(List()) == kCorrectedNightRows; }));
}

// The rows' menu, opened from the keyboard at the focused row.
TEST_F(AwardsWindowTest, TheRowsMenuOffersEachCorrection) {
    ReadNight(kNight);
    std::filesystem::remove(KeptFile());
    ChooseOnlyRow(RowWith(kStatusColumn, L"No item named"));
    // The -1 in place of a position is how Windows says that the menu was asked for from the
    // keyboard. The message is posted because an open menu runs a loop of its own, and a send
    // would not return until it closed.
    PostMessageW(m_hAwards, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(List()), -1);
    HWND hMenuWindow = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        // "#32768" is the window class that Windows gives its menus. The menu window may exist
        // before it is shown, so the wait asks for both.
        hMenuWindow = FindWindowW(L"#32768", nullptr);
        return hMenuWindow != nullptr && IsWindowVisible(hMenuWindow);
    }));
    // Gets the menu from the window on the screen, so the test reads what the user is offered and
    // not a resource that may have been changed before it was shown.
    const auto hMenu = reinterpret_cast<HMENU>(SendMessageW(hMenuWindow, MN_GETHMENU, 0, 0));
    std::vector<std::wstring> items;
    for (int i = 0; i < GetMenuItemCount(hMenu); ++i) {
        wchar_t text[64] = {};
        GetMenuStringW(hMenu, static_cast<UINT>(i), text, static_cast<int>(std::size(text)),
                       MF_BYPOSITION);
        items.emplace_back(text);
    }
    // The empty text is the separator, which has no string of its own. It counts as a position all
    // the same.
    EXPECT_EQ(items,
              (std::vector<std::wstring>{L"Correct &Item...\tF2", L"Set &Looter...\tCtrl+L",
                                         L"Set &Status", L"", L"&Remove (not an award)\tDel"}));
    // Positions start at 0, so 2 is Set Status, whose five entries form a menu of their own.
    const HMENU hStatus = GetSubMenu(hMenu, 2);
    EXPECT_EQ(GetMenuItemCount(hStatus), 5);
    EXPECT_EQ(GetMenuItemID(hStatus, 2), static_cast<UINT>(ID_AWARD_STATUS_NOTLOOTED));
    // R chooses Remove, as a click would.
    PostMessageW(hMenuWindow, WM_CHAR, L'r', 0);
    EXPECT_TRUE(WaitFor([&] { return Rows(List()).size() == kNightRows.size() - 1; }));
    EXPECT_EQ(RowWith(kStatusColumn, L"No item named"), -1);
}

TEST_F(AwardsWindowTest, ADamagedKeptFileIsToldOnceAndSetAsideWhole) {
    m_pLog = std::make_unique<CTempFile>(kNight);
    // A record cut off in the middle, as a write that did not finish would leave it: it begins
    // like a correction but is no whole JSON value.
    const std::string strDamaged = "{\"type\":\"correction\",\"set\":\"[Fri Mar 2";
    std::ofstream(KeptFile(), std::ios::binary) << strDamaged;
    ASSERT_NE(OpenAwards(), nullptr);
    ReadTheLog(m_pLog->Path());
    EXPECT_EQ(Rows(List()), kNightRows);
    const std::wstring strNote = Note();
    const std::wstring strTold = L"What was kept for this log could not be read: set aside as ";
    ASSERT_EQ(strNote.substr(0, strTold.size()), strTold) << strNote;
    // What follows the fixed words is the new file's name and a full stop; the 1 taken off drops
    // the stop.
    const std::wstring strAside =
        strNote.substr(strTold.size(), strNote.size() - strTold.size() - 1);
    EXPECT_EQ(strAside.rfind(KeptFile().filename().wstring() + L".damaged-", 0), 0u) << strAside;
    // The damaged text must be in the file set aside byte for byte, so nothing the user might
    // still want is lost.
    EXPECT_EQ(FileBytes(KeptFile().parent_path() / strAside), strDamaged);
    EXPECT_FALSE(std::filesystem::exists(KeptFile()));

    // Corrections are kept anew; the damage is not told again.
    ChooseOnlyRow(RowWith(kStatusColumn, L"No item named"));
    SendCommand(m_hAwards, ID_AWARD_REMOVE);
    ReadTheLog(m_pLog->Path());
    EXPECT_TRUE(WaitFor([&] { return Rows(List()).size() == kNightRows.size() - 1; }));
    EXPECT_EQ(Note(), L"");
    EXPECT_TRUE(std::filesystem::exists(KeptFile()));
}

constexpr int kAwardTimeCell = 0;
// The index right after the columns that Rows() covers, so the wins are checked through Column()
// and not in the expected rows.
constexpr int kWinsTonightColumn = 9;

// Two nights: the first past midnight, the second after a gap of four hours.
const std::string kTwoNights =
    TimedLine(0, "You tell your raid, 'Cloak of Flames 333'") + TimedRoll(10, "Elyssa", 333, 301) +
    TimedRoll(12, "Tashen", 333, 214) + TimedWho(60) +
    TimedLine(11400, "You tell your raid, 'Ember Ring 250'") +
    TimedRoll(11405, "Elyssa", 250, 190) + TimedRoll(11406, "Tashen", 250, 77) + TimedWho(11460) +
    TimedLine(29400, "You tell your raid, 'Fungi Tunic 500'") +
    TimedRoll(29405, "Nasti", 500, 402) + TimedRoll(29406, "Elyssa", 500, 99) + TimedWho(29460);

TEST_F(AwardsWindowTest, TheLastNightShowsWithItsDateInTheTitleAndTheFirstOnChoice) {
    ReadNight(kTwoNights);
    const std::wstring strLog = m_pLog->Path().filename().wstring();
    HWND hNights = GetDlgItem(m_hAwards, IDC_AWARDS_NIGHT);
    ASSERT_EQ(SendMessageW(hNights, CB_GETCOUNT, 0, 0), 2);
    // The nights are listed oldest first and the newest is chosen at the start, so index 1 of the
    // two is the night shown.
    EXPECT_EQ(SendMessageW(hNights, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(ReadText(m_hAwards), L"Awards - " + strLog + L" - Sat Mar 21 2026");
    // The rolls of the second night began 29,405 s after 21:00:00 on the Friday. That is 8 h 10
    // min 5 s, which gives 05:10:05 on the Saturday.
    EXPECT_EQ(Column(List(), kAwardTimeCell), (std::vector<std::wstring>{L"05:10:05"}));
    EXPECT_EQ(Column(List(), kItemColumn), (std::vector<std::wstring>{L"Fungi Tunic"}));

    SendMessageW(hNights, CB_SETCURSEL, 0, 0);
    // Setting a combo box's choice by message does not tell its parent, so the notice that a
    // user's choice would bring is sent by hand.
    SendMessageW(m_hAwards, WM_COMMAND, MAKEWPARAM(IDC_AWARDS_NIGHT, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(hNights));
    EXPECT_EQ(ReadText(m_hAwards), L"Awards - " + strLog + L" - Fri Mar 20 2026");
    // Past midnight the cell says the day too.
    EXPECT_EQ(Column(List(), kAwardTimeCell),
              (std::vector<std::wstring>{L"21:00:10", L"Sat Mar 21 00:10:05"}));
    EXPECT_EQ(Column(List(), kWinsTonightColumn), (std::vector<std::wstring>{L"1", L"2"}))
        << "Elyssa's second award of the night";
}

TEST_F(AwardsWindowTest, NotLootedYetOnlyAndWinsTonight) {
    ReadNight(kNight);
    // Elyssa won the cloak and then the ring, so the ring's row says 2. The tie has no single
    // winner and its cell is empty.
    EXPECT_EQ(Column(List(), kWinsTonightColumn),
              (std::vector<std::wstring>{L"1", L"", L"2", L"1", L"1"}));
    CheckDlgButton(m_hAwards, IDC_AWARDS_NOTLOOTED, BST_CHECKED);
    // CheckDlgButton changes the mark without telling the window, so the command of a click
    // follows. The handler can then read the new state from the box.
    SendCommand(m_hAwards, IDC_AWARDS_NOTLOOTED);
    // A tie waits for a new roll and the unnamed set has no item to hand out, so neither counts as
    // not looted yet; the tunic alone is left.
    EXPECT_EQ(Column(List(), kItemColumn), (std::vector<std::wstring>{L"Fungi Tunic"}));
    CheckDlgButton(m_hAwards, IDC_AWARDS_NOTLOOTED, BST_UNCHECKED);
    SendCommand(m_hAwards, IDC_AWARDS_NOTLOOTED);
    EXPECT_EQ(Rows(List()), kNightRows);
}

TEST_F(AwardsWindowTest, TheSortedColumnShowsItsArrow) {
    ReadNight(kNight);
    HWND hHeader = reinterpret_cast<HWND>(SendMessageW(List(), LVM_GETHEADER, 0, 0));
    // Draws the header as one character for each of the ten columns: '^' for ascending, 'v' for
    // descending and '.' for none. An arrow left behind on another column shows in the same
    // comparison.
    const auto Arrows = [&] {
        std::wstring arrows;
        for (int i = 0; i <= kWinsTonightColumn; ++i) {
            HDITEMW item{};
            item.mask = HDI_FORMAT;
            SendMessageW(hHeader, HDM_GETITEMW, static_cast<WPARAM>(i),
                         reinterpret_cast<LPARAM>(&item));
            arrows += (item.fmt & HDF_SORTUP) != 0     ? L'^'
                      : (item.fmt & HDF_SORTDOWN) != 0 ? L'v'
                                                       : L'.';
        }
        return arrows;
    };
    // Before the first click the rows stand in the order of the night and no column claims to have
    // sorted them.
    EXPECT_EQ(Arrows(), L"..........");
    ClickColumn(kRollColumn);
    EXPECT_EQ(Arrows(), L"....^.....");
    ClickColumn(kRollColumn);
    EXPECT_EQ(Arrows(), L"....v.....");
    // A newly clicked column starts ascending although the roll column was last sorted descending:
    // the direction is not carried over.
    ClickColumn(kItemColumn);
    EXPECT_EQ(Arrows(), L".^........");
}

TEST_F(AwardsWindowTest, TheNewestAwardIsInViewWhileTheListIsAtItsEnd) {
    ReadNight(LongNight(80, 0, [](int i) { return "Item " + TwoLetters(i); }));
    const auto LastInView = [&] {
        const auto nTop = SendMessageW(List(), LVM_GETTOPINDEX, 0, 0);
        const auto nPage = SendMessageW(List(), LVM_GETCOUNTPERPAGE, 0, 0);
        // The first row in view plus the rows that fit on a page gives the row just past the view.
        // For 80 rows it must be 80 or more for the last one to be seen.
        return nTop + nPage >= 80;
    };
    ASSERT_EQ(SendMessageW(List(), LVM_GETITEMCOUNT, 0, 0), 80);
    EXPECT_TRUE(LastInView());
    // Makes sure that the list has scrolled: in a window tall enough for all 80 rows the check
    // above would hold without it.
    EXPECT_GT(SendMessageW(List(), LVM_GETTOPINDEX, 0, 0), 0);
}

// The window is wider than the main one: centred over it at the screen's
// edge, it would open partly off the screen.
TEST_F(AwardsWindowTest, OpenedOverTheMainWindowAtTheScreensEdgeItIsWhollyOnTheWorkArea) {
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    // Puts the main window into the corner of the work area. Centred over it, the wider Awards
    // window would reach past the left edge.
    SetWindowPos(m_window.Window(), nullptr, work.left, work.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT main{};
    GetWindowRect(m_window.Window(), &main);
    ASSERT_NE(OpenAwards(), nullptr);
    RECT awards{};
    GetWindowRect(m_hAwards, &awards);
    // The case exists only if the Awards window is the wider of the two, so this is asserted
    // before the places are compared.
    ASSERT_GT(awards.right - awards.left, main.right - main.left);
    // Moved just as far as needed, the window ends up flush with the left edge and not anywhere
    // else on the screen.
    EXPECT_EQ(awards.left, work.left);
    EXPECT_GE(awards.top, work.top);
    EXPECT_LE(awards.right, work.right);
    EXPECT_LE(awards.bottom, work.bottom);
}

// At its kept size, beside the main window where the work area has room for
// it (the screen here is too narrow for either side), else where it was.
TEST_F(AwardsWindowTest, OpensBesideTheMainWindowWhereTheScreenHasRoomElseWhereItWas) {
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    RECT main{};
    GetWindowRect(m_window.Window(), &main);
    const LONG nMainWidth = main.right - main.left;
    const LONG nMainHeight = main.bottom - main.top;
    const LONG nWidth = 800; // above its smallest
    // Makes sure that the window does not fit beside the main one, whose left edge is at the work
    // area's, so the cases test above, below and staying put.
    ASSERT_GT(nWidth, work.right - work.left - nMainWidth) << "room at a side";
    // Half of the height that is left over once the main window has its own: at this top the room
    // above and below it is the same, give or take a pixel.
    const LONG nMiddle = work.top + (work.bottom - work.top - nMainHeight) / 2;
    enum class EWhere { Below, Above, WhereItWas };
    struct SCase {
        const char* pszName;
        LONG nMainTop;
        LONG nHeight;
        EWhere where;
    };
    // The third height is 20 pixels more than the room above the main window, and the room below
    // is about equal, so neither place can take it.
    const SCase cases[] = {
        {"the main window at the top", work.top, 300, EWhere::Below},
        {"at the bottom", work.bottom - nMainHeight, 300, EWhere::Above},
        {"in the middle, too tall for above or below", nMiddle, nMiddle - work.top + 20,
         EWhere::WhereItWas},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetWindowPos(m_window.Window(), nullptr, work.left, c.nMainTop, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        GetWindowRect(m_window.Window(), &main);
        const RECT kept{work.left + 10, work.top + 10, work.left + 10 + nWidth,
                        work.top + 10 + c.nHeight};
        // Stored anew in each turn, because closing the window at the end of the turn before
        // stored the place it had then.
        CSettingsStore().StorePlacement(SWindowPlacement{kept, false}, kAwardsPlacementName);
        ASSERT_NE(OpenAwards(), nullptr);
        RECT expected = kept;
        if (c.where == EWhere::Below) {
            // Below or above, the window lines up with the main one's left edge and touches it,
            // and it keeps its stored size.
            expected = {main.left, main.bottom, main.left + nWidth, main.bottom + c.nHeight};
        } else if (c.where == EWhere::Above) {
            expected = {main.left, main.top - c.nHeight, main.left + nWidth, main.top};
        }
        RECT awards{};
        GetWindowRect(m_hAwards, &awards);
        EXPECT_EQ(
            std::vector<LONG>({awards.left, awards.top, awards.right, awards.bottom}),
            std::vector<LONG>({expected.left, expected.top, expected.right, expected.bottom}));
        SendCommand(m_hAwards, IDCANCEL);
    }
}

// No window owns it: minimising the main window leaves it on the screen,
// and closing the main window closes it.
TEST_F(AwardsWindowTest, MinimisingTheMainWindowLeavesItAndClosingItClosesIt) {
    ASSERT_NE(OpenAwards(), nullptr);
    // Windows hides owned windows together with a minimised owner, so having no owner is what
    // keeps this one on the screen.
    EXPECT_EQ(GetWindow(m_hAwards, GW_OWNER), nullptr);
    ShowWindow(m_window.Window(), SW_MINIMIZE);
    m_window.WaitForPostedMessages();
    EXPECT_TRUE(IsWindowVisible(m_hAwards));
    EXPECT_FALSE(IsIconic(m_hAwards));
    ShowWindow(m_window.Window(), SW_RESTORE);
    m_window.Close();
    // Without an owner the system does not close it along with the main window, so the main window
    // has to see to it.
    EXPECT_FALSE(IsWindow(m_hAwards));
}

// It shrinks below its first size as far as its controls allow.
TEST_F(AwardsWindowTest, ShrinksAsFarAsItsControlsAllow) {
    ASSERT_NE(OpenAwards(), nullptr);
    RECT first{};
    GetWindowRect(m_hAwards, &first);
    std::vector<std::string> faultsBefore;
    m_window.RunOnUi([&](CProbeDlg&) { faultsBefore = LayoutFaults(m_hAwards); });
    // Asks for far less than the window can shrink to; the size it then has is its own lower
    // limit.
    SetWindowPos(m_hAwards, nullptr, 0, 0, 100, 60, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT shrunk{};
    GetWindowRect(m_hAwards, &shrunk);
    EXPECT_LT(shrunk.right - shrunk.left, first.right - first.left);
    EXPECT_LT(shrunk.bottom - shrunk.top, first.bottom - first.top);
    std::vector<std::string> faults;
    m_window.RunOnUi([&](CProbeDlg&) { faults = LayoutFaults(m_hAwards); });
    // Compared with the faults at the first size and not with an empty list, so the test is about
    // what the shrinking adds.
    EXPECT_EQ(faults, faultsBefore);
}

TEST_F(AwardsWindowTest, ThePlacementIsKeptFromOneOpeningToTheNext) {
    ASSERT_NE(OpenAwards(), nullptr);
    const RECT placed{40, 50, 940, 650};
    SetWindowPos(m_hAwards, nullptr, placed.left, placed.top, placed.right - placed.left,
                 placed.bottom - placed.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SendCommand(m_hAwards, IDCANCEL);
    ASSERT_FALSE(IsWindow(m_hAwards));
    const std::optional<SWindowPlacement> stored =
        CSettingsStore().LoadPlacement(kAwardsPlacementName);
    ASSERT_TRUE(stored.has_value());
    // The rectangle put in place ran from 40 to 940 across and from 50 to 650 down, so 900 by 600
    // must have been stored.
    EXPECT_EQ(stored->m_normal.right - stored->m_normal.left, 900);
    EXPECT_EQ(stored->m_normal.bottom - stored->m_normal.top, 600);
    EXPECT_FALSE(stored->m_bMaximised);
    ASSERT_NE(OpenAwards(), nullptr);
    RECT reopened{};
    GetWindowRect(m_hAwards, &reopened);
    // The size is checked above through the store; here the real window must also come back to the
    // same place, edge by edge.
    EXPECT_EQ(reopened.left, placed.left);
    EXPECT_EQ(reopened.top, placed.top);
    EXPECT_EQ(reopened.right, placed.right);
    EXPECT_EQ(reopened.bottom, placed.bottom);
}

TEST_F(AwardsWindowTest, TheDialogKeysWorkInTheWindowBesideTheMainOne) {
    ASSERT_NE(OpenAwards(), nullptr);
    HWND hFocus = nullptr;
    const auto Focus = [&] {
        // GetFocus tells the focus of the calling thread, so it has to be asked on the window's
        // own thread; from the test's thread it would find none.
        m_window.RunOnUi([&](CProbeDlg&) { hFocus = GetFocus(); });
        return hFocus;
    };
    // The user clicks into the window first: it is the active one, whatever
    // the display's window manager (none under Xvfb) made active before.
    m_window.RunOnUi([&](CProbeDlg&) {
        SetActiveWindow(m_hAwards);
        SetFocus(GetDlgItem(m_hAwards, IDC_AWARDS_COPY));
    });
    ASSERT_TRUE(WaitFor([&] { return Focus() == GetDlgItem(m_hAwards, IDC_AWARDS_COPY); }));
    // Keys come through the main window's message loop, as a user's do.
    PostMessageW(GetDlgItem(m_hAwards, IDC_AWARDS_COPY), WM_KEYDOWN, VK_TAB, 0);
    EXPECT_TRUE(WaitFor([&] { return Focus() == GetDlgItem(m_hAwards, IDC_AWARDS_RAIDCHAT); }));
    PostMessageW(List(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(m_hAwards); })) << "Esc closes the window";
}

TEST_F(AwardsWindowTest, AMoveTo150PercentScalesTheWindowAndItsColumns) {
    ReadNight(kNight);
    const auto Widths = [&] {
        std::vector<int> widths;
        for (int i = 0; i < kColumnCount; ++i) {
            widths.push_back(static_cast<int>(SendMessageW(List(), LVM_GETCOLUMNWIDTH, i, 0)));
        }
        return widths;
    };
    const std::vector<int> before = Widths();
    RECT window{};
    GetWindowRect(m_hAwards, &window);
    RECT larger{window.left, window.top, window.left + (window.right - window.left) * 3 / 2,
                window.top + (window.bottom - window.top) * 3 / 2};
    // 144 is one and a half times the usual 96 dots per inch. The message carries the new scale in
    // both halves of its first parameter and the suggested window rectangle in the second, which
    // is why the larger one was worked out above.
    SendMessageW(m_hAwards, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&larger));
    const std::vector<int> scaled = Widths();
    for (std::size_t i = 0; i < before.size(); ++i) {
        // A width scaled by 3/2 may be rounded either way, so a difference of one pixel is
        // allowed.
        EXPECT_NEAR(scaled[i], before[i] * 3 / 2, 1) << i;
    }
    EXPECT_EQ(LayoutFaults(m_hAwards), std::vector<std::string>{});
    SendMessageW(m_hAwards, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&window));
    const std::vector<int> back = Widths();
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Going back to 96 must restore the first widths: rounding in the two steps may not add up
        // to more than a pixel.
        EXPECT_NEAR(back[i], before[i], 1) << i;
    }
}

// Posting to Discord against a webhook of our own on 127.0.0.1.
class AwardsDiscordTest : public AwardsWindowTest {
protected:
    // Types the address into the Webhook box and presses OK.
    void SetWebhook(const std::string& strUrl) {
        PostCommand(m_hAwards, IDC_AWARDS_WEBHOOK);
        const HWND hBox = WaitForOwnedDialog(m_hAwards);
        ASSERT_NE(hBox, nullptr);
        // Widens the address character by character, which is enough for the plain ASCII of these
        // test addresses.
        WriteText(GetDlgItem(hBox, IDC_WEBHOOK_ADDRESS),
                  std::wstring(strUrl.begin(), strUrl.end()));
        PostMessageW(hBox, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
    }
    bool WaitForNoteHolding(const std::wstring& strPart) {
        return WaitFor([&] { return Note().find(strPart) != std::wstring::npos; });
    }
    // The rows of the messages the webhook took, each message checked as
    // Discord takes it: {"content":"```\n...\n```"} within 2,000 characters.
    static std::vector<std::string> TakenRows(const CLocalWebhook& webhook) {
        std::vector<std::string> rows;
        // In these raw strings \n is a backslash and an n, the way JSON writes a line break inside
        // a string, and not a break itself. The rows are later split at the same two characters.
        const std::string head = R"({"content":"```\n)";
        const std::string end = R"(\n```"})";
        for (const std::string& body : webhook.TakenBodies()) {
            EXPECT_TRUE(body.starts_with(head) && body.ends_with(end)) << body;
            const std::string content =
                body.substr(head.size(), body.size() - head.size() - end.size());
            // The 8 stands for what was cut off: two marks of three backticks and two line breaks.
            // Breaks inside the content still count as two characters here, so the check is a
            // little stricter than the limit.
            EXPECT_LE(content.size() + 8, 2000U);
            for (std::size_t start = 0; start <= content.size();) {
                const std::size_t at = content.find("\\n", start);
                rows.push_back(content.substr(start, at - start));
                // When no further break is found the start goes one past the end, which ends the
                // loop after the last row was added.
                start = at == std::string::npos ? content.size() + 1 : at + 2;
            }
        }
        return rows;
    }
};

// The short form that goes to Discord: the time without its date, "(no item)" for an unnamed set,
// and the status in the same words as the copied and saved rows.
const std::vector<std::string> kNightDiscordRows = {
    "21:00:10 | Cloak of Flames | Elyssa | 301 | looted",
    "21:01:40 | Mithril Greaves | Quillan, Morwen | 290 | tie",
    "21:01:40 | Ember Ring | Elyssa | 190 | looted_by_other",
    "21:03:30 | Fungi Tunic | Tashen | 455 | not_looted",
    "21:05:00 | (no item) | Nasti | 88 | unnamed",
};

TEST_F(AwardsDiscordTest, TheWebhookIsStoredOnlyAsTheUsersProtectedBytesAndShownMasked) {
    ASSERT_NE(OpenAwards(), nullptr);
    const CLocalWebhook webhook;
    SetWebhook(webhook.Url());
    const std::string strSecret = CLocalWebhook::kSecret;
    const std::wstring strWideSecret(strSecret.begin(), strSecret.end());
    // The first 17 characters are the scheme, the host and the colon, so stoi starts at the port
    // and stops at the slash. Of the rest the note may show the last four characters alone.
    EXPECT_EQ(Note(), L"Posting to http://127.0.0.1:" +
                          std::to_wstring(std::stoi(webhook.Url().substr(17))) + L"/\u2026hook.");
    DWORD nType = REG_NONE;
    std::vector<BYTE> bytes(4096);
    DWORD nBytes = static_cast<DWORD>(bytes.size());
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, kSettingsKeyPath, L"DiscordWebhook",
                           RRF_RT_REG_BINARY, &nType, bytes.data(), &nBytes),
              ERROR_SUCCESS);
    bytes.resize(nBytes);
    const std::string stored(bytes.begin(), bytes.end());
    // The same text as the bytes of its wide characters, since the stored value might hold it in
    // either form and the narrow search would miss the wide one.
    const std::string storedWide(reinterpret_cast<const char*>(strWideSecret.data()),
                                 strWideSecret.size() * sizeof(wchar_t));
    // Longer than the secret itself, so the value is not just an empty or shortened entry in which
    // the searches below would find nothing anyway.
    EXPECT_GT(bytes.size(), strSecret.size());
    EXPECT_EQ(stored.find(strSecret), std::string::npos);
    EXPECT_EQ(stored.find(storedWide), std::string::npos);
    EXPECT_EQ(stored.find("127.0.0.1"), std::string::npos);

    // The box shows it masked, its field empty; Remove forgets it.
    PostCommand(m_hAwards, IDC_AWARDS_WEBHOOK);
    const HWND hBox = WaitForOwnedDialog(m_hAwards);
    ASSERT_NE(hBox, nullptr);
    const std::wstring strNow = ReadText(GetDlgItem(hBox, IDC_WEBHOOK_CURRENT));
    EXPECT_TRUE(strNow.ends_with(L"\u2026hook")) << strNow;
    EXPECT_EQ(strNow.find(strWideSecret), std::wstring::npos);
    EXPECT_EQ(ReadText(GetDlgItem(hBox, IDC_WEBHOOK_ADDRESS)), L"");
    PostMessageW(hBox, WM_COMMAND, IDC_WEBHOOK_REMOVE, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
    EXPECT_EQ(Note(), L"The Discord webhook is removed.");
    // Asks for the value's presence alone, with no buffer: after Remove the entry itself must be
    // gone and not merely emptied.
    EXPECT_NE(RegGetValueW(HKEY_CURRENT_USER, kSettingsKeyPath, L"DiscordWebhook",
                           RRF_RT_REG_BINARY, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
}

TEST_F(AwardsDiscordTest, WhatDiscordDidNotTakeIsPostedWithTheNextPostOnceInOrder) {
    const struct {
        const char* pszName;
        std::vector<int> statuses;
        bool bRefused;
        std::wstring strWhy;
    } cases[] = {
        {"an HTTP error", {500}, false, L"Discord did not take message 1 of 1: HTTP 500. "},
        {"refused", {}, true, L"Discord did not take message 1 of 1: no connection (WinHTTP "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        // With {500} the first post is refused and the next one gets the default 204. In the
        // second case the script is empty, because the first post goes to an address where nothing
        // listens and does not reach this server.
        const CLocalWebhook webhook(c.statuses);
        ReadNight(kNight); // a new scan: its awards are new to the queue
        SetWebhook(c.bRefused ? CLocalWebhook::RefusingUrl() : webhook.Url());
        SendCommand(m_hAwards, IDC_AWARDS_POSTDISCORD);
        ASSERT_TRUE(WaitForNoteHolding(L"for the next post.")) << Note();
        EXPECT_TRUE(Note().starts_with(c.strWhy)) << Note();
        EXPECT_TRUE(Note().ends_with(L"5 rows wait for the next post.")) << Note();
        // The post answered with 500 was received but not taken, and TakenBodies() leaves it out,
        // so this holds in both cases.
        EXPECT_TRUE(webhook.TakenBodies().empty());

        SetWebhook(webhook.Url());
        SendCommand(m_hAwards, IDC_AWARDS_POSTDISCORD);
        ASSERT_TRUE(WaitForNoteHolding(L"Posted 1 message to Discord.")) << Note();
        // The waiting rows must arrive once and in the order of the list, although they had been
        // tried before.
        EXPECT_EQ(TakenRows(webhook), kNightDiscordRows);
        // Discord has them all as they stand: nothing goes twice.
        SendCommand(m_hAwards, IDC_AWARDS_POSTDISCORD);
        EXPECT_EQ(Note(), L"Discord already has these awards as they stand.");
        EXPECT_EQ(webhook.TakenBodies().size(), 1U);
        // Posts() also holds the one that was answered with 500, so the path of the failed try is
        // checked as well.
        for (const SWebhookPost& post : webhook.Posts()) {
            EXPECT_EQ(post.m_strPath, "/api/webhooks/4242/" + std::string(CLocalWebhook::kSecret));
        }
    }
}

TEST_F(AwardsDiscordTest, PostEachAwardPostsEachAwardAsItIsMadeAndIsKept) {
    ASSERT_NE(OpenAwards(), nullptr);
    const CLocalWebhook webhook;
    SetWebhook(webhook.Url());
    // BM_CLICK changes the mark and tells the parent as a real click would, so no command has to
    // be sent besides it.
    SendMessageW(GetDlgItem(m_hAwards, IDC_AWARDS_POSTEACH), BM_CLICK, 0, 0);
    EXPECT_EQ(SavedNumber(L"PostEachAward"), std::optional<DWORD>(1));
    m_pLog = std::make_unique<CTempFile>(kNight);
    ReadTheLog(m_pLog->Path());
    // Posting each award may spread the rows over several messages, so the wait counts rows and
    // not messages.
    ASSERT_TRUE(WaitFor([&] { return TakenRows(webhook).size() >= kNightDiscordRows.size(); }));
    m_window.WaitForPostedMessages();
    // The wait above ends as soon as there are enough rows. The exact comparison then shows that
    // they came in order and that none came twice.
    EXPECT_EQ(TakenRows(webhook), kNightDiscordRows);
}

} // namespace
