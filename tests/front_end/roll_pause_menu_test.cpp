// The Close Roll Sets submenu of the real window: its radio checks, the
// RollPause and RollTimer values stored at once and read back at start-up, and
// the sets that a pause or timer closes in the "/random" pane, read or
// followed, with a timer's countdown.
#include "answer_times.h"
#include "dialog_harness.h"
#include "resource.h"
#include "saved_settings.h"
#include "settings/settings_store.h"
#include "temp_file.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t* kIdle = L"Read Log File";

// The submenu's checked items.
std::vector<int> CheckedPauses(const CDialogHarness& window) {
    std::vector<int> checked;
    for (const SCloseRollSetsRow& row : kCloseRollSetsTable) {
        if ((GetMenuState(GetMenu(window.Window()), static_cast<UINT>(row.m_nMenuId),
                          MF_BYCOMMAND) &
             MF_CHECKED) != 0) {
            checked.push_back(row.m_nMenuId);
        }
    }
    return checked;
}

std::string Roll(const std::string& time, const std::string& name, int nResult) {
    const std::string stamp = "[Mon Apr 05 " + time + " 2021] ";
    return stamp + "**A Magic Die is rolled by " + name + ".\r\n" + stamp +
           "**It could have been any number from 1 to 100, but this time it turned up a " +
           std::to_string(nResult) + ".\r\n";
}

// Rolls 40 and then 50 seconds apart.
const std::string kRolls =
    Roll("20:00:00", "Aa", 50) + Roll("20:00:40", "Bb", 70) + Roll("20:01:30", "Cc", 9);

const std::wstring kOneSet = L"\r\n[Mon Apr 05 20:00:00 2021]\r\n1) Bb rolled 70 (1 - 100).\r\n"
                             L"2) Aa rolled 50 (1 - 100).\r\n3) Cc rolled 9 (1 - 100).\r\n";
const std::wstring kSplitBeforeCc =
    L"\r\n[Mon Apr 05 20:00:00 2021]\r\n1) Bb rolled 70 (1 - 100).\r\n"
    L"2) Aa rolled 50 (1 - 100).\r\n\r\n[Mon Apr 05 20:01:30 2021]\r\n1) Cc rolled 9 (1 - "
    L"100).\r\n";
const std::wstring kThreeSets = L"\r\n[Mon Apr 05 20:00:00 2021]\r\n1) Aa rolled 50 (1 - 100).\r\n"
                                L"\r\n[Mon Apr 05 20:00:40 2021]\r\n1) Bb rolled 70 (1 - 100).\r\n"
                                L"\r\n[Mon Apr 05 20:01:30 2021]\r\n1) Cc rolled 9 (1 - 100).\r\n";

// Presses Read on the log and waits for the scan's end; the "/random" pane.
std::wstring ScanRolls(const CDialogHarness& window, const CTempFile& log) {
    WriteText(window.Control(IDC_LOGPATH), log.Path().wstring());
    SendCommand(window.Window(), IDOK);
    EXPECT_TRUE(WaitFor([&] { return ReadText(window.Control(IDOK)) == kIdle; }, 30s));
    return ReadText(window.Control(IDC_RANDOM));
}

} // namespace

TEST(RollPauseMenu, TheRadioCheckFollowsClicksAndEachChoiceIsStoredAtOnce) {
    CDialogHarness window;
    EXPECT_EQ(CheckedPauses(window), std::vector<int>{ID_OPTIONS_PAUSE_WHO});
    EXPECT_EQ(SavedNumber(kRollPauseValueName), std::nullopt);
    EXPECT_EQ(SavedNumber(kRollTimerValueName), std::nullopt);
    struct SClick {
        int nID;
        DWORD nPause;
        DWORD nTimer;
    };
    // The pause and the timer are one radio group: choosing one stores 0 as
    // the other.
    const SClick clicks[] = {
        {ID_OPTIONS_PAUSE_30S, 30, 0}, {ID_OPTIONS_PAUSE_1M, 60, 0},  {ID_OPTIONS_PAUSE_2M, 120, 0},
        {ID_OPTIONS_PAUSE_5M, 300, 0}, {ID_OPTIONS_PAUSE_5M, 300, 0}, {ID_OPTIONS_TIMER_30S, 0, 30},
        {ID_OPTIONS_TIMER_45S, 0, 45}, {ID_OPTIONS_TIMER_1M, 0, 60},  {ID_OPTIONS_TIMER_2M, 0, 120},
        {ID_OPTIONS_PAUSE_1M, 60, 0},  {ID_OPTIONS_TIMER_45S, 0, 45}, {ID_OPTIONS_PAUSE_WHO, 0, 0},
    };
    for (const SClick& click : clicks) {
        SCOPED_TRACE(click.nID);
        SendCommand(window.Window(), click.nID);
        EXPECT_EQ(CheckedPauses(window), std::vector<int>{click.nID});
        EXPECT_EQ(SavedNumber(kRollPauseValueName), click.nPause);
        EXPECT_EQ(SavedNumber(kRollTimerValueName), click.nTimer);
    }
}

