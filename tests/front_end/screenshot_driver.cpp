// Drives a running Brindle.exe for scripts/screenshot, which has no other way
// to press its buttons under Xvfb.
//   screenshot_driver.exe text ID TEXT   puts TEXT into the control ID
//   screenshot_driver.exe command ID     sends the command ID, as a click does
//   screenshot_driver.exe wait ID TEXT   waits until the control ID's text holds TEXT
//   screenshot_driver.exe menu N         opens the menu bar's menu N (from 0), as a click does
//   screenshot_driver.exe endmenu 0      closes the open menu
//   screenshot_driver.exe submenu N M    opens menu N and then the submenu of its item M (from
//                                        0, separators not counted), as the keyboard does
//   screenshot_driver.exe key VK         presses the key VK in the window (27, Esc, closes
//                                        one level of an open menu)
//   screenshot_driver.exe dismiss 0      closes the dialog the window opened (the About box)
//   screenshot_driver.exe top ID         scrolls the pane ID to its top
//   screenshot_driver.exe place X Y W H  once the window has a sizing border (a command
//                                        posted before has made it resizable), moves it
//                                        to X, Y and sizes it W × H pixels
// Exit status 0 when the main window was found (and what was waited for came
// within 10 s), 1 otherwise, 2 on bad usage.
#include "brindle_process.h"

#include <cstdlib>
#include <string>

int wmain(int argc, wchar_t** argv) {
    const std::wstring action = argc > 2 ? argv[1] : L"";
    const bool bTwoArguments = action == L"text" || action == L"wait" || action == L"submenu";
    const bool bOneArgument = action == L"command" || action == L"menu" || action == L"endmenu" ||
                              action == L"dismiss" || action == L"top" || action == L"key";
    const bool bFourArguments = action == L"place";
    if (!((bTwoArguments && argc == 4) || (bOneArgument && argc == 3) ||
          (bFourArguments && argc == 6))) {
        return 2;
    }
    HWND hWindow = nullptr;
    WaitFor([&] { return (hWindow = FindBrindleWindow(0)) != nullptr; });
    if (hWindow == nullptr) {
        return 1;
    }
    const int nNumber = static_cast<int>(std::wcstol(argv[2], nullptr, 10));
    if (action == L"text") {
        WriteText(GetDlgItem(hWindow, nNumber), argv[3]);
    } else if (action == L"wait") {
        const std::wstring part = argv[3];
        return WaitFor([&] {
            return ReadText(GetDlgItem(hWindow, nNumber)).find(part) != std::wstring::npos;
        })
                   ? 0
                   : 1;
    } else if (action == L"menu" || action == L"submenu") {
        // Alt (the menu bar's first title), Right to title N, Down to open it:
        // the menu of another process cannot be asked where its titles are.
        PostMessageW(hWindow, WM_SYSCOMMAND, SC_KEYMENU, 0);
        for (int title = 0; title < nNumber; ++title) {
            PostMessageW(hWindow, WM_KEYDOWN, VK_RIGHT, 0);
        }
        PostMessageW(hWindow, WM_KEYDOWN, VK_DOWN, 0);
        if (action == L"submenu") {
            // The open menu's first item is chosen: Down to item M, Right to
            // open its submenu.
            for (int item = static_cast<int>(std::wcstol(argv[3], nullptr, 10)); item > 0; --item) {
                PostMessageW(hWindow, WM_KEYDOWN, VK_DOWN, 0);
            }
            PostMessageW(hWindow, WM_KEYDOWN, VK_RIGHT, 0);
        }
    } else if (action == L"key") {
        PostMessageW(hWindow, WM_KEYDOWN, static_cast<WPARAM>(nNumber), 0);
    } else if (action == L"place") {
        const auto number = [argv](int n) {
            return static_cast<int>(std::wcstol(argv[n], nullptr, 10));
        };
        if (!WaitFor(
                [&] { return (GetWindowLongPtrW(hWindow, GWL_STYLE) & WS_THICKFRAME) != 0; })) {
            return 1;
        }
        SetWindowPos(hWindow, nullptr, nNumber, number(3), number(4), number(5),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (action == L"endmenu") {
        // As when another window takes the input: the menu's loop ends.
        PostMessageW(hWindow, WM_CANCELMODE, 0, 0);
    } else if (action == L"top") {
        PostMessageW(GetDlgItem(hWindow, nNumber), WM_VSCROLL, SB_TOP, 0);
    } else if (action == L"dismiss") {
        HWND hDialog = FindOwnedDialog(hWindow);
        if (hDialog == nullptr) {
            return 1;
        }
        PostMessageW(hDialog, WM_COMMAND, IDOK, 0);
        return WaitFor([&] { return !IsWindow(hDialog); }) ? 0 : 1;
    } else {
        PostCommand(hWindow, nNumber);
    }
    return 0;
}
