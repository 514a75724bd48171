// The Awards window's Correct Item box: the item's name as it stands, for the
// user to put right.
#pragma once

#include "awards_window/name_box_dlg.h"

#include <string>

class CCorrectItemDlg : public CNameBoxDlg {
public:
    CCorrectItemDlg(HWND hParent, std::wstring strItem);

    // The name as the user left it, once DoModal has returned IDOK.
    const std::wstring& Item() const { return Name(); }
};
