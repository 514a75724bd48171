// The main window: the scan's inputs, the two report panes and the progress
// bar, and the UI side of the scan (its start, its cancel, and the close-down
// that waits for a running worker).
#pragma once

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

private:
    bool OnPaint();
    HICON OnQueryDragIcon() const { return m_hIcon; }
    bool OnCommand(int nID, int nCode);
    bool OnSysCommand(UINT nID);
    void OnHelpAbout();
    void AddAboutToSystemMenu();
    void ShowReadMode();
    // Carries out one of the worker's requests, unless the window is closing.
    void OnScanRequest(EScanRequest request, WPARAM wParam, LPARAM lParam);

    void LoadSettings();

    CSettingsStore m_settings;
};
