// Owns one open registry key, so that every path out of a load or a store
// closes what it opened.
#pragma once

#include <windows.h>

class CRegistryKey {
public:
    CRegistryKey() = default;
    explicit CRegistryKey(HKEY hKey) : m_hKey(hKey) {}
    ~CRegistryKey() { Close(); }
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    HKEY Get() const { return m_hKey; }
    explicit operator bool() const { return m_hKey != nullptr; }

    // Closes the key once and leaves the holder empty; an empty holder does
    // nothing.
    void Close() {
        if (m_hKey != nullptr) {
            RegCloseKey(m_hKey);
            m_hKey = nullptr;
        }
    }

private:
    HKEY m_hKey = nullptr;
};

// Opens hRoot\pszPath (options 0) into a holder, empty when the open fails.
CRegistryKey OpenRegistryKey(HKEY hRoot, const wchar_t* pszPath, REGSAM nAccess);

// Opens hRoot\pszPath, creating it when missing: no class, non-volatile, read and
// write access, default security. Empty when that fails.
CRegistryKey CreateRegistryKey(HKEY hRoot, const wchar_t* pszPath);