TEST(RollPauseMenu, TheChosenPauseSplitsTheSetsOfTheNextRead) {
    const CTempFile log(kRolls);
    CDialogHarness window;
    EXPECT_EQ(ScanRolls(window, log), kOneSet);
    SendCommand(window.Window(), ID_OPTIONS_PAUSE_30S);
    EXPECT_EQ(ScanRolls(window, log), kThreeSets);
    SendCommand(window.Window(), ID_OPTIONS_PAUSE_1M);
    EXPECT_EQ(ScanRolls(window, log), kOneSet);
}

TEST(RollPauseMenu, TheStoredPauseIsRestoredAtStartUpAndOddValuesReadAsNone) {
    struct SCase {
        const char* pszName;
        DWORD nType;
        DWORD nValue;
        std::vector<int> checked;
        std::wstring pane;
    };
    const SCase cases[] = {
        {"a pause of an item", REG_DWORD, 30, {ID_OPTIONS_PAUSE_30S}, kThreeSets},
        {"a pause of no item is honoured, no item checked", REG_DWORD, 45, {}, kSplitBeforeCc},
        {"the longest pause", REG_DWORD, 3600, {}, kOneSet},
        {"0", REG_DWORD, 0, {ID_OPTIONS_PAUSE_WHO}, kOneSet},
        {"past an hour", REG_DWORD, 3601, {ID_OPTIONS_PAUSE_WHO}, kOneSet},
        {"all bits set", REG_DWORD, 0xFFFFFFFF, {ID_OPTIONS_PAUSE_WHO}, kOneSet},
        {"30 as REG_BINARY", REG_BINARY, 30, {ID_OPTIONS_PAUSE_WHO}, kOneSet},
        {"30 as REG_QWORD", REG_QWORD, 30, {ID_OPTIONS_PAUSE_WHO}, kOneSet},
    };
    const CTempFile log(kRolls);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ForgetSavedSettings();
        // A REG_QWORD takes eight bytes: the pause's four and four zeros.
        const DWORD data[2] = {c.nValue, 0};
        const DWORD nBytes = c.nType == REG_QWORD ? sizeof data : sizeof data[0];
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKeyPath, kRollPauseValueName, c.nType,
                                  data, nBytes),
                  ERROR_SUCCESS);
        CDialogHarness window(std::make_unique<CProbeDlg>(), false);
        EXPECT_EQ(CheckedPauses(window), c.checked);
        EXPECT_EQ(ScanRolls(window, log), c.pane);
    }
}

TEST(RollPauseMenu, WhileFollowingTheOpenSetClosesOnceThePauseHasPassed) {
    ForgetSavedSettings();
    SaveNumber(L"Follow", 1);
    SaveNumber(kRollPauseValueName, 1); // a second: no item offers it
    const CTempFile log(Roll("20:00:00", "Aa", 50));
    CDialogHarness window(std::make_unique<CProbeDlg>(), false);
    WriteText(window.Control(IDC_LOGPATH), log.Path().wstring());
    SendCommand(window.Window(), IDOK);
    // No /who comes: the clock closes the set while the follow goes on.
    EXPECT_TRUE(WaitFor([&] {
        return ReadText(window.Control(IDC_RANDOM)) ==
               L"\r\n[Mon Apr 05 20:00:00 2021]\r\n1) Aa rolled 50 (1 - 100).\r\n";
    }));
    EXPECT_EQ(ReadText(window.Control(IDOK)), L"Cancel");
    SendCommand(window.Window(), IDOK);
    EXPECT_TRUE(WaitFor([&] { return ReadText(window.Control(IDOK)) == kIdle; }));
}

