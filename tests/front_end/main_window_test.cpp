// The main window as it opens on a first run: its template (size, every
// control's id, class, text, style and place, the tab order and groups), the
// menus and the defaults.
#include "dialog_harness.h"
#include "dialog_template.h"
#include "resource.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// Styles are compared for equality, so a style added to a pane, such as ES_READONLY, must be added
// here too.
constexpr DWORD kPaneStyle = kChild | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL |
                             WS_HSCROLL | WS_BORDER | WS_TABSTOP;

// One row of the expected layout, held against both the template resource and the live windows.
// Rows are matched by position, not by id, because five of them share IDC_STATIC.
struct SControl {
    int nID;
    const wchar_t* pszClass;
    const wchar_t* pszText;
    DWORD nStyle;
    RECT place; // x, y, width, height in dialog units
};

// The template's controls in template order, which is also the tab order.
const std::vector<SControl> kControls = {
    {IDOK, L"Button", L"Read Log File", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, {232, 229, 88, 14}},
    {IDCANCEL, L"Button", L"Exit", kChild | BS_PUSHBUTTON | WS_TABSTOP, {339, 229, 88, 14}},
    {IDC_BROWSE, L"Button", L"Browse", kChild | BS_PUSHBUTTON | WS_TABSTOP, {245, 17, 50, 14}},
    {IDC_LOGPATH,
     L"Edit",
     L"",
     kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
     {24, 18, 216, 13}},
    {IDC_STATIC, L"Button", L"/random", kChild | BS_GROUPBOX, {21, 40, 211, 163}},
    {IDC_STATIC, L"Button", L"looted", kChild | BS_GROUPBOX, {249, 40, 211, 163}},
    {IDC_PROGRESS, L"msctls_progress32", L"", kChild | WS_BORDER, {25, 210, 432, 9}},
    {IDC_LOOTED, L"Edit", L"", kPaneStyle, {258, 51, 194, 144}},
    {IDC_RANDOM, L"Edit", L"", kPaneStyle, {30, 51, 194, 144}},
    {IDC_WHOLEFILE, L"Button", L"Whole File", kChild | BS_AUTORADIOBUTTON, {331, 20, 44, 10}},
    {IDC_LAST, L"Button", L"Last", kChild | BS_AUTORADIOBUTTON, {384, 20, 27, 10}},
    {IDC_READSIZE,
     L"Edit",
     L"",
     kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_DISABLED,
     {415, 19, 25, 12}},
    {IDC_STATIC, L"Static", L"MB", kChild | SS_LEFT | WS_GROUP, {445, 21, 10, 8}},
    {IDC_STATIC, L"Static", L"Read:", kChild | SS_LEFT | WS_GROUP, {307, 21, 20, 8}},
    {IDC_STATIC,
     L"Static",
     L"Note: Type /who in EverQuest to separate roll sets.",
     kChild | SS_LEFT | WS_GROUP,
     {47, 231, 167, 8}},
};

// Names a row in failure messages by text and id together: the edit boxes have no text, and the
// labels and group boxes share an id.
std::string Describe(const SControl& control) {
    return testing::PrintToString(control.pszText) + " id " + std::to_string(control.nID);
}

// The place of a control in dialog units, in pixels as the dialog manager
// computes it: each of the four numbers on its own.
RECT ToPixels(HWND hDialog, RECT place) {
    // Width and height sit in right and bottom and are rounded apart from x and y. With base units
    // 6 wide, the group box at x 21, width 211 gives 32 + 317 = 349, while its right edge 232
    // converted as one number would give 348.
    MapDialogRect(hDialog, &place);
    return place;
}

