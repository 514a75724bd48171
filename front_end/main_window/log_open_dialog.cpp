/*
 * Runs the system's open dialog on the caller's string, which serves as both the name box's first
 * text and the buffer for the answer.
 */
#include "main_window/log_open_dialog.h"

#include <commdlg.h>

bool AskForLogs(HWND hOwner, const std::wstring& strStartFolder, std::wstring& names,
                std::size_t nRoom, DWORD nFlags, const wchar_t* pszDefaultExtension) {
    names = L"*.txt"; // the file name box's first text
    // The added nulls end the pattern; this comes before data() is taken, since growing the string
    // may move its buffer.
    names.resize(nRoom);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = hOwner;
    dialog.lpstrFile = names.data();
    dialog.nMaxFile = static_cast<DWORD>(names.size());
    dialog.lpstrInitialDir = strStartFolder.empty() ? nullptr : strStartFolder.c_str();
    dialog.lpstrDefExt = pszDefaultExtension;
    dialog.Flags = nFlags | OFN_EXPLORER | OFN_ENABLESIZING;
    return GetOpenFileNameW(&dialog) != FALSE;
}
