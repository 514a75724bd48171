/*
 * Reads, writes and deletes values of the settings key straight through the registry API, so that
 * a check does not depend on the settings store. A missing value, or one of another type than
 * asked for, reads as nullopt.
 */
#include "saved_settings.h"

#include "settings/settings_store.h"

void ForgetSavedSettings() {
    RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKeyPath);
}

std::optional<DWORD> SavedNumber(const wchar_t* pszName) {
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKeyPath, pszName, RRF_RT_REG_DWORD, nullptr,
                     &value, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

void SaveNumber(const wchar_t* pszName, DWORD nValue) {
    RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKeyPath, pszName, REG_DWORD, &nValue,
                    sizeof nValue);
}

std::optional<std::wstring> SavedText(const wchar_t* pszName) {
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKeyPath, pszName, RRF_RT_REG_SZ, nullptr, nullptr,
                     &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::wstring text(size / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKeyPath, pszName, RRF_RT_REG_SZ, nullptr,
                     text.data(), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // The size counts the terminator that RegGetValueW guarantees, so a NUL is found here and cut
    // off.
    text.resize(text.find(L'\0'));
    return text;
}