RECT PlaceInDialog(HWND hDialog, HWND hControl) {
    RECT rect{};
    GetWindowRect(hControl, &rect);
    // Treats the RECT as two points and takes both from screen to the dialog's client coordinates.
    // The return below then swaps the far corner for width and height, the form that
    // SControl::place and ToPixels use.
    MapWindowPoints(nullptr, hDialog, reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

bool SamePlace(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::wstring MenuText(HMENU hMenu, UINT nPosition) {
    // Zeroed, so an item without text, such as a separator, reads as an empty string. Texts past
    // 127 characters would be cut.
    wchar_t text[128] = {};
    GetMenuStringW(hMenu, nPosition, text, 128, MF_BYPOSITION);
    return text;
}

TEST(MainTemplateTest, HoldsTheWindowAndItsFifteenControlsAsWritten) {
    const std::optional<SDialogTemplate> dialog = LoadDialogTemplate(IDD_MAIN);
    // Stops the test here, since each check below reads through the optional.
    ASSERT_TRUE(dialog.has_value());
    // Equality, not a mask: an extra bit such as WS_VISIBLE or WS_THICKFRAME fails as surely as a
    // missing one.
    EXPECT_EQ(dialog->nStyle,
              static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                                 DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS));
    EXPECT_EQ(dialog->nExStyle, static_cast<DWORD>(WS_EX_APPWINDOW));
    EXPECT_TRUE(SamePlace(dialog->place, {0, 0, 483, 260}));
    EXPECT_EQ(dialog->strCaption, L"Brindle");
    EXPECT_EQ(dialog->strMenu, L"#129");
    EXPECT_EQ(dialog->nPointSize, 8);
    EXPECT_EQ(dialog->strFont, L"MS Shell Dlg");
    EXPECT_EQ(dialog->nCharSet, DEFAULT_CHARSET);

    // Must hold before the loop, which indexes the template's items by the rows of kControls.
    ASSERT_EQ(dialog->items.size(), kControls.size());
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const SControl& expected = kControls[i];
        const SDialogItem& item = dialog->items[i];
        SCOPED_TRACE(Describe(expected));
        EXPECT_EQ(item.nID, expected.nID);
        EXPECT_TRUE(SameClass(item.strClass, expected.pszClass))
            << testing::PrintToString(item.strClass);
        EXPECT_EQ(item.strText, expected.pszText);
        // Printed in hexadecimal on a failure, to be read against the style constants.
        EXPECT_EQ(item.nStyle, expected.nStyle) << std::hex << item.nStyle;
        EXPECT_EQ(item.nExStyle, 0u);
        EXPECT_TRUE(SamePlace(item.place, expected.place));
    }
}

// GoogleTest builds a new fixture for each test, so every test works on a harness of its own.
class MainWindowTest : public ::testing::Test {
protected:
    CDialogHarness m_window;
};

TEST_F(MainWindowTest, OpensAtTheTemplateSizeWithItsControlsInPlace) {
    HWND hDialog = m_window.Window();
    ASSERT_NE(hDialog, nullptr);
    EXPECT_EQ(ReadText(hDialog), L"Brindle");
    RECT client{};
    GetClientRect(hDialog, &client);
    // A client rectangle starts at 0, 0, so its right and bottom are also its width and height and
    // compare directly with the converted size.
    EXPECT_TRUE(SamePlace(client, ToPixels(hDialog, {0, 0, 483, 260})));

    // The dialog manager creates controls in template order, each below the one before in the Z
    // order. Walking from the first child through GW_HWNDNEXT therefore meets them in the order of
    // kControls.
    HWND hControl = GetWindow(hDialog, GW_CHILD);
    for (const SControl& expected : kControls) {
        SCOPED_TRACE(Describe(expected));
        ASSERT_NE(hControl, nullptr);
        EXPECT_EQ(GetDlgCtrlID(hControl), expected.nID);
        EXPECT_EQ(ClassNameOf(hControl), expected.pszClass);
        // Edit boxes are left out because the running dialog fills them: the megabyte box shows
        // "0" where the template has no text. The wstring makes this a comparison of characters;
        // two bare pointers would compare addresses.
        if (expected.pszClass != std::wstring(L"Edit")) {
            EXPECT_EQ(ReadText(hControl), expected.pszText);
        }
        EXPECT_TRUE(SamePlace(PlaceInDialog(hDialog, hControl), ToPixels(hDialog, expected.place)));
        hControl = GetWindow(hControl, GW_HWNDNEXT);
    }
    EXPECT_EQ(hControl, nullptr) << "more controls than the template's";
}

TEST_F(MainWindowTest, TabFollowsTemplateOrderAndTheRadioButtonsShareAGroup) {
    HWND hDialog = m_window.Window();
    ASSERT_NE(hDialog, nullptr);
    // The megabyte box is disabled on a first run; the checked radio button
    // takes a tab stop of its own, as the system gives one to a checked radio.
    const std::vector<int> tabOrder = {IDOK,       IDCANCEL,   IDC_BROWSE,   IDC_LOGPATH,
                                       IDC_LOOTED, IDC_RANDOM, IDC_WHOLEFILE};
    HWND hControl = m_window.Control(IDOK);
    // Starts at 1 because the first step leaves IDOK. The last step, i = 7, wraps to index 0 and
    // expects IDOK again, which shows that the cycle has no further stop.
    for (std::size_t i = 1; i <= tabOrder.size(); ++i) {
        hControl = GetNextDlgTabItem(hDialog, hControl, FALSE);
        EXPECT_EQ(GetDlgCtrlID(hControl), tabOrder[i % tabOrder.size()]);
    }
    // An automatic radio button clears the others of its group when clicked, so Whole File going
    // off shows that the two share one. SendMessageW returns once the click is handled, so the
    // checks need no wait.
    SendMessageW(m_window.Control(IDC_LAST), BM_CLICK, 0, 0);
    EXPECT_TRUE(IsChecked(m_window.Control(IDC_LAST)));
    EXPECT_FALSE(IsChecked(m_window.Control(IDC_WHOLEFILE)));
}

TEST_F(MainWindowTest, ShowsTheDefaultsOnAFirstRun) {
    EXPECT_EQ(ReadText(m_window.Control(IDC_LOGPATH)), L"");
    EXPECT_EQ(ReadText(m_window.Control(IDC_READSIZE)), L"0");
    EXPECT_TRUE(IsChecked(m_window.Control(IDC_WHOLEFILE)));
    EXPECT_FALSE(IsChecked(m_window.Control(IDC_LAST)));
    EXPECT_FALSE(IsWindowEnabled(m_window.Control(IDC_READSIZE)));
    HWND hFocus = nullptr;
    // GetFocus knows only the focus of the calling thread, so it has to be asked on the window's
    // thread.
    m_window.RunOnUi([&](CProbeDlg&) { hFocus = GetFocus(); });
    EXPECT_EQ(hFocus, m_window.Control(IDOK));
    EXPECT_EQ(SendMessageW(m_window.Control(IDC_PROGRESS), PBM_GETPOS, 0, 0), 0);
}

TEST_F(MainWindowTest, HasTheFileOptionsViewAndHelpMenus) {
    HMENU hMenu = GetMenu(m_window.Window());
    ASSERT_NE(hMenu, nullptr);
    ASSERT_EQ(GetMenuItemCount(hMenu), 4);
    struct SItem {
        const wchar_t* pszText;
        UINT nCommand;
    };
    struct SPopup {
        const wchar_t* pszText;
        std::vector<SItem> items;
    };
    // The separator reads as an empty text with the id 0, a submenu's item
    // with the id -1.
    constexpr auto kSubmenu = static_cast<UINT>(-1);
    const SPopup popups[] = {
        {L"File",
         {{L"Open Newest Log", ID_FILE_OPENNEWEST},
          {L"Open Logs...", ID_FILE_OPENLOGS},
          {L"Archive Old Lines...", ID_FILE_ARCHIVE},
          {L"Save Results As...", ID_FILE_SAVERESULTS},
          {L"", 0},
          {L"Exit", ID_FILE_EXIT}}},
        {L"Options",
         {{L"Follow the Log", ID_OPTIONS_FOLLOW},
          {L"Follow the Newest Log", ID_OPTIONS_FOLLOWNEWEST},
          {L"Group Rolls by Range", ID_OPTIONS_BYRANGE},
          {L"First Roll Counts", ID_OPTIONS_FIRSTROLLONLY},
          {L"Close Roll Sets", kSubmenu},
          {L"Current Servers' Log Lines", ID_OPTIONS_CURRENTFORMS},
          {L"", 0},
          {L"Always on Top", ID_OPTIONS_TOPMOST},
          {L"Resizable Window", ID_OPTIONS_RESIZABLE},
          {L"Flash When a Roll Set Closes", ID_OPTIONS_FLASH}}},
        {L"View",
         {{L"Awards\tCtrl+Shift+A", ID_VIEW_AWARDS},
          {L"Roll Overlay\tCtrl+Shift+O", ID_VIEW_ROLLOVERLAY},
          {L"Overlay Click-Through", ID_VIEW_OVERLAYCLICKTHROUGH}}},
        {L"Help", {{L"About", ID_HELP_ABOUT}}},
    };
    for (UINT i = 0; i < std::size(popups); ++i) {
        EXPECT_EQ(MenuText(hMenu, i), popups[i].pszText);
        HMENU hPopup = GetSubMenu(hMenu, static_cast<int>(i));
        ASSERT_NE(hPopup, nullptr);
        ASSERT_EQ(GetMenuItemCount(hPopup), static_cast<int>(popups[i].items.size()));
        for (UINT j = 0; j < popups[i].items.size(); ++j) {
            EXPECT_EQ(MenuText(hPopup, j), popups[i].items[j].pszText);
            EXPECT_EQ(GetMenuItemID(hPopup, static_cast<int>(j)), popups[i].items[j].nCommand);
        }
    }
    const SItem pauses[] = {
        {L"At /who Only", ID_OPTIONS_PAUSE_WHO},
        {L"After 30 Seconds", ID_OPTIONS_PAUSE_30S},
        {L"After 1 Minute", ID_OPTIONS_PAUSE_1M},
        {L"After 2 Minutes", ID_OPTIONS_PAUSE_2M},
        {L"After 5 Minutes", ID_OPTIONS_PAUSE_5M},
        {L"30 Seconds After the First Roll", ID_OPTIONS_TIMER_30S},
        {L"45 Seconds After the First Roll", ID_OPTIONS_TIMER_45S},
        {L"1 Minute After the First Roll", ID_OPTIONS_TIMER_1M},
        {L"2 Minutes After the First Roll", ID_OPTIONS_TIMER_2M},
    };
    const std::vector<SItem>& options = popups[1].items;
    const auto pauseItem = std::find_if(options.begin(), options.end(), [](const SItem& item) {
        return item.nCommand == kSubmenu;
    });
    HMENU hPauses = GetSubMenu(GetSubMenu(hMenu, 1), static_cast<int>(pauseItem - options.begin()));
    ASSERT_NE(hPauses, nullptr);
    ASSERT_EQ(GetMenuItemCount(hPauses), static_cast<int>(std::size(pauses)));
    for (UINT j = 0; j < std::size(pauses); ++j) {
        EXPECT_EQ(MenuText(hPauses, j), pauses[j].pszText);
        EXPECT_EQ(GetMenuItemID(hPauses, static_cast<int>(j)), pauses[j].nCommand);
    }
}

TEST_F(MainWindowTest, SystemMenuEndsWithASeparatorAndTheAboutEntry) {
    HMENU hSystemMenu = nullptr;
    // FALSE returns the window's own copy of the system menu. TRUE would reset it to the default
    // and discard the entries this test looks for.
    m_window.RunOnUi(
        [&](CProbeDlg& dialog) { hSystemMenu = GetSystemMenu(dialog.GetSafeHwnd(), FALSE); });
    ASSERT_NE(hSystemMenu, nullptr);
    const int count = GetMenuItemCount(hSystemMenu);
    ASSERT_GE(count, 2);
    MENUITEMINFOW separator{};
    // Must be set before the call, which fails on a wrong size.
    separator.cbSize = sizeof(separator);
    separator.fMask = MIIM_FTYPE;
    // TRUE makes the second argument a position: count - 2 is the last item but one.
    ASSERT_TRUE(GetMenuItemInfoW(hSystemMenu, static_cast<UINT>(count - 2), TRUE, &separator));
    // Masked, as fType can carry other bits beside the separator's.
    EXPECT_NE(separator.fType & MFT_SEPARATOR, 0u);
    EXPECT_EQ(MenuText(hSystemMenu, static_cast<UINT>(count - 1)), L"&About Brindle...");
    EXPECT_EQ(GetMenuItemID(hSystemMenu, count - 1), static_cast<UINT>(IDM_ABOUTBOX));
}

} // namespace

