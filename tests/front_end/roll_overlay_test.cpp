// View > Roll Overlay: while the window follows a log, a top-most window of
// no owner shows the open sets (their headings with the seconds left, their
// three highest rolls) and the last award; it hides when no follow runs,
// lets the mouse through with Click-Through, and keeps its place.
#include "dialog_harness.h"
#include "night_lines.h"
#include "overlay/roll_overlay.h"
#include "resource.h"
#include "saved_settings.h"
#include "settings/window_options.h"
#include "temp_file.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const wchar_t* kIdle = L"Read Log File";

// A set called and won before, then four rolls of a set still open.
const std::string kNight =
    NightLine("00:00", "You tell your raid, 'Cloak of Flames 333'") +
    TwoLineRoll("00:10", "Elyssa", 333, 301) + TwoLineRoll("00:12", "Tashen", 333, 214) +
    NightWho("01:00") + TwoLineRoll("02:00", "Aa", 100, 50) + TwoLineRoll("02:01", "Bb", 100, 77) +
    TwoLineRoll("02:02", "Cc", 100, 12) + TwoLineRoll("02:03", "Dd", 100, 90);

HWND Overlay() {
    return FindWindowW(kRollOverlayClass, nullptr);
}

bool OverlayShown() {
    HWND hOverlay = Overlay();
    return hOverlay != nullptr && IsWindowVisible(hOverlay);
}

