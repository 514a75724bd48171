/*
 * Wraps the Win32 calls that open a registry key: a failure of either gives an empty holder and
 * drops the error code, and a success passes the handle to its owner.
 */
#include "registry_key.h"

CRegistryKey OpenRegistryKey(HKEY hRoot, const wchar_t* pszPath, REGSAM nAccess) {
    HKEY hKey = nullptr;
    if (RegOpenKeyExW(hRoot, pszPath, 0, nAccess, &hKey) != ERROR_SUCCESS) {
        return CRegistryKey();
    }
    return CRegistryKey(hKey);
}

CRegistryKey CreateRegistryKey(HKEY hRoot, const wchar_t* pszPath) {
    HKEY hKey = nullptr;
    if (RegCreateKeyExW(hRoot, pszPath, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                        nullptr, &hKey, nullptr) != ERROR_SUCCESS) {
        return CRegistryKey();
    }
    return CRegistryKey(hKey);
}
