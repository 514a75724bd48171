/*
 * Ties a dialog window to its C++ object: the object's address travels as the creation parameter,
 * is stored in DWLP_USER at WM_INITDIALOG and is read back for later messages. The static
 * procedure passes them to the virtual OnMessage and returns the result in the way the dialog
 * manager expects. The window holds a plain pointer, so the object must outlive it.
 */
#include "dialog.h"

#include "data_exchange.h"

namespace {

// Messages whose result a dialog procedure returns itself rather than through
// DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT nMsg) {
    switch (nMsg) {
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        return true;
    default:
        return false;
    }
}

} // namespace

CDialog::CDialog(UINT nIDTemplate, HWND hParent) : m_nIDTemplate(nIDTemplate), m_hParent(hParent) {}

INT_PTR CDialog::DoModal() {
    return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_nIDTemplate), m_hParent,
                           DialogProc, reinterpret_cast<LPARAM>(this));
}

bool CDialog::Create(HWND hOwner) {
    m_hParent = hOwner;
    return CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_nIDTemplate), hOwner,
                              DialogProc, reinterpret_cast<LPARAM>(this)) != nullptr;
}

bool CDialog::UpdateData(bool bSaveAndValidate) {
    CDataExchange dx(m_hWnd, bSaveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

BOOL CDialog::OnInitDialog() {
    UpdateData(false);
    return TRUE;
}

bool CDialog::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) {
    switch (nMsg) {
    case WM_INITDIALOG:
        // Before OnInitDialog, so the DPI and font are noted before an override of it runs.
        m_dpiScaling.Attach(m_hWnd);
        lResult = OnInitDialog();
        return true;
    case WM_DPICHANGED:
        m_dpiScaling.OnDpiChanged(m_hWnd, LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        lResult = 0;
        return true;
    case WM_COMMAND:
        // OK and Cancel end the dialog unless a derived dialog routes them.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            // lResult keeps the 0 that DialogProc gave it, which tells Windows the command was
            // processed.
            EndDialog(LOWORD(wParam));
            return true;
        }
        return false;
    default:
        return false;
    }
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    if (nMsg == WM_INITDIALOG) {
        auto* pDialog = reinterpret_cast<CDialog*>(lParam);
        pDialog->m_hWnd = hWnd;
        SetWindowLongPtrW(hWnd, DWLP_USER, lParam);
    }
    auto* pDialog = reinterpret_cast<CDialog*>(GetWindowLongPtrW(hWnd, DWLP_USER));
    if (pDialog == nullptr) {
        return FALSE; // messages that come before WM_INITDIALOG
    }
    LRESULT lResult = 0;
    const bool bHandled = pDialog->OnMessage(nMsg, wParam, lParam, lResult);
    // The window's last message. The link is cut after OnMessage, so handlers can still use m_hWnd
    // during it.
    if (nMsg == WM_NCDESTROY) {
        SetWindowLongPtrW(hWnd, DWLP_USER, 0);
        pDialog->m_hWnd = nullptr;
    }
    if (!bHandled) {
        return FALSE;
    }
    if (ReturnsResultDirectly(nMsg)) {
        return static_cast<INT_PTR>(lResult);
    }
    // Stored only after OnMessage has returned, because a message sent to this dialog during the
    // handling would overwrite the slot.
    SetWindowLongPtrW(hWnd, DWLP_MSGRESULT, lResult);
    return TRUE;
}