namespace {

// Two items rolled at once over two ranges, 20 s apart by their stamps.
std::string RangeRoll(const std::string& time, const std::string& name, int nResult, int nHigh) {
    const std::string stamp = "[Mon Apr 05 " + time + " 2021] ";
    return stamp + "**A Magic Die is rolled by " + name + ".\r\n" + stamp +
           "**It could have been any number from 0 to " + std::to_string(nHigh) +
           ", but this time it turned up a " + std::to_string(nResult) + ".\r\n";
}

const std::string kTwoItems =
    RangeRoll("20:00:00", "Aa", 200, 333) + RangeRoll("20:00:20", "Bb", 300, 321) +
    RangeRoll("20:00:40", "Cc", 100, 333) + RangeRoll("20:01:10", "Dd", 10, 321);

const std::wstring kTwoItemsOneSet =
    L"\r\n[Mon Apr 05 20:00:00 2021]\r\n1) Bb rolled 300 (0 - 321).\r\n"
    L"2) Aa rolled 200 (0 - 333).\r\n3) Cc rolled 100 (0 - 333).\r\n4) Dd rolled 10 (0 - 321).\r\n";
// On a 30 s timer each roll comes past the other range's timer.
const std::wstring kTwoItemsApart =
    L"\r\n[Mon Apr 05 20:00:00 2021]\r\n1) Aa rolled 200 (0 - 333).\r\n"
    L"\r\n[Mon Apr 05 20:00:20 2021]\r\n1) Bb rolled 300 (0 - 321).\r\n"
    L"\r\n[Mon Apr 05 20:00:40 2021]\r\n1) Cc rolled 100 (0 - 333).\r\n"
    L"\r\n[Mon Apr 05 20:01:10 2021]\r\n1) Dd rolled 10 (0 - 321).\r\n";
// On 45 s Cc's roll joins Aa's, and Dd's closes both sets.
const std::wstring kTwoItemsOn45s =
    L"\r\n[Mon Apr 05 20:00:00 2021]\r\n1) Aa rolled 200 (0 - 333).\r\n"
    L"2) Cc rolled 100 (0 - 333).\r\n"
    L"\r\n[Mon Apr 05 20:00:20 2021]\r\n1) Bb rolled 300 (0 - 321).\r\n"
    L"\r\n[Mon Apr 05 20:01:10 2021]\r\n1) Dd rolled 10 (0 - 321).\r\n";
// On a minute or more Dd's roll joins Bb's: each range is one set.
const std::wstring kTwoItemsByRange =
    L"\r\n[Mon Apr 05 20:00:00 2021]\r\n1) Aa rolled 200 (0 - 333).\r\n"
    L"2) Cc rolled 100 (0 - 333).\r\n"
    L"\r\n[Mon Apr 05 20:00:20 2021]\r\n1) Bb rolled 300 (0 - 321).\r\n"
    L"2) Dd rolled 10 (0 - 321).\r\n";

} // namespace

TEST(RollPauseMenu, EveryStoredTimerIsRestoredAtStartUpAndAPauseBesideItWins) {
    struct SCase {
        const char* pszName;
        DWORD nPause;
        DWORD nTimer;
        std::vector<int> checked;
        std::wstring pane;
    };
    const SCase cases[] = {
        {"30 s after the first roll", 0, 30, {ID_OPTIONS_TIMER_30S}, kTwoItemsApart},
        {"45 s", 0, 45, {ID_OPTIONS_TIMER_45S}, kTwoItemsOn45s},
        {"1 minute", 0, 60, {ID_OPTIONS_TIMER_1M}, kTwoItemsByRange},
        {"2 minutes", 0, 120, {ID_OPTIONS_TIMER_2M}, kTwoItemsByRange},
        {"a timer of no item is honoured, no item checked", 0, 10, {}, kTwoItemsApart},
        {"the longest timer", 0, 3600, {}, kTwoItemsByRange},
        {"past an hour", 0, 3601, {ID_OPTIONS_PAUSE_WHO}, kTwoItemsOneSet},
        {"beside a pause, the pause wins", 30, 45, {ID_OPTIONS_PAUSE_30S}, kTwoItemsOneSet},
    };
    const CTempFile log(kTwoItems);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ForgetSavedSettings();
        SaveNumber(kRollPauseValueName, c.nPause);
        SaveNumber(kRollTimerValueName, c.nTimer);
        CDialogHarness window(std::make_unique<CProbeDlg>(), false);
        EXPECT_EQ(CheckedPauses(window), c.checked);
        EXPECT_EQ(ScanRolls(window, log), c.pane);
    }
}

