// Owns one open registry key, so that every path out of a load or a store
// closes what it opened.
#pragma once

#include "handle.h"

#include <windows.h>

using CRegistryKey = CUniqueHandle<HKEY, &RegCloseKey>;

// Opens hRoot\pszPath (options 0) into a holder, empty when the open fails.
CRegistryKey OpenRegistryKey(HKEY hRoot, const wchar_t* pszPath, REGSAM nAccess);

// Opens hRoot\pszPath, creating it when missing: no class, non-volatile, read and
// write access, default security. Empty when that fails.
CRegistryKey CreateRegistryKey(HKEY hRoot, const wchar_t* pszPath);
