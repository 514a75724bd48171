#include "modeless_keys.h"

namespace {

// The modeless dialog of this thread's hook; the hook has no other way to
// reach it.
thread_local HWND t_hDialog = nullptr;

LRESULT CALLBACK FilterMessage(int nCode, WPARAM wParam, LPARAM lParam) {
    const auto* pMsg = reinterpret_cast<MSG*>(lParam);
    if (nCode == MSGF_DIALOGBOX && t_hDialog != nullptr &&
        (pMsg->hwnd == t_hDialog || IsChild(t_hDialog, pMsg->hwnd)) &&
        IsDialogMessageW(t_hDialog, const_cast<MSG*>(pMsg))) {
        return TRUE; // handled: the modal loop skips it
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

} // namespace

void CModelessKeys::Attach(HWND hDialog) {
    t_hDialog = hDialog;
    m_hHook =
        CHookHandle(SetWindowsHookExW(WH_MSGFILTER, FilterMessage, nullptr, GetCurrentThreadId()));
}

void CModelessKeys::Detach() {
    m_hHook.Close();
    t_hDialog = nullptr;
}
