// A dialog template (DLGTEMPLATEEX) of this executable, read field by field,
// so that tests see the styles as written, before the system adjusts them on
// the live controls.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <windows.h>

struct SDialogItem {
    DWORD nStyle = 0;
    DWORD nExStyle = 0;
    RECT place{}; // x, y, width, height in dialog units
    int nID = 0;
    std::wstring strClass; // "Button", "Edit", "Static" for the predefined classes
    std::wstring strText;  // "#128" for a resource number
};

struct SDialogTemplate {
    DWORD nStyle = 0;
    DWORD nExStyle = 0;
    RECT place{};
    std::wstring strMenu;
    std::wstring strCaption;
    WORD nPointSize = 0;
    WORD nWeight = 0;
    BYTE bItalic = 0;
    BYTE nCharSet = 0;
    std::wstring strFont;
    std::vector<SDialogItem> items;
};

std::optional<SDialogTemplate> LoadDialogTemplate(UINT nID);

// Class names ignore case ("BUTTON" is "Button").
bool SameClass(const std::wstring& strClass, const wchar_t* pszClass);
