/*
 * Passes one name through an edit control: the data exchange ties m_strName to the control, and OK
 * copies the text back before the box closes. The text is not checked here.
 */
#include "awards_window/name_box_dlg.h"

#include "win/data_exchange.h"
#include "win/window_centre.h"

#include <utility>

CNameBoxDlg::CNameBoxDlg(UINT nIDTemplate, int nNameId, HWND hParent, std::wstring strName)
    : CDialog(nIDTemplate, hParent), m_nNameId(nNameId), m_strName(std::move(strName)) {}

BOOL CNameBoxDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CentreOverOwner(m_hWnd);
    // Returning TRUE after this would let Windows choose the focus itself.
    FocusWholeText(GetDlgItem(m_nNameId));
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
