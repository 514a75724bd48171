/*
 * Starts the Brindle programs as child processes and gives tests their output, main window and
 * exit status. RunBrindleScan does its work in one call, with a temporary file carrying the
 * child's output back. CBrindleProcess keeps the process handle from constructor to destructor:
 * the constructor polls for the window, and the destructor asks WaitForExit whether there is still
 * something to end.
 */
#include "brindle_process.h"

#include "resource.h"
#include "temp_file.h"

#include <fstream>
#include <iterator>

std::wstring BrindleExePath() {
    return WindowsPath(BRINDLE_EXE_PATH);
}

std::wstring BrindleScanExePath() {
    return WindowsPath(BRINDLE_SCAN_EXE_PATH);
}

std::optional<std::string> RunBrindleScan(const std::wstring& arguments) {
    const CTempFile output;
    // The TRUE here marks the file handle as inheritable, and the TRUE passed to CreateProcessW
    // lets the child inherit it; redirection needs both.
    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    HANDLE hFile = CreateFileW(output.Path().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable,
                               CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    CHandle hOutput(hFile);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = hOutput.Get();
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    // The quotes keep a path with spaces in one piece, as CreateProcessW gets no separate program
    // name here. The arguments are appended as they stand, so the caller quotes them where needed.
    std::wstring commandLine = L"\"" + BrindleScanExePath() + L"\" " + arguments;
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return std::nullopt;
    }
    const CHandle hProcess(process.hProcess);
    const CHandle hThread(process.hThread);
    WaitForSingleObject(hProcess.Get(), INFINITE);
    // Starts as a failure, so that an exit code that cannot be read gives no output either.
    DWORD nExitCode = 1;
    GetExitCodeProcess(hProcess.Get(), &nExitCode);
    hOutput.Close();
    if (nExitCode != 0) {
        return std::nullopt;
    }
    std::ifstream in(output.Path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

HWND FindBrindleWindow(DWORD nProcessId) {
    return FindTopLevelWindow([nProcessId](HWND hWnd) {
        DWORD nWindowProcessId = 0;
        GetWindowThreadProcessId(hWnd, &nWindowProcessId);
        // The tests stop at the first mismatch, so text is read only from dialogs (class #32770)
        // of a matching process.
        return (nProcessId == 0 || nWindowProcessId == nProcessId) &&
               ClassNameOf(hWnd) == L"#32770" && ReadText(hWnd) == L"Brindle" &&
               GetDlgItem(hWnd, IDC_RANDOM) != nullptr;
    });
}

CBrindleProcess::CBrindleProcess(const std::wstring& exePath) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + exePath + L"\"";
    if (!CreateProcessW(exePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        return;
    }
    m_hProcess = CHandle(process.hProcess);
    CHandle thread(process.hThread);
    m_nProcessId = process.dwProcessId;
    // Each poll stores what it found, so the member is null if the last one found no window.
    WaitFor([this] {
        m_hWindow = FindBrindleWindow(m_nProcessId);
        return m_hWindow != nullptr && IsWindowVisible(m_hWindow);
    });
}

CBrindleProcess::~CBrindleProcess() {
    // A zero timeout only asks: an empty result means that the process still runs.
    if (m_hProcess && !WaitForExit(0ms)) {
        TerminateProcess(m_hProcess.Get(), 1);
        // TerminateProcess returns before the process is gone, hence the wait, of at most 5 s.
        WaitForSingleObject(m_hProcess.Get(), 5000);
    }
}

std::optional<DWORD> CBrindleProcess::WaitForExit(std::chrono::milliseconds timeout) {
    // A process that never started has no handle and also gives nothing.
    if (!m_hProcess || WaitForSingleObject(m_hProcess.Get(), static_cast<DWORD>(timeout.count())) !=
                           WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD nExitCode = 0;
    GetExitCodeProcess(m_hProcess.Get(), &nExitCode);
    return nExitCode;
}
