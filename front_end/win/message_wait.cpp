#include "message_wait.h"

namespace {

// Peeking also carries out the messages sent by other threads.
void DispatchPosted(HWND hWindow, UINT nFirst, UINT nLast) {
    MSG msg;
    while (PeekMessageW(&msg, hWindow, nFirst, nLast, PM_REMOVE)) {
        DispatchMessageW(&msg);
    }
}

} // namespace

bool WaitServingMessages(HANDLE hObject, DWORD nMilliseconds, HWND hWindow, UINT nFirst,
                         UINT nLast) {
    const ULONGLONG deadline = GetTickCount64() + nMilliseconds;
    for (;;) {
        DispatchPosted(hWindow, nFirst, nLast);
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) {
            return WaitForSingleObject(hObject, 0) == WAIT_OBJECT_0;
        }
        // Wakes for messages that came since the last peek only.
        const DWORD nResult =
            MsgWaitForMultipleObjects(1, &hObject, FALSE, static_cast<DWORD>(deadline - now),
                                      QS_POSTMESSAGE | QS_SENDMESSAGE);
        if (nResult != WAIT_OBJECT_0 + 1) {
            DispatchPosted(hWindow, nFirst, nLast); // what came before the end
            return nResult == WAIT_OBJECT_0;
        }
    }
}
