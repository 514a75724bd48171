// The common open dialog as the main window asks it for logs: the name box
// starts at "*.txt", in the log's folder else the game's, where the player's
// logs are.
#pragma once

#include <cstddef>
#include <string>

#include <windows.h>

// names comes back holding what the dialog wrote into it (one path, or with
// OFN_ALLOWMULTISELECT a folder and names); its size is the room the dialog
// may use. False when the user cancelled.
bool AskForLogs(HWND hOwner, const std::wstring& strStartFolder, std::wstring& names,
                std::size_t nRoom, DWORD nFlags, const wchar_t* pszDefaultExtension = nullptr);
