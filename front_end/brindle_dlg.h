// The main window: the scan's inputs, the two report panes and the progress
// bar, and the UI side of the scan (its start, its cancel, and the close-down
// that waits for a running worker).
#pragma once

#include "pane_view.h"
#include "settings_store.h"
#include "win/dialog.h"
#include "win/handle.h"
#include "win/progress_ctrl.h"
#include "window_scan_host.h"

#include <cstdint>
#include <memory>
#include <string>

#include <windows.h>

class CBrindleDlg : public CDialog {
public:
    CBrindleDlg();
    ~CBrindleDlg() override;

    HICON m_hIcon;
    std::wstring m_strLogPath;
    CProgressCtrl m_progress;
    // The flags m_bCancel and m_bClosing, the marker m_pScanThread and what the
    // worker reads or buffers: shared with the worker, as it may outlive the
    // window. Made with the window.
    std::shared_ptr<CWindowScanHost> m_pScan;
    std::uint32_t m_nReadSize = 0;
    std::int32_t m_nReadAll = 1;
    std::wstring m_strReadCaption;

    // Enables or disables the five input controls.
    void EnableInputs(std::int32_t bEnable);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

    // Starts ScanLogThread on pHost; an empty handle when no thread started.
    virtual CHandle BeginScanThread(std::shared_ptr<CWindowScanHost> pHost);

private:
    // Painting and the icon.
    bool OnPaint();
    HICON OnQueryDragIcon() const { return m_hIcon; }
    void AddAboutToSystemMenu();
    void ShowReadMode();

    // Commands.
    bool OnCommand(int nID);
    bool OnSysCommand(UINT nID);
    void OnBnClickedOk();
    void OnBnClickedBrowse();
    void OnBnClickedWholeFile() { SetReadMode(1); }
    void OnBnClickedLast() { SetReadMode(0); }
    void SetReadMode(std::int32_t nReadAll);
    void OnHelpAbout();
    void OnFileExit() { EndDialog(0); }

    // The Options menu (brindle_dlg_options.cpp).
    // Toggles the option of the menu item nID; false when nID is no option.
    bool OnOptionCommand(int nID);
    // Brings the menu's checks and the window's topmost state in line with
    // m_options.
    void ShowOptions();

    // The scan.
    void StartScan();
    // Carries out one of the worker's requests, unless the window is closing.
    void OnScanRequest(EScanRequest request, WPARAM wParam, LPARAM lParam);
    CPaneView& Pane(int nID) { return nID == m_rollPane.Id() ? m_rollPane : m_lootPane; }
    // Shows the message of a scan that could not read its log.
    void OnShowReadError();
    // Stops a running worker before the window goes, waiting a bounded time.
    void OnDestroy();

    // Settings.
    // The inputs as a scan takes them.
    SScanRequest ScanRequest() const;
    void LoadSettings();
    void StoreLogPath() const { m_settings.StoreLogPath(m_strLogPath); }
    void StoreReadSize() const { m_settings.StoreReadSize(m_nReadSize); }
    void StoreReadAll(std::uint32_t nReadAll) const { m_settings.StoreReadAll(nReadAll); }

    CSettingsStore m_settings;
    COptionSwitches m_options{};
    CHandle m_hScanThread;
    CPaneView m_rollPane;
    CPaneView m_lootPane;
    std::wstring m_strReadError; // the message that kMsgShowReadError shows
};
