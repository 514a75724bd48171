/*
 * Keeps the window's settings as values under one registry key. Nothing is cached: each load or
 * store opens the key afresh from the root and path given to the constructor. The loads check a
 * value's type, and its size or range where that matters, and fall back to a default or an empty
 * result. The stores report no failure and do not create the key; LoadSettings does that when it
 * finds none, so on a first run it has to come before them.
 */
#include "settings/settings_store.h"

#include "win/registry_key.h"

#include <array>
#include <cstdint>
#include <utility>
#include <variant>

namespace {

constexpr const wchar_t* kLogPathName = L"LogPath";
constexpr const wchar_t* kReadSizeName = L"ReadSize";
constexpr const wchar_t* kReadAllName = L"ReadAll";

// "Placement" as stored: left, top, right, bottom, maximised.
using CPlacementData = std::array<std::int32_t, 5>;

// Both kinds are taken as stored: RegQueryValueExW does not expand %NAME% parts in a
// REG_EXPAND_SZ.
bool IsText(DWORD nType) {
    return nType == REG_SZ || nType == REG_EXPAND_SZ;
}

// Reads the text whose size the probe found. The value may have changed since:
// a larger one no longer fits and is dropped, and only text that ends in NUL
// within the bytes returned is taken, up to its first NUL.
void ReadLogPath(HKEY hKey, DWORD nProbedBytes, std::filesystem::path& logPath) {
    // An odd size rounds down: 7 probed bytes give 3 characters and room for 6 bytes, so a value
    // still 7 bytes long does not fit and is dropped.
    const DWORD nChars = nProbedBytes / sizeof(wchar_t);
    std::wstring buffer(nChars, L'\0');
    DWORD nType = REG_NONE;
    DWORD nBytes = nChars * sizeof(wchar_t);
    if (RegQueryValueExW(hKey, kLogPathName, nullptr, &nType,
                         reinterpret_cast<BYTE*>(buffer.data()), &nBytes) != ERROR_SUCCESS) {
        return;
    }
    // The text "C:" with its NUL takes 6 bytes, so buffer[2] is checked. The test for 0 bytes
    // comes first, as there is no last character to index then; such a value gives an empty path.
    const bool bTerminated = nBytes % sizeof(wchar_t) == 0 &&
                             (nBytes == 0 || buffer[nBytes / sizeof(wchar_t) - 1] == L'\0');
    if (IsText(nType) && bTerminated) {
        logPath = buffer.c_str();
    }
}

// Takes a REG_DWORD of at most 4 bytes; anything else leaves nValue alone.
template <typename TValue> void ReadDword(HKEY hKey, const wchar_t* pszName, TValue& nValue) {
    // Starts at 0 because a REG_DWORD shorter than 4 bytes fills only the low ones: the 2 bytes 05
    // 00 read as 5. A longer value makes the query fail.
    DWORD nData = 0;
    DWORD nType = REG_NONE;
    DWORD nBytes = sizeof nData;
    if (RegQueryValueExW(hKey, pszName, nullptr, &nType, reinterpret_cast<BYTE*>(&nData),
                         &nBytes) == ERROR_SUCCESS &&
        nType == REG_DWORD) {
        nValue = static_cast<TValue>(nData);
    }
}

} // namespace

// The root is kept as a bare handle and must stay open for as long as the store is used.
CSettingsStore::CSettingsStore(HKEY hRoot, std::wstring strKeyPath)
    : m_hRoot(hRoot), m_strKeyPath(std::move(strKeyPath)) {}

bool CSettingsStore::LoadSettings(SStoredSettings& settings) const {
    const CRegistryKey key = OpenRegistryKey(m_hRoot, m_strKeyPath.c_str(), KEY_READ);
    if (!key) {
        // First run: leave an empty key for the stores to write into. The
        // new handle closes at once, with the temporary holder.
        CreateRegistryKey(m_hRoot, m_strKeyPath.c_str());
        return false;
    }
    // Without a text "LogPath" the key was never written by Browse: restore
    // nothing, not even the other two values.
    DWORD nType = REG_NONE;
    DWORD nBytes = 0;
    // With no data buffer the query returns just the type and the size, which ReadLogPath needs
    // for its own buffer.
    if (RegQueryValueExW(key.Get(), kLogPathName, nullptr, &nType, nullptr, &nBytes) !=
            ERROR_SUCCESS ||
        !IsText(nType)) {
        return false;
    }
    // Each reader leaves its field alone when the value is missing or unusable, so the caller's
    // defaults must already be in settings. The result is true even then.
    ReadLogPath(key.Get(), nBytes, settings.m_logPath);
    ReadDword(key.Get(), kReadSizeName, settings.m_nReadSize);
    ReadDword(key.Get(), kReadAllName, settings.m_nReadAll);
    return true;
}

