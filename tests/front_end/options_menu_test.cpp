// The Options menu of the real window: each item's check and stored value,
// their restoring at start-up, and what each option changes in a scan.
#include "dialog_harness.h"
#include "log_maker.h"
#include "resource.h"
#include "saved_settings.h"
#include "settings/settings_store.h"
#include "temp_file.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

constexpr const wchar_t* kIdle = L"Read Log File";
constexpr const char* kStamp = "[Mon Feb 16 21:34:50 2009] ";

// Ties an option to its menu command: the option indexes kOptionTable for the stored value's name,
// the ID drives the menu.
struct SOptionItem {
    EOption option;
    int nID;
};
// The order matters. An option that needs another stands after it (by range before First Roll
// Counts, follow before flash), so a forward pass can switch each one on and a reverse pass can
// switch each one off without meeting a greyed item.
constexpr SOptionItem kItems[] = {
    {kOptionFollow, ID_OPTIONS_FOLLOW},
    {kOptionFollowNewest, ID_OPTIONS_FOLLOWNEWEST},
    {kOptionByRange, ID_OPTIONS_BYRANGE},
    {kOptionFirstRollOnly, ID_OPTIONS_FIRSTROLLONLY},
    {kOptionCurrentForms, ID_OPTIONS_CURRENTFORMS},
    {kOptionTopMost, ID_OPTIONS_TOPMOST},
    {kOptionResizable, ID_OPTIONS_RESIZABLE},
    {kOptionFlash, ID_OPTIONS_FLASH},
    {kOptionRollOverlay, ID_VIEW_ROLLOVERLAY},
    {kOptionOverlayClickThrough, ID_VIEW_OVERLAYCLICKTHROUGH},
};

