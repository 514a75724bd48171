// The Discord webhook's address is a password to the channel: it is kept in
// the settings only as DPAPI bytes for the Windows user (CryptProtectData),
// and shown only masked.
#pragma once

#include "settings/settings_store.h"

#include <string>

inline constexpr const wchar_t* kDiscordWebhookValueName = L"DiscordWebhook";
// Post Each Award, a flag beside it.
inline constexpr const wchar_t* kPostEachAwardValueName = L"PostEachAward";

// The address as stored, or empty when none is, or when its bytes are not this
// user's to read.
std::wstring LoadDiscordWebhook(const CSettingsStore& settings);
// Stores the address protected for this user; an empty one is removed.
void StoreDiscordWebhook(const CSettingsStore& settings, const std::wstring& strUrl);

// "https://discord.com/…1a2b": the scheme and host, and the token's last four
// characters, so the user can tell two webhooks apart; empty for none.
std::wstring MaskedWebhook(const std::wstring& strUrl);