void CSettingsStore::StoreLogPath(const std::wstring& strLogPath) const {
    const CRegistryKey key = OpenRegistryKey(m_hRoot, m_strKeyPath.c_str(), KEY_WRITE);
    if (!key) {
        return;
    }
    // Counts up to the first NUL and adds one for the NUL itself, which ReadLogPath insists on: 4
    // characters make (4 + 1) * 2 = 10 bytes.
    const auto nBytes = static_cast<DWORD>((lstrlenW(strLogPath.c_str()) + 1) * sizeof(wchar_t));
    RegSetValueExW(key.Get(), kLogPathName, 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(strLogPath.c_str()), nBytes);
}

void CSettingsStore::StoreReadSize(std::uint32_t nReadSize) const {
    StoreDword(kReadSizeName, nReadSize);
}

void CSettingsStore::StoreReadAll(std::uint32_t nReadAll) const {
    StoreDword(kReadAllName, nReadAll);
}

COptionSwitches CSettingsStore::LoadOptions() const {
    COptionSwitches options{};
    const CRegistryKey key = OpenRegistryKey(m_hRoot, m_strKeyPath.c_str(), KEY_READ);
    if (!key) {
        return options;
    }
    for (const SOptionRow& row : kOptionTable) {
        // Fresh for each row, so that a missing value reads as off and does not inherit the row
        // before.
        DWORD nValue = 0;
        ReadDword(key.Get(), row.m_pszValueName, nValue);
        // Exactly 1 means on; a stored 2 counts as off.
        options[row.m_option] = nValue == 1;
    }
    return options;
}

void CSettingsStore::StoreOption(EOption option, bool bOn) const {
    // Indexed by the option, while LoadOptions goes by each row's m_option: the table's rows must
    // stand in the order of EOption, or an option is saved under another's name.
    StoreDword(kOptionTable[option].m_pszValueName, bOn ? 1 : 0);
}

CCloseRollSets CSettingsStore::LoadRollSetClosing() const {
    DWORD nPause = 0;
    DWORD nTimer = 0;
    if (const CRegistryKey key = OpenRegistryKey(m_hRoot, m_strKeyPath.c_str(), KEY_READ)) {
        ReadDword(key.Get(), kRollPauseValueName, nPause);
        ReadDword(key.Get(), kRollTimerValueName, nTimer);
    }
    // 0 stands for not chosen, as StoreRollSetClosing writes it. A pause outside the range is
    // passed over and the timer gets its turn; with neither in range the result is SCloseAtWho.
    const auto honoured = [](DWORD nValue) { return nValue >= 1 && nValue <= kLongestRollPause; };
    // The pause first: beside a timer it is the later choice (window_options.h).
    if (honoured(nPause)) {
        return SCloseOnPause{static_cast<std::int32_t>(nPause)};
    }
    if (honoured(nTimer)) {
        return SCloseOnTimer{static_cast<std::int32_t>(nTimer)};
    }
    return SCloseAtWho{};
}

void CSettingsStore::StoreRollSetClosing(const CCloseRollSets& closing) const {
    const auto* pPause = std::get_if<SCloseOnPause>(&closing);
    const auto* pTimer = std::get_if<SCloseOnTimer>(&closing);
    // Both values are written each time, so the choice not held becomes 0. Otherwise an old pause
    // would win over a newly chosen timer at the next load.
    StoreDword(kRollPauseValueName, static_cast<DWORD>(pPause != nullptr ? pPause->m_nSeconds : 0));
    StoreDword(kRollTimerValueName, static_cast<DWORD>(pTimer != nullptr ? pTimer->m_nSeconds : 0));
}