// GetMenuState returns -1 for an ID the menu lacks. That has every bit set, so such an item would
// count as both checked and greyed.
UINT MenuState(const CDialogHarness& window, int nID) {
    return GetMenuState(GetMenu(window.Window()), static_cast<UINT>(nID), MF_BYCOMMAND);
}
bool Checked(const CDialogHarness& window, int nID) {
    return (MenuState(window, nID) & MF_CHECKED) != 0;
}
bool Greyed(const CDialogHarness& window, int nID) {
    return (MenuState(window, nID) & (MF_GRAYED | MF_DISABLED)) != 0;
}
// Reads the window's real extended style, not the menu check, so the tests see the option take
// effect.
bool TopMost(const CDialogHarness& window) {
    return (GetWindowLongPtrW(window.Window(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// Presses Read on the log and waits for the scan's end; the "/random" pane.
std::wstring ScanRolls(const CDialogHarness& window, const CTempFile& log) {
    WriteText(window.Control(IDC_LOGPATH), log.Path().wstring());
    SendCommand(window.Window(), IDOK);
    // EXPECT, since an ASSERT cannot be used in a function that returns a value; after a timeout
    // the pane is still returned as it stands. Follow must be off here, or the caption stays at
    // Cancel and the wait runs its full 30 s.
    EXPECT_TRUE(WaitFor([&] { return ReadText(window.Control(IDOK)) == kIdle; }, 30s));
    return ReadText(window.Control(IDC_RANDOM));
}

bool Holds(const std::wstring& text, const wchar_t* pszPart) {
    return text.find(pszPart) != std::wstring::npos;
}

} // namespace

TEST(OptionsMenu, EachItemTogglesItsCheckAndStoresItsDword) {
    CDialogHarness window;
    for (const SOptionItem& item : kItems) {
        EXPECT_FALSE(Checked(window, item.nID)) << item.nID;
    }
    // By range first, so that First Roll Counts can be switched.
    for (const SOptionItem& item : kItems) {
        SCOPED_TRACE(item.nID);
        SendCommand(window.Window(), item.nID);
        EXPECT_TRUE(Checked(window, item.nID));
        // Read while the window is still open, so the value has to be stored at the toggle and not
        // at close.
        EXPECT_EQ(SavedNumber(kOptionTable[item.option].m_pszValueName), 1u);
    }
    EXPECT_TRUE(TopMost(window));
    // Back off in the reverse order: First Roll Counts before by range greys it.
    for (auto it = std::rbegin(kItems); it != std::rend(kItems); ++it) {
        const SOptionItem& item = *it;
        SCOPED_TRACE(item.nID);
        SendCommand(window.Window(), item.nID);
        EXPECT_FALSE(Checked(window, item.nID));
        EXPECT_EQ(SavedNumber(kOptionTable[item.option].m_pszValueName), 0u);
    }
    EXPECT_FALSE(TopMost(window));
}

// Walks each dependent item through four states: greyed at first, enabled once the needed option
// is on, then checked, and at last greyed again with its check kept.
TEST(OptionsMenu, AnOptionIsGreyedWhileTheOptionItNeedsIsOff) {
    struct SCase {
        int nID;
        const wchar_t* pszValueName;
        int nNeededID;
    };
    const SCase cases[] = {
        {ID_OPTIONS_FIRSTROLLONLY, L"FirstRollOnly", ID_OPTIONS_BYRANGE},
        {ID_OPTIONS_FLASH, L"Flash", ID_OPTIONS_FOLLOW},
        {ID_OPTIONS_FOLLOWNEWEST, L"FollowNewest", ID_OPTIONS_FOLLOW},
        {ID_VIEW_OVERLAYCLICKTHROUGH, L"OverlayClickThrough", ID_VIEW_ROLLOVERLAY},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nID);
        CDialogHarness window;
        EXPECT_TRUE(Greyed(window, c.nID));
        SendCommand(window.Window(), c.nID); // greyed: no change
        EXPECT_FALSE(Checked(window, c.nID));
        // nullopt and not 0: the ignored command must not write the value at all.
        EXPECT_EQ(SavedNumber(c.pszValueName), std::nullopt);
        SendCommand(window.Window(), c.nNeededID);
        EXPECT_FALSE(Greyed(window, c.nID));
        SendCommand(window.Window(), c.nID);
        SendCommand(window.Window(), c.nNeededID);
        EXPECT_TRUE(Greyed(window, c.nID));
        EXPECT_TRUE(Checked(window, c.nID)); // kept for when the needed option returns
    }
}

TEST(OptionsMenu, StoredValuesAreRestoredAtStartUpWithoutALogPath) {
    struct SCase {
        const char* pszName;
        DWORD nType;
        DWORD nValue;
        bool bOn;
    };
    // Only a REG_DWORD of exactly 1 switches an option on. 2 counts as off although it is nonzero,
    // and the same four bytes stored as REG_BINARY count as off because of their type.
    const SCase cases[] = {
        {"1", REG_DWORD, 1, true},
        {"0", REG_DWORD, 0, false},
        {"2", REG_DWORD, 2, false},
        {"1 as REG_BINARY", REG_BINARY, 1, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ForgetSavedSettings();
        HKEY hKey = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKeyPath, 0, nullptr, 0, KEY_WRITE,
                                  nullptr, &hKey, nullptr),
                  ERROR_SUCCESS);
        // Each row of the table gets the same value, so a dependent option and the one it needs
        // are on or off together. The greyed checks below rely on that.
        for (const SOptionRow& row : kOptionTable) {
            RegSetValueExW(hKey, row.m_pszValueName, 0, c.nType,
                           reinterpret_cast<const BYTE*>(&c.nValue), sizeof c.nValue);
        }
        RegCloseKey(hKey);
        // Made only after the values are written, since the window has to pick them up at
        // start-up.
        CDialogHarness window(std::make_unique<CProbeDlg>(), false);
        for (const SOptionItem& item : kItems) {
            EXPECT_EQ(Checked(window, item.nID), c.bOn) << item.nID;
        }
        EXPECT_EQ(TopMost(window), c.bOn);
        EXPECT_EQ(Greyed(window, ID_OPTIONS_FIRSTROLLONLY), !c.bOn);
        EXPECT_EQ(Greyed(window, ID_OPTIONS_FLASH), !c.bOn);
        EXPECT_EQ(Greyed(window, ID_OPTIONS_FOLLOWNEWEST), !c.bOn);
    }
}

// One window scans one log again and again, and each option stays on for the later scans, so the
// expected texts build on each other and the order of the steps cannot be changed freely.
TEST(OptionsMenu, ReportOptionsChangeTheRollPane) {
    const std::string oneLineRoll =
        std::string(kStamp) + "**A Magic Die is rolled by Riviro. It could have been any number "
                              "from 1 to 1000, but this time it turned up a 998.\r\n";
    // Aa rolls 50, Bb 70, then Aa 70: a tie at the top and a second roll by one name. Cc's roll
    // has a range of its own, and Riviro's is in the one-line form.
    const CTempFile log(RollLines("Aa", 1, 100, 50) + RollLines("Bb", 1, 100, 70) +
                        RollLines("Aa", 1, 100, 70) + RollLines("Cc", 0, 333, 7) + oneLineRoll);
    CDialogHarness window;
    const std::wstring classic = ScanRolls(window, log);
    // Aa's 70 stands before Bb's although Bb's was logged first.
    EXPECT_TRUE(Holds(classic, L"1) Aa rolled 70 (1 - 100).\r\n2) Bb rolled 70 (1 - 100).\r\n"));
    for (const wchar_t* pszPart : {L"range", L"(tie)", L"(repeat)", L"Riviro"}) {
        EXPECT_FALSE(Holds(classic, pszPart)) << pszPart;
    }

    SendCommand(window.Window(), ID_OPTIONS_BYRANGE);
    // Both 70s are marked as a tie, but only Aa's later roll as a repeat; the 50 was Aa's first
    // and stays unmarked.
    EXPECT_TRUE(Holds(ScanRolls(window, log), L"range 1 - 100\r\n"
                                              L"1) Aa rolled 70 (1 - 100). (repeat) (tie)\r\n"
                                              L"2) Bb rolled 70 (1 - 100). (tie)\r\n"
                                              L"3) Aa rolled 50 (1 - 100).\r\n"));
    EXPECT_TRUE(Holds(ScanRolls(window, log), L"range 0 - 333\r\n1) Cc rolled 7 (0 - 333).\r\n"));

    SendCommand(window.Window(), ID_OPTIONS_FIRSTROLLONLY);
    // Aa's first roll, the 50, is the one that counts. The later 70 drops out, which leaves Bb
    // alone at the top with no tie to mark.
    EXPECT_TRUE(Holds(ScanRolls(window, log), L"range 1 - 100\r\n"
                                              L"1) Bb rolled 70 (1 - 100).\r\n"
                                              L"2) Aa rolled 50 (1 - 100).\r\n"));

    SendCommand(window.Window(), ID_OPTIONS_CURRENTFORMS);
    // The single sentence yields name, range and result. By range is still on, so Riviro is first
    // in a range of his own.
    EXPECT_TRUE(Holds(ScanRolls(window, log), L"1) Riviro rolled 998 (1 - 1000)."));
}

TEST(OptionsMenu, FollowKeepsReadingUntilCancelled) {
    const CTempFile log(RollLines("Aa", 1, 100, 50));
    CDialogHarness window;
    SendCommand(window.Window(), ID_OPTIONS_FOLLOW);
    WriteText(window.Control(IDC_LOGPATH), log.Path().wstring());
    SendCommand(window.Window(), IDOK);
    // The roll set stays open while the scan follows, shown as open; a loot
    // line shows at once.
    log.Append(std::string(kStamp) + "--Bb has looted a Fire Emerald.--\r\n");
    EXPECT_TRUE(
        WaitFor([&] { return Holds(ReadText(window.Control(IDC_LOOTED)), L"Fire Emerald - Bb"); }));
    // The caption shows that the scan is still running after the loot line came through.
    EXPECT_EQ(ReadText(window.Control(IDOK)), L"Cancel");
    // The open set comes in a message of its own, after the loot line's.
    const std::wstring open =
        L"\r\n[Mon Feb 16 21:34:50 2009] (open)\r\n1) Aa rolled 50 (1 - 100).\r\n";
    // Compares the whole pane, so a second copy of the set or a leftover line would fail.
    EXPECT_TRUE(WaitFor([&] { return ReadText(window.Control(IDC_RANDOM)) == open; }))
        << testing::PrintToString(ReadText(window.Control(IDC_RANDOM)));
    // The same command that started the scan cancels it while it runs.
    SendCommand(window.Window(), IDOK);
    EXPECT_TRUE(WaitFor([&] { return ReadText(window.Control(IDOK)) == kIdle; }));
    // The cancel reports the open set, as closed.
    EXPECT_EQ(ReadText(window.Control(IDC_RANDOM)),
              L"\r\n[Mon Feb 16 21:34:50 2009]\r\n1) Aa rolled 50 (1 - 100).\r\n");
}
