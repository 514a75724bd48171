// Drives a running Brindle.exe for scripts/screenshot, which has no other way
// to press its buttons under Xvfb.
//   screenshot_driver.exe text ID TEXT   puts TEXT into the control ID
//   screenshot_driver.exe command ID     sends the command ID, as a click does
// Exit status 0 when the main window was found, 1 otherwise, 2 on bad usage.
#include "brindle_process.h"

#include <cstdlib>
#include <string>

int wmain(int argc, wchar_t** argv) {
    const std::wstring action = argc > 2 ? argv[1] : L"";
    if (!((action == L"text" && argc == 4) || (action == L"command" && argc == 3))) {
        return 2;
    }
    HWND hWindow = nullptr;
    WaitFor([&] { return (hWindow = FindBrindleWindow(0)) != nullptr; });
    if (hWindow == nullptr) {
        return 1;
    }
    const int nID = static_cast<int>(std::wcstol(argv[2], nullptr, 10));
    if (action == L"text") {
        WriteText(GetDlgItem(hWindow, nID), argv[3]);
    } else {
        PostCommand(hWindow, nID);
    }
    return 0;
}
