// The Close Roll Sets submenu of the real window: its radio checks, the
// RollPause value stored at once and read back at start-up, and the sets that
// a pause closes in the "/random" pane, read or followed.
#include "dialog_harness.h"
#include "resource.h"
#include "saved_settings.h"
#include "settings_store.h"
#include "temp_file.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const wchar_t* kIdle = L"Read Log File";

// The submenu's checked items.
std::vector<int> CheckedPauses(const CDialogHarness& window) {
    std::vector<int> checked;
    for (const SRollPauseRow& row : kRollPauseTable) {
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
    struct SClick {
        int nID;
        DWORD nSeconds;
    };
    const SClick clicks[] = {
        {ID_OPTIONS_PAUSE_30S, 30}, {ID_OPTIONS_PAUSE_1M, 60},  {ID_OPTIONS_PAUSE_2M, 120},
        {ID_OPTIONS_PAUSE_5M, 300}, {ID_OPTIONS_PAUSE_5M, 300}, {ID_OPTIONS_PAUSE_WHO, 0},
    };
    for (const SClick& click : clicks) {
        SCOPED_TRACE(click.nID);
        SendCommand(window.Window(), click.nID);
        EXPECT_EQ(CheckedPauses(window), std::vector<int>{click.nID});
        EXPECT_EQ(SavedNumber(kRollPauseValueName), click.nSeconds);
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
