// A box of the Awards window that asks for one name (an item's, a looter's):
// the name as it stands, chosen, for the user to put right. Modal to the
// Awards window, over whose middle it opens.
#pragma once

#include "win/dialog.h"

#include <string>

class CNameBoxDlg : public CDialog {
public:
    // nIDTemplate: the box's template; nNameId: its edit control.
    CNameBoxDlg(UINT nIDTemplate, int nNameId, HWND hParent, std::wstring strName);

    // The name as the user left it, once DoModal has returned IDOK.
    const std::wstring& Name() const { return m_strName; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

private:
    const int m_nNameId;
    std::wstring m_strName;
};
