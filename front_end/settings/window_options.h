// The main window's options, one row each in kOptionTable: its menu item (in
// the Options menu, or in View for the roll overlay's), its registry value,
// and what it sets: a field of the scan's request or, with no field, a
// behaviour of the window itself (Always on Top, Resizable Window, Flash, the
// roll overlay). The menu's checks and greying, the settings store and the
// request are all made from it.
#pragma once

#include "resource.h"
#include "scan_request.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The options in the order of the menu; each is its row's place in the table.
enum EOption : std::size_t {
    kOptionFollow,
    kOptionFollowNewest, // while following, move to another log of the folder that the game writes
    kOptionByRange,
    kOptionFirstRollOnly,
    kOptionCurrentForms,
    kOptionTopMost,
    kOptionResizable,           // a sizing border and a maximise box; the placement is kept
    kOptionFlash,               // while following, the taskbar button flashes when a set closes
    kOptionRollOverlay,         // View > Roll Overlay: shown while a follow runs
    kOptionOverlayClickThrough, // the mouse passes through the overlay
    kOptionCount
};
using COptionSwitches = std::array<bool, kOptionCount>;

struct SOptionRow {
    EOption m_option;
    int m_nMenuId;
    const wchar_t* m_pszValueName; // a REG_DWORD; 1 is on, anything else off
    // Sets the option's field of the request; null for an option of the window.
    void (*m_pApply)(SScanRequest& request, bool bOn);
    // The option this one counts only with: while that is off, this one's item
    // is greyed and the request gets it off. kOptionCount for none.
    EOption m_needs;
};

inline constexpr std::array<SOptionRow, kOptionCount> kOptionTable = {{
    {kOptionFollow, ID_OPTIONS_FOLLOW, L"Follow",
     [](SScanRequest& request, bool bOn) { request.m_bFollow = bOn; }, kOptionCount},
    {kOptionFollowNewest, ID_OPTIONS_FOLLOWNEWEST, L"FollowNewest",
     [](SScanRequest& request, bool bOn) { request.m_bFollowNewest = bOn; }, kOptionFollow},
    {kOptionByRange, ID_OPTIONS_BYRANGE, L"ByRange",
     [](SScanRequest& request, bool bOn) { request.m_reports.m_bByRange = bOn; }, kOptionCount},
    {kOptionFirstRollOnly, ID_OPTIONS_FIRSTROLLONLY, L"FirstRollOnly",
     [](SScanRequest& request, bool bOn) { request.m_reports.m_bFirstRollOnly = bOn; },
     kOptionByRange},
    {kOptionCurrentForms, ID_OPTIONS_CURRENTFORMS, L"CurrentForms",
     [](SScanRequest& request, bool bOn) { request.m_reports.m_bCurrentForms = bOn; },
     kOptionCount},
    {kOptionTopMost, ID_OPTIONS_TOPMOST, L"TopMost", nullptr, kOptionCount},
    {kOptionResizable, ID_OPTIONS_RESIZABLE, L"Resizable", nullptr, kOptionCount},
    {kOptionFlash, ID_OPTIONS_FLASH, L"Flash", nullptr, kOptionFollow},
    {kOptionRollOverlay, ID_VIEW_ROLLOVERLAY, L"RollOverlay", nullptr, kOptionCount},
    {kOptionOverlayClickThrough, ID_VIEW_OVERLAYCLICKTHROUGH, L"OverlayClickThrough", nullptr,
     kOptionRollOverlay},
}};

constexpr bool OptionRowsInPlace() {
    for (std::size_t i = 0; i < kOptionTable.size(); ++i) {
        if (kOptionTable[i].m_option != i) {
            return false;
        }
    }
    return true;
}
static_assert(OptionRowsInPlace(), "each option's row sits at the option's place");

// The Close Roll Sets submenu, one group of radio items apart from the
// switches: one row each, menu item and the closing it chooses. The pause is
// stored as the REG_DWORD kRollPauseValueName and the timer as
// kRollTimerValueName, in seconds, choosing one storing 0 as the other (at
// /who only stores 0 as both); a stored closing of no row's is honoured as it
// is, and then no item is checked.
struct SCloseRollSetsRow {
    int m_nMenuId;
    CCloseRollSets m_closing;
};

inline constexpr std::array<SCloseRollSetsRow, 9> kCloseRollSetsTable = {{
    {ID_OPTIONS_PAUSE_WHO, SCloseAtWho{}},
    {ID_OPTIONS_PAUSE_30S, SCloseOnPause{30}},
    {ID_OPTIONS_PAUSE_1M, SCloseOnPause{60}},
    {ID_OPTIONS_PAUSE_2M, SCloseOnPause{120}},
    {ID_OPTIONS_PAUSE_5M, SCloseOnPause{300}},
    {ID_OPTIONS_TIMER_30S, SCloseOnTimer{30}},
    {ID_OPTIONS_TIMER_45S, SCloseOnTimer{45}},
    {ID_OPTIONS_TIMER_1M, SCloseOnTimer{60}},
    {ID_OPTIONS_TIMER_2M, SCloseOnTimer{120}},
}};
// Stored pauses and timers from 1 to kLongestRollPause seconds are honoured;
// any other reads as none. Where both are stored (by hand, or left by an older
// Brindle) the pause wins: an older Brindle, which knows no timer, stores only
// the pause, so that a pause beside a timer is the later choice.
// CSettingsStore::LoadRollSetClosing decides it, and only there.
inline constexpr const wchar_t* kRollPauseValueName = L"RollPause";
inline constexpr const wchar_t* kRollTimerValueName = L"RollTimer";

// The row of the submenu item nMenuId; null when nMenuId is no such item.
const SCloseRollSetsRow* FindCloseRollSetsRow(int nMenuId);

// Whether the option's row needs another option that is off.
bool OptionGreyed(const COptionSwitches& options, EOption option);
// The row of the menu item nID; null when nID is no option's.
const SOptionRow* FindOptionRow(int nMenuId);
// Sets the fields of request that the options choose.
void ApplyOptions(const COptionSwitches& options, SScanRequest& request);
