// The three settings of the main window that persist between runs, per Windows
// user, as values of one registry key:
//
//   "LogPath"   REG_SZ (REG_EXPAND_SZ also read, never expanded)   default empty
//   "ReadSize"  REG_DWORD, megabytes for the Last mode              default 0
//   "ReadAll"   REG_DWORD, 1 whole file, 0 only the last megabytes  default 1
//
// Contract with the dialog, which owns the store and the working copy of the
// values:
//   - OnInitDialog calls LoadSettings once, with its members at their defaults.
//     Only when it returns true does the dialog copy the fields back into its
//     members and refresh its controls (UpdateData(FALSE)); false means the key
//     held no usable "LogPath" and nothing at all is restored.
//   - The Browse command calls StoreLogPath with the confirmed path, Read Log
//     File (when no scan runs) StoreReadSize after the controls were read into
//     the members, and the two radio buttons StoreReadAll(1) / StoreReadAll(0)
//     first thing in their handlers.
// Beside them, the switches of the Options menu and the roll overlay's View
// items, each a REG_DWORD named in its row of kOptionTable: 1 is on; 0,
// another number, another type or no value at all is off. LoadOptions reads
// them at start-up whether or not "LogPath" is there, and StoreOption writes
// one as soon as its menu item is clicked.
// The pause and the timer that close roll sets (window_options.h) are
// REG_DWORDs of their own, "RollPause" and "RollTimer", read with the switches
// and both written as soon as an item is clicked: 1 to 3600 seconds; 0, any
// other number or type, or no value is none. A pause beside a timer wins.
// With Resizable Window on, the window's placement as it closed, as
//   "Placement" REG_BINARY, five little-endian 32-bit integers: the left, top,
//              right and bottom of the restored window (workspace coordinates,
//              as GetWindowPlacement gives them) and 1 when maximised, else 0
// taken only when it is exactly that: 20 bytes, a rectangle that is not
// empty and a flag of 0 or 1.
// The Awards window's placement as it closed is kept the same way, as
//   "AwardsPlacement" REG_BINARY, the same five integers
// whenever that window closes (it is always resizable), and the roll
// overlay's, as it stands on the screen (screen coordinates, never maximised),
// as
//   "OverlayPlacement" REG_BINARY, the same five integers
// whenever it has been moved and when the main window closes.
// The Awards window's list of the raid's characters, as the user wrote it:
//   "Characters" REG_SZ, its lines "Main: Alt1, Alt2" with CR LF between
// read for every scan (settings_characters.cpp); none is an empty list.
// Values of other parts of the window, by name: a REG_DWORD flag (1 on,
// anything else off) and a REG_BINARY of at most kMostBinaryBytes, which the
// Discord posting keeps as "PostEachAward" and "DiscordWebhook"
// (front_end/discord/).
// A load or store opens the key anew and closes it before it returns; every
// registry failure passes in silence.
#pragma once

#include "scan_request.h"
#include "settings/window_options.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

inline constexpr const wchar_t* kSettingsKeyPath = L"Software\\Larkspur\\Brindle";
// The placements' values: the main window's, the Awards window's and the
// roll overlay's.
inline constexpr const wchar_t* kPlacementName = L"Placement";
inline constexpr const wchar_t* kAwardsPlacementName = L"AwardsPlacement";
inline constexpr const wchar_t* kOverlayPlacementName = L"OverlayPlacement";

// The three stored values, as the dialog's members hold them.
struct SStoredSettings {
    std::filesystem::path m_logPath;
    std::uint32_t m_nReadSize = 0;
    std::int32_t m_nReadAll = 1;

    bool operator==(const SStoredSettings&) const = default;
};

// Where the resizable window stood when it closed.
struct SWindowPlacement {
    RECT m_normal{}; // the restored window's rectangle, in workspace coordinates
    bool m_bMaximised = false;
};

class CSettingsStore {
public:
    // Tests point the store at a scratch key; the application keeps the default.
    explicit CSettingsStore(HKEY hRoot = HKEY_CURRENT_USER,
                            std::wstring strKeyPath = kSettingsKeyPath);

    // Overwrites each field of settings whose value the key holds in an
    // accepted form and leaves the others as they were. Returns true when the
    // key holds "LogPath" as text, whether or not its data was accepted: the
    // caller then refreshes its controls. A key that cannot be opened is
    // created empty and nothing is read.
    bool LoadSettings(SStoredSettings& settings) const;

    // Each writes its one value into an existing key; none creates the key.
    void StoreLogPath(const std::wstring& strLogPath) const; // up to its first NUL
    void StoreReadSize(std::uint32_t nReadSize) const;
    void StoreReadAll(std::uint32_t nReadAll) const; // 1 or 0

    // Every switch as stored, all off when the key cannot be read.
    COptionSwitches LoadOptions() const;
    void StoreOption(EOption option, bool bOn) const;
    // When roll sets close, a stored pause winning over a stored timer.
    CCloseRollSets LoadRollSetClosing() const;
    void StoreRollSetClosing(const CCloseRollSets& closing) const;

    // The raid's characters list as stored, up to its first NUL; empty when
    // there is none as text.
    std::wstring LoadCharactersList() const;
    void StoreCharactersList(const std::wstring& strList) const;

    // The stored placement of the window whose value pszName names; none when
    // there is none in the accepted form.
    std::optional<SWindowPlacement> LoadPlacement(const wchar_t* pszName = kPlacementName) const;
    void StorePlacement(const SWindowPlacement& placement,
                        const wchar_t* pszName = kPlacementName) const;

    bool LoadFlag(const wchar_t* pszName) const;
    void StoreFlag(const wchar_t* pszName, bool bOn) const;
    static constexpr DWORD kMostBinaryBytes = 4096;
    // Empty when there is none in that form.
    std::vector<BYTE> LoadBinary(const wchar_t* pszName) const;
    // Empty bytes delete the value.
    void StoreBinary(const wchar_t* pszName, const std::vector<BYTE>& bytes) const;

private:
    void StoreDword(const wchar_t* pszName, DWORD nValue) const;

    HKEY m_hRoot;
    std::wstring m_strKeyPath;
};