namespace {

// The pane's lines that its formatting rectangle cannot show whole; on the
// pane's own thread.
std::vector<std::wstring> LinesWiderThanThePane(HWND hPane) {
    RECT room{};
    SendMessageW(hPane, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
    HDC hDC = GetDC(hPane);
    HGDIOBJ hOld =
        SelectObject(hDC, reinterpret_cast<HGDIOBJ>(SendMessageW(hPane, WM_GETFONT, 0, 0)));
    std::vector<std::wstring> wider;
    std::wstringstream text(ReadText(hPane));
    for (std::wstring line; std::getline(text, line);) {
        if (!line.empty() && line.back() == L'\r') {
            line.pop_back();
        }
        SIZE size{};
        GetTextExtentPoint32W(hDC, line.c_str(), static_cast<int>(line.size()), &size);
        if (size.cx > room.right - room.left) {
            wider.push_back(line);
        }
    }
    SelectObject(hDC, hOld);
    ReleaseDC(hPane, hDC);
    return wider;
}

} // namespace

// The figures of the window's answers go to the output; the bound asserted is
// a generous one, as Wine's timing on a shared machine varies.
TEST(RollPauseMenu, WhileFollowingEachRangesSetCountsDownInThePaneAndClosesOnItsClock) {
    ForgetSavedSettings();
    SaveNumber(L"Follow", 1);
    SaveNumber(L"ByRange", 1);
    SaveNumber(kRollTimerValueName, 3); // no item offers it: a short test
    const CTempFile log(RangeRoll("20:00:00", "Aa", 200, 333));
    CDialogHarness window(std::make_unique<CProbeDlg>(), false);
    WriteText(window.Control(IDC_LOGPATH), log.Path().wstring());
    SendCommand(window.Window(), IDOK);
    const auto open = [](const wchar_t* pszLeft) {
        return L"\r\n[Mon Apr 05 20:00:00 2021] range 0 - 333\r\n(open, " + std::wstring(pszLeft) +
               L" s left)\r\n1) Aa rolled 200 (0 - 333).\r\n";
    };
    CAnswerTimes answers;
    const auto paneIs = [&](const std::wstring& text) {
        return WaitFor([&] {
            answers.Probe(window.Window());
            return ReadText(window.Control(IDC_RANDOM)) == text;
        });
    };
    // Each second's count is shown: none is skipped.
    EXPECT_TRUE(paneIs(open(L"3")));
    // Below its heading, the count fits the pane at its first width.
    std::vector<std::wstring> wider;
    window.RunOnUi([&](CProbeDlg&) { wider = LinesWiderThanThePane(window.Control(IDC_RANDOM)); });
    EXPECT_EQ(wider, std::vector<std::wstring>{});
    EXPECT_TRUE(paneIs(open(L"2")));
    // A second range called now counts on its own clock, below the first,
    // whose count goes on (how far, in the time the window takes under load,
    // is not this test's).
    log.Append(RangeRoll("20:00:02", "Bb", 300, 321));
    const std::wstring bbOpen =
        L"\r\n[Mon Apr 05 20:00:02 2021] range 0 - 321\r\n(open, 3 s left)\r\n"
        L"1) Bb rolled 300 (0 - 321).\r\n";
    EXPECT_TRUE(WaitFor([&] {
        answers.Probe(window.Window());
        const std::wstring pane = ReadText(window.Control(IDC_RANDOM));
        return pane.starts_with(L"\r\n[Mon Apr 05 20:00:00 2021] range 0 - 333") &&
               pane.ends_with(bbOpen);
    })) << testing::PrintToString(ReadText(window.Control(IDC_RANDOM)));
    const std::wstring aaClosed =
        L"\r\n[Mon Apr 05 20:00:00 2021] range 0 - 333\r\n1) Aa rolled 200 (0 - 333).\r\n";
    const std::wstring bbClosed =
        L"\r\n[Mon Apr 05 20:00:02 2021] range 0 - 321\r\n1) Bb rolled 300 (0 - 321).\r\n";
    EXPECT_TRUE(paneIs(aaClosed + bbClosed))
        << testing::PrintToString(ReadText(window.Control(IDC_RANDOM)));
    EXPECT_EQ(ReadText(window.Control(IDOK)), L"Cancel");
    SendCommand(window.Window(), IDOK);
    EXPECT_TRUE(WaitFor([&] { return ReadText(window.Control(IDOK)) == kIdle; }));
    answers.Print("following with a countdown");
    EXPECT_LT(answers.Max(), 1000.0);
}
