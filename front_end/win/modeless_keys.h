// The dialog keys (Tab, Enter, Esc, the underlined letters) in a modeless
// dialog of a program whose message loop is a modal dialog's: that loop hands
// only its own dialog's messages to IsDialogMessage, but it offers every
// message to the thread's message filter first (MSGF_DIALOGBOX), where this
// hook hands the modeless dialog its own.
#pragma once

#include "win/handle.h"

#include <windows.h>

class CModelessKeys {
public:
    // At WM_INITDIALOG: hDialog's keys work while the hook lives; one
    // modeless dialog per thread.
    void Attach(HWND hDialog);
    // At WM_DESTROY.
    void Detach();

private:
    using CHookHandle = CUniqueHandle<HHOOK, &UnhookWindowsHookEx>;
    CHookHandle m_hHook;
};
