// Resizable Window on the real window: the frame it adds and takes away at
// run time, the controls following a new size, the smallest size its
// controls allow, a move to another scale, and the placement kept between runs.
#include "dialog_harness.h"
#include "dpi_layout.h"
#include "resource.h"
#include "saved_settings.h"
#include "settings/settings_store.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// A window counts as resizable only with both bits set and as fixed only with both clear, so one
// that holds just one of them fails either check.
constexpr LONG_PTR kSizingStyles = WS_THICKFRAME | WS_MAXIMIZEBOX;

bool Resizable(HWND hWnd) {
    return (GetWindowLongPtrW(hWnd, GWL_STYLE) & kSizingStyles) == kSizingStyles;
}
bool HasNoSizingStyle(HWND hWnd) {
    return (GetWindowLongPtrW(hWnd, GWL_STYLE) & kSizingStyles) == 0;
}

RECT WindowRect(HWND hWnd) {
    RECT rect{};
    GetWindowRect(hWnd, &rect);
    return rect;
}

// GetClientRect gives a left and top of zero, so right and bottom are already the width and
// height.
SIZE ClientSize(HWND hWnd) {
    RECT client{};
    GetClientRect(hWnd, &client);
    return {client.right, client.bottom};
}

// Left, top, right, bottom of each: comparable and printable.
std::vector<LONG> Edges(const std::vector<RECT>& rects) {
    std::vector<LONG> edges;
    for (const RECT& rect : rects) {
        // Each rectangle adds four numbers in order, so a mismatch at index 9 is the top edge of
        // the third rectangle: 9 / 4 is 2 and 9 % 4 is 1.
        edges.insert(edges.end(), {rect.left, rect.top, rect.right, rect.bottom});
    }
    return edges;
}
std::vector<LONG> Edges(const RECT& rect) {
    return Edges(std::vector<RECT>{rect});
}
// SIZE has no comparison of its own; as a vector it can go to EXPECT_EQ and be printed when it
// differs.
std::vector<LONG> Sizes(SIZE size) {
    return {size.cx, size.cy};
}

// Sizes the window, its top-left corner kept, by the width and height given.
void Grow(HWND hWnd, LONG dx, LONG dy) {
    // The growth is added to the outer size. The frame stays as it is, so the client area changes
    // by the same number of pixels; negative values shrink the window.
    const RECT window = WindowRect(hWnd);
    SetWindowPos(hWnd, nullptr, 0, 0, window.right - window.left + dx,
                 window.bottom - window.top + dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The main window with Resizable Window stored as on before it opens.
CDialogHarness ResizableWindow(bool bForgetSettings = true) {
    // Forgetting comes before the option is stored, or it would take the option with it. Passing
    // false keeps what an earlier window in the same test left behind, which is how the placement
    // reaches the next run.
    if (bForgetSettings) {
        ForgetSavedSettings();
    }
    SaveNumber(L"Resizable", 1);
    return CDialogHarness(std::make_unique<CProbeDlg>(), false);
}

// "Placement" as stored: left, top, right, bottom, maximised.
std::optional<std::vector<std::int32_t>> SavedPlacement() {
    // Five 32-bit numbers make 20 bytes, and that exact size is part of the format checked here.
    std::array<std::int32_t, 5> numbers{};
    DWORD nBytes = sizeof numbers;
    // A missing value, one of another registry type and one longer than the buffer all fail the
    // call. A shorter one succeeds with a smaller nBytes, which is why the size is compared as
    // well.
    if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKeyPath, L"Placement", RRF_RT_REG_BINARY, nullptr,
                     numbers.data(), &nBytes) != ERROR_SUCCESS ||
        nBytes != sizeof numbers) {
        return std::nullopt;
    }
    return std::vector<std::int32_t>(numbers.begin(), numbers.end());
}
// Writes the same 20 bytes that SavedPlacement reads, so that a test can plant a placement before
// a window opens. RegSetKeyValueW creates the key when it is not there yet.
void SavePlacement(const std::array<std::int32_t, 5>& numbers) {
    RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKeyPath, L"Placement", REG_BINARY, numbers.data(),
                    sizeof numbers);
}