namespace {

POINT Centre(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// A failed ASSERT leaves only this helper, not the test that called it.
void ExpectCentredOver(HWND hWnd, const RECT& area) {
    RECT window{};
    ASSERT_TRUE(GetWindowRect(hWnd, &window));
    const POINT windowCentre = Centre(window);
    const POINT areaCentre = Centre(area);
    // Two pixels of slack for halves lost in whole-number division: a window 725 wide on an area
    // 1920 wide can lie from 597 to 1322, whose centre comes out as 959 against 960.
    EXPECT_NEAR(windowCentre.x, areaCentre.x, 2);
    EXPECT_NEAR(windowCentre.y, areaCentre.y, 2);
}

} // namespace

TEST_F(MainWindowTest, OpensCentredOnTheWorkAreaAndTheAboutBoxOverIt) {
    RECT workArea{};
    // The work area is the primary monitor's screen without the taskbar.
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0));
    ExpectCentredOver(m_window.Window(), workArea);
    // Moved away first, so that the About box cannot pass by being centred on
    // the screen too.
    SetWindowPos(m_window.Window(), nullptr, workArea.left + 3, workArea.top + 5, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Read after the move, so the About box is measured against where the window now stands.
    RECT mainWindow{};
    ASSERT_TRUE(GetWindowRect(m_window.Window(), &mainWindow));
    // Set by the second callback. The check on the About box sits inside that callback, so without
    // the flag the test would pass when no box opened.
    bool bSeen = false;
    m_window.RunOnUiWithDialog(
        [](CProbeDlg& dialog) { SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, ID_HELP_ABOUT, 0); },
        [&](HWND hAbout) {
            bSeen = true;
            ExpectCentredOver(hAbout, mainWindow);
        });
    EXPECT_TRUE(bSeen);
}
