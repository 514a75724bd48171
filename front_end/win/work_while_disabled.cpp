#include "win/work_while_disabled.h"

#include "win/handle.h"

namespace {

DWORD WINAPI RunWork(void* pWork) {
    (*static_cast<const std::function<void()>*>(pWork))();
    return 0;
}

} // namespace

void WorkWhileDisabled(HWND hWindow, const std::function<void()>& work) {
    // The thread only reads work, which outlives it: it is waited for here.
    const CHandle hThread(
        CreateThread(nullptr, 0, &RunWork, const_cast<std::function<void()>*>(&work), 0, nullptr));
    if (!hThread) {
        work();
        return;
    }
    const BOOL bWasDisabled = EnableWindow(hWindow, FALSE);
    bool bQuit = false;
    WPARAM nQuitCode = 0;
    HANDLE hWait = hThread.Get();
    for (;;) {
        const DWORD nWoken = MsgWaitForMultipleObjects(1, &hWait, FALSE, INFINITE, QS_ALLINPUT);
        if (nWoken != WAIT_OBJECT_0 + 1) {
            // Done, or no waiting for messages: work must end before it goes.
            WaitForSingleObject(hWait, INFINITE);
            break;
        }
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                // For the loop outside, once the work is done.
                bQuit = true;
                nQuitCode = msg.wParam;
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    if (!bWasDisabled) {
        EnableWindow(hWindow, TRUE);
    }
    if (bQuit) {
        PostQuitMessage(static_cast<int>(nQuitCode));
    }
}
