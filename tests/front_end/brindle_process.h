// The real Brindle.exe in a process of its own, found by its main window.
#pragma once

#include "win/handle.h"
#include "window_probe.h"

#include <optional>
#include <string>

#include <windows.h>

// The Brindle.exe and brindle-scan.exe of this build, as Windows paths.
std::wstring BrindleExePath();
std::wstring BrindleScanExePath();

// Runs brindle-scan.exe with the arguments and returns what it wrote to its
// standard output, byte for byte; nothing when it could not run or failed.
std::optional<std::string> RunBrindleScan(const std::wstring& arguments);

// The main window of Brindle.exe: a dialog captioned "Brindle" that holds the
// roll pane (a message box of the program carries the same caption), in the
// given process or, for 0, in any. Null when there is none.
HWND FindBrindleWindow(DWORD nProcessId);

class CBrindleProcess {
public:
    // Starts the program and waits for its main window.
    explicit CBrindleProcess(const std::wstring& exePath = BrindleExePath());
    // A process still running is ended by force.
    ~CBrindleProcess();
    CBrindleProcess(const CBrindleProcess&) = delete;
    CBrindleProcess& operator=(const CBrindleProcess&) = delete;

    // The main window; null when it did not appear.
    HWND Window() const { return m_hWindow; }
    HWND Control(int nID) const { return GetDlgItem(m_hWindow, nID); }
    // For its CPU times and memory.
    HANDLE Process() const { return m_hProcess.Get(); }

    // The exit status, or nothing when the process is still running at the end.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout);

private:
    CHandle m_hProcess;
    DWORD m_nProcessId = 0;
    HWND m_hWindow = nullptr;
};