// Compares midpoints and allows 2 pixels, since halving whole numbers loses the odd pixel on both
// sides. A failed ASSERT leaves only this helper, not the test that called it.
void ExpectCentredOnTheWorkArea(HWND hWnd) {
    RECT area{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0));
    const RECT window = WindowRect(hWnd);
    EXPECT_NEAR((window.left + window.right) / 2, (area.left + area.right) / 2, 2);
    EXPECT_NEAR((window.top + window.bottom) / 2, (area.top + area.bottom) / 2, 2);
}

} // namespace

TEST(ResizableWindow, TurnedOnAndOffAtRunTimeItKeepsTheTemplateLayout) {
    CDialogHarness window;
    HWND hWnd = window.Window();
    ASSERT_TRUE(HasNoSizingStyle(hWnd));
    // The client size and control positions under the fixed frame are the yardstick for both
    // switches below.
    const SIZE client = ClientSize(hWnd);
    const std::vector<RECT> controls = ChildRects(hWnd);

    SendCommand(hWnd, ID_OPTIONS_RESIZABLE);
    EXPECT_TRUE(Resizable(hWnd));
    // The client area is compared and not the window rectangle: the sizing frame may differ in
    // thickness, so the outer size may change while the layout must not.
    EXPECT_EQ(Sizes(ClientSize(hWnd)), Sizes(client));
    EXPECT_EQ(Edges(ChildRects(hWnd)), Edges(controls));

    // Grown and maximised, then off: the fixed frame and the template's size.
    Grow(hWnd, 150, 90);
    window.RunOnUi([](CProbeDlg& dialog) { ShowWindow(dialog.GetSafeHwnd(), SW_MAXIMIZE); });
    // Without this, the later check that the window is no longer maximised would pass even if
    // maximising had never worked.
    ASSERT_TRUE(IsZoomed(hWnd));
    SendCommand(hWnd, ID_OPTIONS_RESIZABLE);
    EXPECT_TRUE(HasNoSizingStyle(hWnd));
    EXPECT_FALSE(IsZoomed(hWnd));
    EXPECT_EQ(Sizes(ClientSize(hWnd)), Sizes(client));
    EXPECT_EQ(Edges(ChildRects(hWnd)), Edges(controls));
    // Read while the window is still open, so the choice has to be stored when the command runs
    // and not at close.
    EXPECT_EQ(SavedNumber(L"Resizable"), 0u);
}

TEST(ResizableWindow, PanesShareTheGrowthAndTheBottomRowFollowsIt) {
    CDialogHarness window = ResizableWindow();
    HWND hWnd = window.Window();
    const std::vector<RECT> before = ChildRects(hWnd);
    // The faults of the opening layout are kept for comparison, so that only faults the growth
    // brings in fail the test.
    std::vector<std::string> faultsBefore;
    window.RunOnUi([&](CProbeDlg& dialog) { faultsBefore = LayoutFaults(dialog.GetSafeHwnd()); });
    // The two panes split the extra width, 100 each: the roll pane's right edge and the loot
    // pane's left edge both move by 100, which keeps the gap between them. The extra height goes
    // wholly to the panes, and what lies below them moves down by 100.
    Grow(hWnd, 200, 100);
    const std::vector<RECT> after = ChildRects(hWnd);
    struct SMove {
        const char* pszControl;
        LONG left, top, right, bottom; // each edge's move, in pixels
    };
    // In template order, for 200 pixels wider and 100 taller.
    const SMove moves[] = {
        {"Read Log File", 100, 100, 100, 100},
        {"Exit", 100, 100, 100, 100},
        {"Browse", 0, 0, 0, 0},
        {"path box", 0, 0, 0, 0},
        {"/random group", 0, 0, 100, 100},
        {"looted group", 100, 0, 200, 100},
        {"progress bar", 0, 100, 200, 100},
        {"loot pane", 100, 0, 200, 100},
        {"roll pane", 0, 0, 100, 100},
        {"Whole File", 0, 0, 0, 0},
        {"Last", 0, 0, 0, 0},
        {"megabyte box", 0, 0, 0, 0},
        {"MB", 0, 0, 0, 0},
        {"Read:", 0, 0, 0, 0},
        {"note", 0, 100, 0, 100},
    };
    // Rows are matched to controls by position alone. A control added to or taken from the
    // template must stop the test here, before the loop reads past the table or blames the wrong
    // control.
    ASSERT_EQ(after.size(), std::size(moves));
    for (std::size_t n = 0; n < after.size(); ++n) {
        const SMove& move = moves[n];
        SCOPED_TRACE(move.pszControl);
        // A row of 0, 0, 100, 100 means the control stays put and grows by 100 both ways; 100,
        // 100, 100, 100 means it moves and keeps its size.
        EXPECT_EQ(Edges(after[n]),
                  Edges(RECT{before[n].left + move.left, before[n].top + move.top,
                             before[n].right + move.right, before[n].bottom + move.bottom}));
    }
    std::vector<std::string> faults;
    window.RunOnUi([&](CProbeDlg& dialog) { faults = LayoutFaults(dialog.GetSafeHwnd()); });
    EXPECT_EQ(faults, faultsBefore); // growing cuts nothing off and overlaps nothing
}

