// The main window at another scale: nothing cut off or out of place at 150 %
// (in a process of its own, started with the system set to 144 DPI), and a
// move onto a monitor of 150 % and back.
#include "dialog_harness.h"
#include "dpi_layout.h"
#include "resource.h"
#include "win/dpi_scale.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <optional>
#include <vector>

namespace {

// The height of the control's font in pixels (negative: the character height).
LONG FontHeight(HWND hControl) {
    // A control without a font of its own answers WM_GETFONT with null; GetObjectW then fills in
    // nothing and the height stays 0.
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hControl, WM_GETFONT, 0, 0)), sizeof(font),
               &font);
    return font.lfHeight;
}

// Walks the children in the same order as ChildRects, so both lists have one entry per child at
// the same index.
std::vector<LONG> FontHeights(HWND hDialog) {
    std::vector<LONG> heights;
    for (HWND hChild = GetWindow(hDialog, GW_CHILD); hChild != nullptr;
         hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        heights.push_back(FontHeight(hChild));
    }
    return heights;
}

std::vector<std::string> FaultsOnUi(const CDialogHarness& harness) {
    std::vector<std::string> faults;
    // The lambda fills a local by reference, so this relies on RunOnUi returning after the lambda
    // has run.
    harness.RunOnUi([&](CProbeDlg& dialog) { faults = LayoutFaults(dialog.GetSafeHwnd()); });
    return faults;
}

// WM_DPICHANGED carries the DPI for both axes in wParam and a pointer to the suggested window
// rectangle in lParam. SendMessageW returns after the window has handled it, so the pointer to
// this parameter stays valid long enough; a posted message would outlive it.
void SendDpiChange(HWND hWnd, UINT nDpi, RECT suggested) {
    SendMessageW(hWnd, WM_DPICHANGED, MAKEWPARAM(nDpi, nDpi), reinterpret_cast<LPARAM>(&suggested));
}

RECT WindowRect(HWND hWnd) {
    RECT rect{};
    GetWindowRect(hWnd, &rect);
    return rect;
}

// Left, top, right, bottom: comparable and printable.
std::vector<LONG> Edges(const std::vector<RECT>& rects) {
    std::vector<LONG> edges;
    for (const RECT& rect : rects) {
        edges.insert(edges.end(), {rect.left, rect.top, rect.right, rect.bottom});
    }
    return edges;
}

TEST(HighDpiTest, MoveTo150PercentScalesEverythingAndBackIsPixelForPixel) {
    const CDialogHarness harness;
    HWND hWnd = harness.Window();
    HWND hProgress = harness.Control(IDC_PROGRESS);
    // Both values lie beyond a progress bar's default range of 0 to 100, so a control that lost
    // its state in the change would show it below.
    SendMessageW(hProgress, PBM_SETRANGE32, 0, 1000);
    SendMessageW(hProgress, PBM_SETPOS, 400, 0);
    const RECT window = WindowRect(hWnd);
    const std::vector<RECT> before = ChildRects(hWnd);
    const std::vector<LONG> fontsBefore = FontHeights(hWnd);
    // 8 * 96 / 72 is 10.67, rounded to 11.
    ASSERT_EQ(fontsBefore.front(), -11); // 8 points at 96 DPI

    // 144 / 96 is 3 / 2. The top left corner stays, and a width of 401 becomes 601, as integer
    // division drops the half.
    const RECT larger{window.left, window.top, window.left + (window.right - window.left) * 3 / 2,
                      window.top + (window.bottom - window.top) * 3 / 2};
    SendDpiChange(hWnd, 144, larger);
    EXPECT_EQ(Edges({WindowRect(hWnd)}), Edges({larger}));
    const std::vector<RECT> scaled = ChildRects(hWnd);
    ASSERT_EQ(scaled.size(), before.size());
    // Each edge is rounded by itself, not the width: left 7 and right 20 become 11 and 30, 19
    // wide, although 13 * 3 / 2 would round to 20. Controls that shared an edge before therefore
    // still share it.
    for (std::size_t n = 0; n < before.size(); ++n) {
        EXPECT_EQ(scaled[n].left, MulDiv(before[n].left, 3, 2)) << n;
        EXPECT_EQ(scaled[n].top, MulDiv(before[n].top, 3, 2)) << n;
        EXPECT_EQ(scaled[n].right, MulDiv(before[n].right, 3, 2)) << n;
        EXPECT_EQ(scaled[n].bottom, MulDiv(before[n].bottom, 3, 2)) << n;
    }
    // 8 points at 144 DPI are 8 * 144 / 72 = 16 pixels. Scaling the rounded -11 with MulDiv would
    // give -17, so this also tells that the height comes from the point size.
    EXPECT_EQ(FontHeights(hWnd), std::vector<LONG>(before.size(), -16));
    EXPECT_EQ(SendMessageW(hProgress, PBM_GETPOS, 0, 0), 400);
    EXPECT_EQ(SendMessageW(hProgress, PBM_GETRANGE, FALSE, 0), 1000);
    EXPECT_EQ(FaultsOnUi(harness), std::vector<std::string>{});

    // Rounding must not add up over the way there and back: a left edge that went from 7 to 11 has
    // to be 7 again.
    SendDpiChange(hWnd, 96, window);
    EXPECT_EQ(Edges({WindowRect(hWnd)}), Edges({window}));
    EXPECT_EQ(Edges(ChildRects(hWnd)), Edges(before));
    EXPECT_EQ(FontHeights(hWnd), fontsBefore);
    EXPECT_EQ(SendMessageW(hProgress, PBM_GETPOS, 0, 0), 400);
}

