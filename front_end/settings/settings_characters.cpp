// The settings store's raid characters list (settings_store.h).
#include "settings/settings_store.h"

#include "win/registry_key.h"

namespace {

constexpr const wchar_t* kCharactersName = L"Characters";

} // namespace

std::wstring CSettingsStore::LoadCharactersList() const {
    const CRegistryKey key = OpenRegistryKey(m_hRoot, m_strKeyPath.c_str(), KEY_READ);
    DWORD nType = REG_NONE;
    DWORD nBytes = 0;
    if (!key ||
        RegQueryValueExW(key.Get(), kCharactersName, nullptr, &nType, nullptr, &nBytes) !=
            ERROR_SUCCESS ||
        nType != REG_SZ) {
        return {};
    }
    // One unit more than the value holds, so that the text ends in NUL even
    // where the value does not.
    std::wstring buffer(nBytes / sizeof(wchar_t) + 1, L'\0');
    nBytes = static_cast<DWORD>((buffer.size() - 1) * sizeof(wchar_t));
    if (RegQueryValueExW(key.Get(), kCharactersName, nullptr, &nType,
                         reinterpret_cast<BYTE*>(buffer.data()), &nBytes) != ERROR_SUCCESS ||
        nType != REG_SZ) {
        return {};
    }
    return buffer.c_str();
}

void CSettingsStore::StoreCharactersList(const std::wstring& strList) const {
    const CRegistryKey key = OpenRegistryKey(m_hRoot, m_strKeyPath.c_str(), KEY_WRITE);
    if (!key) {
        return;
    }
    const auto nBytes = static_cast<DWORD>((lstrlenW(strList.c_str()) + 1) * sizeof(wchar_t));
    RegSetValueExW(key.Get(), kCharactersName, 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(strList.c_str()), nBytes);
}