// It shrinks below the template's size, but no further than its controls
// need: nothing cut off or overlapping that was not at the template's size.
TEST(ResizableWindow, ShrinksAsFarAsItsControlsAllow) {
    CDialogHarness window = ResizableWindow();
    HWND hWnd = window.Window();
    const RECT first = WindowRect(hWnd);
    std::vector<std::string> faultsBefore;
    window.RunOnUi([&](CProbeDlg& dialog) { faultsBefore = LayoutFaults(dialog.GetSafeHwnd()); });
    // Asks for more than the window is expected to give. Where it stops is its own choice, and the
    // checks below judge that size.
    Grow(hWnd, -400, -300);
    const RECT shrunk = WindowRect(hWnd);
    EXPECT_LT(shrunk.right - shrunk.left, first.right - first.left);
    EXPECT_LT(shrunk.bottom - shrunk.top, first.bottom - first.top);
    std::vector<std::string> faults;
    window.RunOnUi([&](CProbeDlg& dialog) { faults = LayoutFaults(dialog.GetSafeHwnd()); });
    EXPECT_EQ(faults, faultsBefore);
    // What a drag of the border asks for.
    MINMAXINFO limits{};
    // The minimum track size is an outer window size, so it compares directly with the window
    // rectangle. Equality means that a drag and a SetWindowPos call stop at the same limit.
    SendMessageW(hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, shrunk.right - shrunk.left);
    EXPECT_EQ(limits.ptMinTrackSize.y, shrunk.bottom - shrunk.top);
}

TEST(ResizableWindow, AMoveToAnotherScaleAndBackKeepsTheGrownLayout) {
    CDialogHarness window = ResizableWindow();
    HWND hWnd = window.Window();
    // This is the size the window opens with, not the least it allows.
    const RECT smallest = WindowRect(hWnd);
    Grow(hWnd, 40, 30); // so that half as large again still fits the screen
    const RECT grown = WindowRect(hWnd);
    const std::vector<RECT> controls = ChildRects(hWnd);

    // 144 / 96 is 3 / 2, so a window 800 wide would be offered 1200. The top-left corner stays
    // where it was.
    RECT larger{grown.left, grown.top, grown.left + (grown.right - grown.left) * 3 / 2,
                grown.top + (grown.bottom - grown.top) * 3 / 2};
    // The message carries the new scale for x and y in wParam and the suggested rectangle in
    // lParam. SendMessageW returns only once it is handled, so a local rectangle lives long
    // enough.
    SendMessageW(hWnd, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&larger));
    EXPECT_EQ(Edges(WindowRect(hWnd)), Edges(larger));
    std::vector<std::string> faults;
    window.RunOnUi([&](CProbeDlg& dialog) { faults = LayoutFaults(dialog.GetSafeHwnd()); });
    EXPECT_EQ(faults, std::vector<std::string>{});
    // The smallest size scales too.
    MINMAXINFO limits{};
    SendMessageW(hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    // At the first scale the window can shrink below its opening size. A minimum above that
    // opening size therefore shows that the limit was scaled up.
    EXPECT_GT(limits.ptMinTrackSize.x, smallest.right - smallest.left);

    RECT back = grown;
    SendMessageW(hWnd, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&back));
    EXPECT_EQ(Edges(WindowRect(hWnd)), Edges(grown));
    // The controls must return to the very pixel, so rounding at the larger scale may not leak
    // into the layout at the smaller one.
    EXPECT_EQ(Edges(ChildRects(hWnd)), Edges(controls));
}

