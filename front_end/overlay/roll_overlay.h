// View > Roll Overlay: a small window above every other, the game's too, that
// shows what the main window's follow has open (overlay_lines.h) and the last
// award. Borderless and see-through in part; dragged anywhere, it moves, and
// its place is kept; with Click-Through the mouse passes through it to the
// game beneath. It shows only while the user wants it and a follow runs. No
// window owns it, so that minimising the main window leaves it on the screen;
// the main window destroys it when it goes.
#pragma once

#include "records.h"
#include "settings/settings_store.h"
#include "win/dpi_scale.h"
#include "win/handle.h"

#include <optional>
#include <string>
#include <vector>

#include <windows.h>

// The overlay's window class, by which a test finds it.
inline constexpr const wchar_t* kRollOverlayClass = L"BrindleRollOverlay";

using CWindowHandle = CUniqueHandle<HWND, &DestroyWindow>;

class CRollOverlay {
public:
    explicit CRollOverlay(const CSettingsStore& settings) : m_settings(settings) {}

    // View > Roll Overlay and View > Overlay Click-Through.
    void SetWanted(bool bWanted);
    void SetClickThrough(bool bClickThrough);

    // A follow began (true) or ended (false).
    void SetFollowing(bool bFollowing);
    // A scan began: its sets and awards are to come.
    void StartScan();
    // The open sets now; none once the last has closed.
    void ShowOpenSets(const std::vector<SRollSetReport>& openSets);
    // Awards made or changed, oldest first: the newest is the last award.
    void ShowAwards(const std::vector<SAward>& awards);
    // The main window goes: the place is kept, the window destroyed.
    void Destroy();

private:
    // Makes, shows or hides the window as wanted and following say.
    void ShowOrHide();
    bool Create();
    // The window's text and size follow the lines.
    void ShowLines();
    // The font and margin for a monitor of nDpi.
    void MakeFont(UINT nDpi);
    void OnPaint() const;
    void StorePlacement() const;
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam);

    const CSettingsStore& m_settings;
    bool m_bWanted = false;
    bool m_bClickThrough = false;
    bool m_bFollowing = false;
    std::vector<SRollSetReport> m_openSets;
    std::optional<SAward> m_lastAward;
    std::vector<std::wstring> m_lines; // as painted
    CWindowHandle m_hWindow;
    CFontHandle m_hFont; // made for the window's DPI now
    int m_nLineHeight = 0;
    int m_nMargin = 0;
};
