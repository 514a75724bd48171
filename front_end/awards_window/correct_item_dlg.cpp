/*
 * Supplies the template and edit control; the base does the rest.
 */
#include "awards_window/correct_item_dlg.h"

#include "resource.h"

#include <utility>

CCorrectItemDlg::CCorrectItemDlg(HWND hParent, std::wstring strItem)
    : CNameBoxDlg(IDD_CORRECTITEM, IDC_ITEMNAME, hParent, std::move(strItem)) {}