void CSettingsStore::StoreDword(const wchar_t* pszName, DWORD nValue) const {
    const CRegistryKey key = OpenRegistryKey(m_hRoot, m_strKeyPath.c_str(), KEY_WRITE);
    if (!key) {
        return;
    }
    RegSetValueExW(key.Get(), pszName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&nValue),
                   sizeof nValue);
}

std::optional<SWindowPlacement> CSettingsStore::LoadPlacement(const wchar_t* pszName) const {
    const CRegistryKey key = OpenRegistryKey(m_hRoot, m_strKeyPath.c_str(), KEY_READ);
    if (!key) {
        return std::nullopt;
    }
    CPlacementData data{};
    DWORD nType = REG_NONE;
    DWORD nBytes = sizeof data;
    // A value longer than the 20 bytes of the array fails the query, and a shorter one fails the
    // size test, so no partly filled placement gets through.
    if (RegQueryValueExW(key.Get(), pszName, nullptr, &nType, reinterpret_cast<BYTE*>(data.data()),
                         &nBytes) != ERROR_SUCCESS ||
        nType != REG_BINARY || nBytes != sizeof data) {
        return std::nullopt;
    }
    const auto [left, top, right, bottom, maximised] = data;
    // Negative edges are allowed, as on a monitor left of the primary one: left -1920 with right
    // -1120 passes as 800 wide. Empty or inverted rectangles are refused.
    if (right <= left || bottom <= top || (maximised != 0 && maximised != 1)) {
        return std::nullopt;
    }
    return SWindowPlacement{{left, top, right, bottom}, maximised == 1};
}

void CSettingsStore::StorePlacement(const SWindowPlacement& placement,
                                    const wchar_t* pszName) const {
    const CRegistryKey key = OpenRegistryKey(m_hRoot, m_strKeyPath.c_str(), KEY_WRITE);
    if (!key) {
        return;
    }
    const RECT& normal = placement.m_normal;
    // Only the position tells these numbers apart, so the order must match the one LoadPlacement
    // unpacks.
    const CPlacementData data{normal.left, normal.top, normal.right, normal.bottom,
                              placement.m_bMaximised ? 1 : 0};
    RegSetValueExW(key.Get(), pszName, 0, REG_BINARY, reinterpret_cast<const BYTE*>(data.data()),
                   sizeof data);
}

bool CSettingsStore::LoadFlag(const wchar_t* pszName) const {
    const CRegistryKey key = OpenRegistryKey(m_hRoot, m_strKeyPath.c_str(), KEY_READ);
    DWORD nValue = 0;
    if (key) {
        ReadDword(key.Get(), pszName, nValue);
    }
    // A missing key or value leaves nValue at 0, so a flag never stored cannot be told from one
    // stored as off.
    return nValue == 1;
}

void CSettingsStore::StoreFlag(const wchar_t* pszName, bool bOn) const {
    StoreDword(pszName, bOn ? 1 : 0);
}

std::vector<BYTE> CSettingsStore::LoadBinary(const wchar_t* pszName) const {
    const CRegistryKey key = OpenRegistryKey(m_hRoot, m_strKeyPath.c_str(), KEY_READ);
    // The buffer has its full size from the start, so one query is enough. A value longer than
    // kMostBinaryBytes fails it and comes back as empty, not cut short.
    std::vector<BYTE> bytes(kMostBinaryBytes);
    DWORD nType = REG_NONE;
    DWORD nBytes = kMostBinaryBytes;
    if (!key ||
        RegQueryValueExW(key.Get(), pszName, nullptr, &nType, bytes.data(), &nBytes) !=
            ERROR_SUCCESS ||
        nType != REG_BINARY) {
        return {};
    }
    // The query has set nBytes to the size actually read; the unused rest is cut off.
    bytes.resize(nBytes);
    return bytes;
}

void CSettingsStore::StoreBinary(const wchar_t* pszName, const std::vector<BYTE>& bytes) const {
    const CRegistryKey key = OpenRegistryKey(m_hRoot, m_strKeyPath.c_str(), KEY_WRITE);
    if (!key) {
        return;
    }
    // No bytes means no value: LoadBinary returns an empty vector for a missing one, so the two
    // agree.
    if (bytes.empty()) {
        RegDeleteValueW(key.Get(), pszName);
        return;
    }
    RegSetValueExW(key.Get(), pszName, 0, REG_BINARY, bytes.data(),
                   static_cast<DWORD>(bytes.size()));
}
