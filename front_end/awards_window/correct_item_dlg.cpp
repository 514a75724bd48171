#include "awards_window/correct_item_dlg.h"

#include "resource.h"
#include "win/data_exchange.h"
#include "win/window_centre.h"

#include <utility>

CCorrectItemDlg::CCorrectItemDlg(HWND hParent, std::wstring strItem)
    : CDialog(IDD_CORRECTITEM, hParent), m_strItem(std::move(strItem)) {}

BOOL CCorrectItemDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    RECT owner{};
    if (HWND hOwner = GetWindow(m_hWnd, GW_OWNER);
        hOwner != nullptr && GetWindowRect(hOwner, &owner)) {
        CentreWindow(m_hWnd, owner);
    }
    HWND hName = GetDlgItem(IDC_ITEMNAME);
    SetFocus(hName);
    SendMessageW(hName, EM_SETSEL, 0, -1);
    return FALSE; // the focus is set
}

void CCorrectItemDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, IDC_ITEMNAME, m_strItem);
}

bool CCorrectItemDlg::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) {
    if (nMsg == WM_COMMAND && LOWORD(wParam) == IDOK) {
        UpdateData(true);
        EndDialog(IDOK);
        return true;
    }
    return CDialog::OnMessage(nMsg, wParam, lParam, lResult);
}
