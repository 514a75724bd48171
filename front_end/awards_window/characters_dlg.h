// The Awards window's Characters... box: the raid's players and their other
// characters, one player a line, for the user to write. A list with a line
// that does not read is refused, the line named below the list, and the box
// stays open. Modal to the Awards window, over whose middle it opens.
#pragma once

#include "win/dialog.h"

#include <string>

class CCharactersDlg : public CDialog {
public:
    CCharactersDlg(HWND hParent, std::wstring strList);

    // The list as the user left it, once DoModal has returned IDOK.
    const std::wstring& List() const { return m_strList; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

private:
    void OnOK();

    std::wstring m_strList;
};
