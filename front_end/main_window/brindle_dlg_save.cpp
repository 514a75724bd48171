// File > Save Results As...: both panes as text, or the results as a table
// for a spreadsheet, as the panes hold them now (empty before any scan).
#include "main_window/brindle_dlg.h"

#include "win/file_save.h"

#include <cwctype>
#include <string>
#include <string_view>

#include <commdlg.h>

namespace {

// Room for the longest path Windows has.
constexpr std::size_t kPathCapacity = 32768;

// The dialog's types; its nFilterIndex counts them from 1.
constexpr wchar_t kTypes[] = L"Text (*.txt)\0*.txt\0Table for a spreadsheet (*.csv)\0*.csv\0";
constexpr DWORD kTableType = 2;

bool HasExtension(std::wstring_view path, std::wstring_view extension) {
    if (path.size() < extension.size()) {
        return false;
    }
    const std::wstring_view tail = path.substr(path.size() - extension.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (std::towlower(tail[i]) != extension[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

void CBrindleDlg::OnFileSaveResults() {
    std::wstring path(kPathCapacity, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = m_hWnd;
    dialog.lpstrFilter = kTypes;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrDefExt = L"txt"; // the chosen type's extension for a name without one
    // The dialog neither makes a test file nor checks the folder: the write
    // below says why a file cannot be saved there, in Windows' own words.
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOTESTFILECREATE | OFN_EXPLORER |
                   OFN_ENABLESIZING;
    if (!GetSaveFileNameW(&dialog)) {
        return; // cancelled
    }
    std::wstring strPath = path.c_str();
    // A name typed with its extension says the type; else the chosen type does.
    bool bTable = dialog.nFilterIndex == kTableType;
    if (HasExtension(strPath, L".csv")) {
        bTable = true;
    } else if (HasExtension(strPath, L".txt")) {
        bTable = false;
    } else if (dialog.nFileExtension == 0 || strPath[dialog.nFileExtension] == L'\0') {
        strPath += bTable ? L".csv" : L".txt";
    }
    SaveFileOrSayWhy(m_hWnd, strPath, bTable ? m_savedResults.Table() : m_savedResults.Text());
}
