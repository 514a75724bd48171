// Keyboard shortcuts (an accelerator table) for a window whose message loop
// is a modal dialog's, which translates no accelerators: the loop offers
// every message to the thread's message filter first (MSGF_DIALOGBOX), where
// this hook translates the keys pressed in the window or its controls into
// the window's commands.
#pragma once

#include "win/handle.h"

#include <windows.h>

class CModalAccelerators {
public:
    // At WM_INITDIALOG: hWindow's shortcuts from the table nIDTable of the
    // executable's resources, while the hook lives; one window per thread.
    void Attach(HWND hWindow, UINT nIDTable);
    // At WM_DESTROY.
    void Detach();

private:
    using CHookHandle = CUniqueHandle<HHOOK, &UnhookWindowsHookEx>;
    CHookHandle m_hHook;
};
