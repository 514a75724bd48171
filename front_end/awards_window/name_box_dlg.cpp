#include "awards_window/name_box_dlg.h"

#include "win/data_exchange.h"
#include "win/window_centre.h"

#include <utility>

CNameBoxDlg::CNameBoxDlg(UINT nIDTemplate, int nNameId, HWND hParent, std::wstring strName)
    : CDialog(nIDTemplate, hParent), m_nNameId(nNameId), m_strName(std::move(strName)) {}

BOOL CNameBoxDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    RECT owner{};
    if (HWND hOwner = GetWindow(m_hWnd, GW_OWNER);
        hOwner != nullptr && GetWindowRect(hOwner, &owner)) {
        CentreWindow(m_hWnd, owner);
    }
    HWND hName = GetDlgItem(m_nNameId);
    SetFocus(hName);
    SendMessageW(hName, EM_SETSEL, 0, -1);
    return FALSE; // the focus is set
}

void CNameBoxDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, m_nNameId, m_strName);
}

bool CNameBoxDlg::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) {
    if (nMsg == WM_COMMAND && LOWORD(wParam) == IDOK) {
        UpdateData(true);
        EndDialog(IDOK);
        return true;
    }
    return CDialog::OnMessage(nMsg, wParam, lParam, lResult);
}
