/*
 * Encrypts the address with DPAPI on its way into the settings store, decrypts it on the way out,
 * and builds the masked form for display. Loading answers every failure with an empty string, so a
 * caller cannot tell an unreadable value from a missing one.
 */
#include "discord/webhook_secret.h"

#include <windows.h>

#include <dpapi.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// What CryptProtectData and CryptUnprotectData hand back is LocalFree's.
struct SLocalFree {
    void operator()(BYTE* pBytes) const { LocalFree(pBytes); }
};
using CLocalBytes = std::unique_ptr<BYTE, SLocalFree>;

constexpr std::size_t kShownTail = 4;

} // namespace

std::wstring LoadDiscordWebhook(const CSettingsStore& settings) {
    std::vector<BYTE> stored = settings.LoadBinary(kDiscordWebhookValueName);
    if (stored.empty()) {
        return {};
    }
    DATA_BLOB in{static_cast<DWORD>(stored.size()), stored.data()};
    // With CRYPTPROTECT_UI_FORBIDDEN the call fails rather than prompting the user.
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                            &out)) {
        return {};
    }
    const CLocalBytes pOut(out.pbData);
    // The blob holds UTF-16 units without a terminator, so its length in bytes is halved: 80 bytes
    // make 40 characters.
    std::wstring strUrl(out.cbData / sizeof(wchar_t), L'\0');
    std::copy_n(out.pbData, strUrl.size() * sizeof(wchar_t),
                reinterpret_cast<BYTE*>(strUrl.data()));
    // The decrypted bytes are wiped before pOut frees them; the returned string still holds the
    // address.
    SecureZeroMemory(out.pbData, out.cbData);
    return strUrl;
}

void StoreDiscordWebhook(const CSettingsStore& settings, const std::wstring& strUrl) {
    if (strUrl.empty()) {
        settings.StoreBinary(kDiscordWebhookValueName, {});
        return;
    }
    // DATA_BLOB takes a non-const pointer, hence the copy.
    std::wstring copy = strUrl;
    DATA_BLOB in{static_cast<DWORD>(copy.size() * sizeof(wchar_t)),
                 reinterpret_cast<BYTE*>(copy.data())};
    DATA_BLOB out{};
    if (!CryptProtectData(&in, L"Brindle Discord webhook", nullptr, nullptr, nullptr,
                          CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        return; // never the address in the clear instead
    }
    const CLocalBytes pOut(out.pbData);
    settings.StoreBinary(kDiscordWebhookValueName,
                         std::vector<BYTE>(out.pbData, out.pbData + out.cbData));
}

std::wstring MaskedWebhook(const std::wstring& strUrl) {
    if (strUrl.empty()) {
        return {};
    }
    const std::size_t hostStart = strUrl.find(L"://");
    const std::size_t pathStart =
        hostStart == std::wstring::npos ? std::wstring::npos : strUrl.find(L'/', hostStart + 3);
    const std::wstring head = pathStart == std::wstring::npos ? L"" : strUrl.substr(0, pathStart);
    // An address of eight characters or fewer shows no tail, since four characters would give away
    // half of it or more. One without "://", or without a slash after the host, shows no head.
    const std::wstring tail =
        strUrl.size() > 2 * kShownTail ? strUrl.substr(strUrl.size() - kShownTail) : L"";
    return head + L"/\u2026" + tail;
}