TEST(ResizableWindow, ThePlacementIsStoredAtCloseAndRestoredAtStart) {
    RECT normal{};
    {
        CDialogHarness window = ResizableWindow();
        HWND hWnd = window.Window();
        // Moved away from where it opened, so that the next run can match this position only by
        // reading the stored one.
        SetWindowPos(hWnd, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Grow(hWnd, 130, 70);
        normal = WindowRect(hWnd);
        window.Close();
    }
    EXPECT_EQ(SavedPlacement(),
              (std::vector<std::int32_t>{normal.left, normal.top, normal.right, normal.bottom, 0}));
    {
        // False keeps the placement stored by the window before. Each window lives in its own
        // block, so it is gone before the next one opens.
        CDialogHarness window = ResizableWindow(false);
        HWND hWnd = window.Window();
        EXPECT_EQ(Edges(WindowRect(hWnd)), Edges(normal));
        EXPECT_FALSE(IsZoomed(hWnd));
        window.RunOnUi([](CProbeDlg& dialog) { ShowWindow(dialog.GetSafeHwnd(), SW_MAXIMIZE); });
        window.Close();
    }
    // Closed while maximised, the window still stores its normal rectangle, with only the fifth
    // number turning to 1.
    EXPECT_EQ(SavedPlacement(),
              (std::vector<std::int32_t>{normal.left, normal.top, normal.right, normal.bottom, 1}));
    {
        CDialogHarness window = ResizableWindow(false);
        HWND hWnd = window.Window();
        EXPECT_TRUE(IsZoomed(hWnd));
        // Restoring shows that the normal rectangle came through a run that began maximised.
        window.RunOnUi([](CProbeDlg& dialog) { ShowWindow(dialog.GetSafeHwnd(), SW_RESTORE); });
        EXPECT_EQ(Edges(WindowRect(hWnd)), Edges(normal));
    }
}

TEST(ResizableWindow, APlacementOffEveryMonitorOrWithTheOptionOffIsIgnored) {
    struct SCase {
        const char* pszName;
        DWORD nResizable;
        std::array<std::int32_t, 5> placement;
    };
    // Each case has a single reason to be ignored. The first is a plain 1000 by 600 window, only
    // far from the screen; the second is a usable position with the maximised mark, so only the
    // option being off can rule it out.
    const SCase cases[] = {
        {"off every monitor", 1, {-30000, -30000, -29000, -29400, 0}},
        {"option off", 0, {40, 30, 900, 600, 1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ForgetSavedSettings();
        SaveNumber(L"Resizable", c.nResizable);
        SavePlacement(c.placement);
        CDialogHarness window(std::make_unique<CProbeDlg>(), false);
        EXPECT_FALSE(IsZoomed(window.Window()));
        // The template's 483 by 260 are dialog units; MapDialogRect turns them into pixels with
        // the dialog's own font.
        RECT templateClient{0, 0, 483, 260};
        MapDialogRect(window.Window(), &templateClient);
        EXPECT_EQ(Sizes(ClientSize(window.Window())),
                  Sizes({templateClient.right, templateClient.bottom}));
        ExpectCentredOnTheWorkArea(window.Window());
    }
}

TEST(ResizableWindow, WithTheOptionOffNothingIsStoredAtClose) {
    {
        CDialogHarness window;
        window.Close();
    }
    // An absent value is expected here, which is not the same as one holding five zeros.
    EXPECT_EQ(SavedPlacement(), std::nullopt);
}