// HKCU\Control Panel\Desktop's LogPixels, the system DPI that Wine gives the
// processes started while it is set; the old value is put back at the end.
class CSystemDpi {
public:
    explicit CSystemDpi(DWORD nDpi) {
        RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &m_hKey, nullptr);
        DWORD nOld = 0;
        DWORD size = sizeof(nOld);
        if (RegQueryValueExW(m_hKey, L"LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&nOld),
                             &size) == ERROR_SUCCESS) {
            m_nOld = nOld;
        }
        RegSetValueExW(m_hKey, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&nDpi),
                       sizeof(nDpi));
    }
    ~CSystemDpi() {
        // A value that was absent before is deleted rather than written as some default, so
        // processes started later find the registry as it was.
        if (m_nOld) {
            RegSetValueExW(m_hKey, L"LogPixels", 0, REG_DWORD,
                           reinterpret_cast<const BYTE*>(&*m_nOld), sizeof(*m_nOld));
        } else {
            RegDeleteValueW(m_hKey, L"LogPixels");
        }
        RegCloseKey(m_hKey);
    }
    // A copy would restore the old value and close the key a second time.
    CSystemDpi(const CSystemDpi&) = delete;
    CSystemDpi& operator=(const CSystemDpi&) = delete;

private:
    HKEY m_hKey = nullptr;
    std::optional<DWORD> m_nOld;
};

// Runs one test of this program in a process of its own; its exit status.
DWORD RunTestInOwnProcess(const wchar_t* pszFilter) {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    // The quotes keep a path with spaces in one piece. The flag for disabled tests is needed
    // because the test to run has DISABLED_ in its name, which keeps it out of an ordinary run at
    // the normal scale.
    std::wstring commandLine = std::wstring(L"\"") + self +
                               L"\" --gtest_also_run_disabled_tests --gtest_filter=" + pszFilter;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(self, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return GetLastError();
    }
    CloseHandle(process.hThread);
    // After a timeout of two minutes the child is ended and this value is returned; it is not 0,
    // so the caller's check fails just as for a failed test.
    DWORD nStatus = STILL_ACTIVE;
    if (WaitForSingleObject(process.hProcess, 120'000) == WAIT_OBJECT_0) {
        GetExitCodeProcess(process.hProcess, &nStatus);
    } else {
        TerminateProcess(process.hProcess, 1);
    }
    CloseHandle(process.hProcess);
    return nStatus;
}

TEST(HighDpiTest, NothingIsClippedAt150Percent) {
    // Must be a named object that lives to the end of the test: the child reads the setting when
    // it starts, and the destructor puts the old one back after the child has ended.
    const CSystemDpi systemDpi(144);
    EXPECT_EQ(RunTestInOwnProcess(L"HighDpiAt144.*"), 0u);
}

// Run by the test above, in a process started at 144 DPI.
TEST(HighDpiAt144, DISABLED_WindowFitsItsTexts) {
    const CDialogHarness harness;
    // Stops here if the process did not get the 144 DPI, since the checks below would then say
    // nothing about that scale.
    ASSERT_EQ(DpiOfWindow(harness.Window()), 144u);
    EXPECT_EQ(FontHeights(harness.Window()),
              std::vector<LONG>(ChildRects(harness.Window()).size(), -16));
    EXPECT_EQ(FaultsOnUi(harness), std::vector<std::string>{});
}

} // namespace