bool Checked(const CDialogHarness& window, int nID) {
    return (GetMenuState(GetMenu(window.Window()), nID, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

class RollOverlayTest : public ::testing::Test {
protected:
    // Following, with a timer so that the open set counts down.
    RollOverlayTest() {
        ForgetSavedSettings();
        SaveNumber(L"Follow", 1);
        SaveNumber(kRollTimerValueName, 600);
    }
    // Reads the log as the stored options say.
    static void Read(const CDialogHarness& window, const CTempFile& log, bool bFollow = true) {
        WriteText(window.Control(IDC_LOGPATH), log.Path().wstring());
        SendCommand(window.Window(), IDOK);
        // Following, the open set ends the pane once the log is read.
        ASSERT_TRUE(!bFollow || WaitFor([&] {
            return ReadText(window.Control(IDC_RANDOM))
                .ends_with(L"4) Cc rolled 12 (0 - 100).\r\n");
        }));
    }
    static void Cancel(const CDialogHarness& window) {
        SendCommand(window.Window(), IDOK);
        ASSERT_TRUE(WaitFor([&] { return ReadText(window.Control(IDOK)) == kIdle; }));
    }
};

TEST_F(RollOverlayTest, ShowsTheOpenSetWithItsSecondsAndTheLastAwardOnTopWhileFollowing) {
    const CTempFile log(kNight);
    CDialogHarness window(std::make_unique<CProbeDlg>(), false);
    SendCommand(window.Window(), ID_VIEW_ROLLOVERLAY);
    EXPECT_TRUE(Checked(window, ID_VIEW_ROLLOVERLAY));
    EXPECT_FALSE(OverlayShown()) << "shown before a follow";
    Read(window, log);

    const std::wstring strOpen = L"[Fri Mar 20 21:02:00 2026] (open, ";
    const std::wstring strRest = L" s left)\r\n1) Dd rolled 90 (0 - 100).\r\n"
                                 L"2) Bb rolled 77 (0 - 100).\r\n3) Aa rolled 50 (0 - 100).\r\n"
                                 L"Last: Cloak of Flames: Elyssa 301 (0-333)";
    std::wstring strShown;
    EXPECT_TRUE(WaitFor([&] {
        strShown = OverlayShown() ? ReadText(Overlay()) : L"";
        return strShown.starts_with(strOpen) && strShown.ends_with(strRest);
    })) << testing::PrintToString(strShown);
    // The seconds between the two parts.
    const std::wstring strSeconds =
        strShown.size() > strOpen.size() + strRest.size()
            ? strShown.substr(strOpen.size(), strShown.size() - strOpen.size() - strRest.size())
            : L"";
    EXPECT_FALSE(strSeconds.empty());
    EXPECT_EQ(strSeconds.find_first_not_of(L"0123456789"), std::wstring::npos) << strSeconds;

    HWND hOverlay = Overlay();
    const auto nExStyle = GetWindowLongPtrW(hOverlay, GWL_EXSTYLE);
    EXPECT_NE(nExStyle & WS_EX_TOPMOST, 0);
    EXPECT_NE(nExStyle & WS_EX_LAYERED, 0);
    EXPECT_EQ(nExStyle & WS_EX_TRANSPARENT, 0);
    EXPECT_EQ(GetWindowLongPtrW(hOverlay, GWL_STYLE) & WS_CAPTION, 0);
    // No owner: minimising the main window leaves it.
    EXPECT_EQ(GetWindow(hOverlay, GW_OWNER), nullptr);
    ShowWindow(window.Window(), SW_MINIMIZE);
    window.WaitForPostedMessages();
    EXPECT_TRUE(IsWindowVisible(hOverlay));
    ShowWindow(window.Window(), SW_RESTORE);

    SendCommand(window.Window(), ID_VIEW_OVERLAYCLICKTHROUGH);
    EXPECT_TRUE(Checked(window, ID_VIEW_OVERLAYCLICKTHROUGH));
    EXPECT_NE(GetWindowLongPtrW(hOverlay, GWL_EXSTYLE) & WS_EX_TRANSPARENT, 0);
    SendCommand(window.Window(), ID_VIEW_OVERLAYCLICKTHROUGH);
    EXPECT_EQ(GetWindowLongPtrW(hOverlay, GWL_EXSTYLE) & WS_EX_TRANSPARENT, 0);

    Cancel(window);
    EXPECT_FALSE(OverlayShown()) << "shown with no follow running";
}

// Shown only when both hold: wanted, and a follow running.
TEST_F(RollOverlayTest, StaysHiddenUnlessWantedAndFollowing) {
    struct SCase {
        const char* pszName;
        bool bWanted;
        bool bFollow;
    };
    const SCase cases[] = {
        {"wanted, the log read without a follow", true, false},
        {"following, not wanted", false, true},
    };
    const CTempFile log(kNight);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SaveNumber(L"Follow", c.bFollow ? 1 : 0);
        SaveNumber(L"RollOverlay", c.bWanted ? 1 : 0);
        CDialogHarness window(std::make_unique<CProbeDlg>(), false);
        Read(window, log, c.bFollow);
        if (!c.bFollow) {
            ASSERT_TRUE(WaitFor([&] { return ReadText(window.Control(IDOK)) == kIdle; }));
        }
        window.WaitForPostedMessages();
        EXPECT_FALSE(OverlayShown());
        if (c.bFollow) {
            // Wanted now, during the follow: it shows at once.
            SendCommand(window.Window(), ID_VIEW_ROLLOVERLAY);
            EXPECT_TRUE(OverlayShown());
            Cancel(window);
        }
    }
}

// Moved onto a monitor at 150 %, its text and so its size grow by half.
TEST_F(RollOverlayTest, ItsTextFollowsTheScaleOfItsMonitor) {
    const CTempFile log(kNight);
    CDialogHarness window(std::make_unique<CProbeDlg>(), false);
    SendCommand(window.Window(), ID_VIEW_ROLLOVERLAY);
    Read(window, log);
    ASSERT_TRUE(WaitFor(
        [] { return OverlayShown() && ReadText(Overlay()).find(L"Dd") != std::wstring::npos; }));
    RECT before{};
    GetWindowRect(Overlay(), &before);
    RECT suggested{before.left, before.top, before.left + (before.right - before.left) * 3 / 2,
                   before.top + (before.bottom - before.top) * 3 / 2};
    SendMessageW(Overlay(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
    RECT after{};
    GetWindowRect(Overlay(), &after);
    const double dWider =
        static_cast<double>(after.right - after.left) / (before.right - before.left);
    const double dTaller =
        static_cast<double>(after.bottom - after.top) / (before.bottom - before.top);
    EXPECT_NEAR(dWider, 1.5, 0.15);
    EXPECT_NEAR(dTaller, 1.5, 0.15);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
}

TEST_F(RollOverlayTest, ItAndItsPlaceAreKeptFromOneRunToTheNext) {
    const CTempFile log(kNight);
    const POINT moved{70, 90};
    {
        CDialogHarness window(std::make_unique<CProbeDlg>(), false);
        SendCommand(window.Window(), ID_VIEW_ROLLOVERLAY);
        Read(window, log);
        ASSERT_TRUE(WaitFor(OverlayShown));
        // As a drag ends.
        SetWindowPos(Overlay(), nullptr, moved.x, moved.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(Overlay(), WM_EXITSIZEMOVE, 0, 0);
    }
    ASSERT_EQ(Overlay(), nullptr) << "the overlay outlived the main window";
    EXPECT_EQ(SavedNumber(L"RollOverlay"), 1u);
    // Wanted still, as the last run left it.
    CDialogHarness window(std::make_unique<CProbeDlg>(), false);
    EXPECT_TRUE(Checked(window, ID_VIEW_ROLLOVERLAY));
    Read(window, log);
    ASSERT_TRUE(WaitFor(OverlayShown));
    RECT placed{};
    GetWindowRect(Overlay(), &placed);
    EXPECT_EQ(placed.left, moved.x);
    EXPECT_EQ(placed.top, moved.y);
}

// The View menu's shortcuts, pressed in the main window: Ctrl+Shift+O
// switches the overlay, Ctrl+Shift+A opens the Awards window; without Shift
// they do nothing.
TEST_F(RollOverlayTest, TheViewShortcutsSwitchTheOverlayAndOpenTheAwards) {
    CDialogHarness window(std::make_unique<CProbeDlg>(), false);
    const auto press = [&](bool bShift, WPARAM nKey) {
        // Held while the window's message loop takes the key.
        window.RunOnUi([&](CProbeDlg&) {
            BYTE keys[256] = {};
            GetKeyboardState(keys);
            keys[VK_CONTROL] = 0x80;
            keys[VK_SHIFT] = bShift ? 0x80 : 0;
            SetKeyboardState(keys);
        });
        PostMessageW(window.Control(IDC_LOGPATH), WM_KEYDOWN, nKey, 0);
        window.WaitForPostedMessages();
        window.RunOnUi([&](CProbeDlg&) {
            BYTE keys[256] = {};
            GetKeyboardState(keys);
            keys[VK_CONTROL] = 0;
            keys[VK_SHIFT] = 0;
            SetKeyboardState(keys);
        });
    };
    const auto awardsOpen = [] { return FindAwardsWindow() != nullptr; };
    press(false, 'O');
    press(false, 'A');
    EXPECT_FALSE(Checked(window, ID_VIEW_ROLLOVERLAY));
    EXPECT_FALSE(awardsOpen());
    press(true, 'O');
    EXPECT_TRUE(Checked(window, ID_VIEW_ROLLOVERLAY));
    press(true, 'O');
    EXPECT_FALSE(Checked(window, ID_VIEW_ROLLOVERLAY));
    press(true, 'A');
    EXPECT_TRUE(WaitFor(awardsOpen));
}

} // namespace
