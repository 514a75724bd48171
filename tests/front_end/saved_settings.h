// The settings Brindle.exe keeps in the registry (the throwaway Wine prefix's
// under the test runner), read directly so that what a command stored can be
// checked.
#pragma once

#include <optional>
#include <string>

#include <windows.h>

// Removes the settings key: the next start is a first run.
void ForgetSavedSettings();
std::optional<DWORD> SavedNumber(const wchar_t* pszName);
// Stores a REG_DWORD as the program would, before the program starts.
void SaveNumber(const wchar_t* pszName, DWORD nValue);
std::optional<std::wstring> SavedText(const wchar_t* pszName);
