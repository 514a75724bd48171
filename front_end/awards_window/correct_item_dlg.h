// The Awards window's Correct Item box: the item's name as it stands, for the
// user to put right. Modal to the Awards window, over whose middle it opens.
#pragma once

#include "win/dialog.h"

#include <string>

class CCorrectItemDlg : public CDialog {
public:
    CCorrectItemDlg(HWND hParent, std::wstring strItem);

    // The name as the user left it, once DoModal has returned IDOK.
    const std::wstring& Item() const { return m_strItem; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

private:
    std::wstring m_strItem;
};
