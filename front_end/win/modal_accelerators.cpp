#include "modal_accelerators.h"

namespace {

// The window and table of this thread's hook; the hook has no other way to
// reach them. A table loaded from resources needs no freeing.
thread_local HWND t_hWindow = nullptr;
thread_local HACCEL t_hTable = nullptr;

LRESULT CALLBACK FilterMessage(int nCode, WPARAM wParam, LPARAM lParam) {
    auto* pMsg = reinterpret_cast<MSG*>(lParam);
    if (nCode == MSGF_DIALOGBOX && t_hWindow != nullptr &&
        (pMsg->hwnd == t_hWindow || IsChild(t_hWindow, pMsg->hwnd)) &&
        TranslateAcceleratorW(t_hWindow, t_hTable, pMsg) != 0) {
        return TRUE; // handled: the modal loop skips it
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

} // namespace

void CModalAccelerators::Attach(HWND hWindow, UINT nIDTable) {
    t_hTable = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(nIDTable));
    if (t_hTable == nullptr) {
        return;
    }
    t_hWindow = hWindow;
    m_hHook =
        CHookHandle(SetWindowsHookExW(WH_MSGFILTER, FilterMessage, nullptr, GetCurrentThreadId()));
}

void CModalAccelerators::Detach() {
    m_hHook.Close();
    t_hWindow = nullptr;
    t_hTable = nullptr;
}
