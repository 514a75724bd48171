// GoogleTest's main for the window tests.
//
// Under Wine without a window manager (Xvfb), every window that is destroyed
// waits two seconds for the manager to confirm that it is gone, unless Wine
// handles the windows by itself (X11 driver option "Managed" = "N"). Wine
// reads that option when a process starts, so a test process that finds it
// unset sets it in the prefix (a throwaway one under scripts/wine-run) and runs
// itself again; the Brindle.exe processes that the tests start find it set.
#include <gtest/gtest.h>

#include "win/handle.h"

#include <string>

#include <windows.h>

namespace {

constexpr const wchar_t* kX11DriverKey = L"Software\\Wine\\X11 Driver";

bool RunningUnderWine() {
    HMODULE hNtdll = GetModuleHandleW(L"ntdll.dll");
    return hNtdll != nullptr && GetProcAddress(hNtdll, "wine_get_version") != nullptr;
}

bool WineManagesWindowsItself() {
    wchar_t value[8] = {};
    DWORD size = sizeof(value);
    return RegGetValueW(HKEY_CURRENT_USER, kX11DriverKey, L"Managed", RRF_RT_REG_SZ, nullptr, value,
                        &size) == ERROR_SUCCESS &&
           (value[0] == L'N' || value[0] == L'n');
}

HANDLE Inheritable(HANDLE hHandle) {
    SetHandleInformation(hHandle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return hHandle;
}

// Runs this program again with the same arguments and standard handles and
// returns its exit status.
int RunAgain() {
    std::wstring commandLine = GetCommandLineW();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = Inheritable(GetStdHandle(STD_INPUT_HANDLE));
    startup.hStdOutput = Inheritable(GetStdHandle(STD_OUTPUT_HANDLE));
    startup.hStdError = Inheritable(GetStdHandle(STD_ERROR_HANDLE));
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return 1;
    }
    const CHandle hProcess(process.hProcess);
    const CHandle hThread(process.hThread);
    WaitForSingleObject(hProcess.Get(), INFINITE);
    DWORD nExitCode = 1;
    GetExitCodeProcess(hProcess.Get(), &nExitCode);
    return static_cast<int>(nExitCode);
}

} // namespace

int main(int argc, char** argv) {
    if (RunningUnderWine() && !WineManagesWindowsItself()) {
        RegSetKeyValueW(HKEY_CURRENT_USER, kX11DriverKey, L"Managed", REG_SZ, L"N",
                        2 * sizeof(wchar_t));
        if (WineManagesWindowsItself()) {
            return RunAgain();
        }
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
