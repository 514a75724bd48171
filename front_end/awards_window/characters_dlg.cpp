/*
 * Lets the user edit the list as text and closes on OK only if that text reads. OK copies the
 * control into m_strList and checks it there; a refusal puts the reason in the box and the focus
 * back on the list.
 */
#include "awards_window/characters_dlg.h"

#include "awards_window/characters_list.h"
#include "resource.h"
#include "win/data_exchange.h"
#include "win/window_centre.h"

#include <utility>

CCharactersDlg::CCharactersDlg(HWND hParent, std::wstring strList)
    : CDialog(IDD_CHARACTERS, hParent), m_strList(std::move(strList)) {}

BOOL CCharactersDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CentreOverOwner(m_hWnd);
    return TRUE; // the focus on the list, the first tab stop
}

void CCharactersDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, IDC_CHARACTERS_LIST, m_strList);
}

void CCharactersDlg::OnOK() {
    // Comes first because the check reads m_strList, not the control.
    UpdateData(true);
    // Needed only for the check: the box hands back text, and the parsed characters are dropped.
    CRaidCharacters characters;
    std::wstring strError;
    if (!ReadCharactersList(m_strList, characters, strError)) {
        SetDlgItemTextW(m_hWnd, IDC_CHARACTERS_ERROR, strError.c_str());
        SetFocus(GetDlgItem(IDC_CHARACTERS_LIST));
        return;
    }
    EndDialog(IDOK);
}

bool CCharactersDlg::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) {
    if (nMsg == WM_COMMAND && LOWORD(wParam) == IDOK) {
        OnOK();
        return true;
    }
    return CDialog::OnMessage(nMsg, wParam, lParam, lResult);
}
