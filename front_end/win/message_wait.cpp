#include "message_wait.h"

void WaitServingSentMessages(DWORD nMilliseconds) {
    const ULONGLONG deadline = GetTickCount64() + nMilliseconds;
    for (;;) {
        MSG msg;
        // Peeking for sent messages carries them out; nothing is removed.
        PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) {
            return;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now),
                                  QS_SENDMESSAGE);
    }
}
