// The main window: the scan's inputs, the options, the two report panes and
// the progress bar, and what its scan's reports show; the scan itself (its
// start, cancel, messages, end and close-down) is CWindowScan's.
#pragma once

#include "awards_window/awards_window.h"
#include "main_window/pane_view.h"
#include "main_window/saved_results.h"
#include "overlay/roll_overlay.h"
#include "scan/window_scan.h"
#include "settings/settings_store.h"
#include "settings/window_options.h"
#include "text/pane_text.h"
#include "win/handle.h"
#include "win/modal_accelerators.h"
#include "win/progress_ctrl.h"
#include "win/resizable_dialog.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include <shellapi.h>

class CBrindleDlg : public CResizableDialog, private CWindowScanEvents {
public:
    CBrindleDlg();
    ~CBrindleDlg() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;
    // Resizable Window.
    bool IsResizing() const override { return m_options[kOptionResizable]; }

    // Starts the worker on pSink; an empty handle when no thread started.
    virtual CHandle BeginScanThread(std::shared_ptr<CWindowScanSink> pSink);
    // Flashes the taskbar button: a roll set closed while the window was
    // behind others.
    virtual void FlashTaskbarButton();

    // Seams for tests, which drive the window as a subclass.
    const SWindowScanState& ScanState() const { return m_scan.State(); }
    std::wstring& LogPathMember() { return m_strLogPath; }
    std::uint32_t& ReadSizeMember() { return m_nReadSize; }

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
    void OnHelpAbout();
    // File > Exit quits at once, also while following.
    void OnFileExit() { EndDialog(0); }
    // Whether the user, asked, keeps the running follow rather than quit;
    // false at once when no follow runs.
    bool KeepsFollowing();
    // Asks where, then writes the results as text or a table
    // (brindle_dlg_save.cpp).
    void OnFileSaveResults();

    // The Awards window (brindle_dlg_awards.cpp).
    void OnViewAwards();

    // The ways to choose the log (brindle_dlg_log_choice.cpp): each stores the
    // path it chooses and shows it in the path box.
    void OnBnClickedBrowse();
    void OnFileOpenNewestLog();
    // Dropped logs are read at once, several as one night; logs dropped
    // during a scan stop it first, as Cancel does, and are read once it has
    // stopped.
    void OnDropFiles(HDROP hDrop);
    void ChooseLogPath(std::wstring strPath);
    // The log's path as the path box holds it, typed or chosen.
    std::wstring PathBoxText() const;
    void OnBnClickedWholeFile() { SetReadMode(1); }
    void OnBnClickedLast() { SetReadMode(0); }
    void SetReadMode(std::int32_t nReadAll);
    // Enables the five input controls, or disables them while a scan runs.
    void SetInputsEnabled(bool bEnabled);

    // Several logs as one night (brindle_dlg_night.cpp).
    // Asks for one log or several, which are read at once.
    void OnFileOpenLogs();
    // The logs are read at once, several as one night, the first of them in
    // the path box; during a scan, once it has stopped.
    void ReadNight(std::vector<std::wstring> logs);
    // The request's other logs: the night's, while the path box still holds
    // the log they were chosen with.
    std::vector<std::filesystem::path> MoreLogsOfNight() const;

    // File > Archive Old Lines... (brindle_dlg_archive.cpp): asks the time,
    // archives the path box's log's lines before it, and tells what it did or
    // why it did nothing.
    void OnFileArchiveOldLines();

    // The Options menu (brindle_dlg_options.cpp).
    // Toggles the option of the menu item nID, or chooses the pause or timer
    // of a Close Roll Sets item; false when nID is neither.
    bool OnOptionCommand(int nID);
    // Brings the menu's checks and greying, the window's topmost state and
    // frame and the roll overlay in line with m_options and m_rollSetClosing.
    void ShowOptions();

    // The resizable window (brindle_dlg_resizing.cpp).
    // Gives the window the sizing border and the maximise box while Resizable
    // Window is on, the template's fixed frame while it is off; either change
    // brings the window back to the template's size.
    void ShowResizable();
    // At start: the stored placement while Resizable Window is on and it lies
    // on a monitor, otherwise the middle of the work area.
    void PlaceWindow();
    // At close, while Resizable Window is on.
    void StorePlacement() const;

    // The scan (brindle_dlg_scan.cpp).
    void StartScan();
    // Stops the running scan as Cancel does; it ends with OnScanEnded.
    void CancelScan() { m_scan.Cancel(); }
    // What the scan reports (CWindowScanEvents).
    void OnScanLogOpened() override;
    void OnScanProgress(std::int32_t nPercent) override;
    void OnPaneLines(int nPaneId, SPaneLines& lines) override;
    void OnOpenRollSets(SOpenRollSets& openRollSets) override;
    void OnRollSetClosed() override;
    // The caption and the path box name the log followed now.
    void OnLogSwitched(const std::wstring& strLogName) override;
    void OnAwards(const std::vector<SAward>& awards) override;
    // Told in the Awards window, not here: the panes stay as they are.
    void OnCurrentFormsLeftOut(const SCurrentFormsLeftOut& leftOut) override;
    // The window idle again, then the read error's box if any.
    void OnScanEnded(std::wstring strReadError) override;
    CPaneView& Pane(int nID) { return nID == m_rollPane.Id() ? m_rollPane : m_lootPane; }

    // Settings.
    // The request that a Read makes of the inputs and the options.
    SScanRequest MakeScanRequest() const;
    void LoadSettings();
    void StoreLogPath() const { m_settings.StoreLogPath(m_strLogPath); }
    void StoreReadSize() const { m_settings.StoreReadSize(m_nReadSize); }
    void StoreReadAll(std::uint32_t nReadAll) const { m_settings.StoreReadAll(nReadAll); }

    HICON m_hIcon;
    std::wstring m_strLogPath;
    CProgressCtrl m_progress;
    std::uint32_t m_nReadSize = 0;
    std::int32_t m_nReadAll = 1;
    CSettingsStore m_settings;
    COptionSwitches m_options{};
    CCloseRollSets m_rollSetClosing;
    CPaneView m_rollPane;
    CPaneView m_lootPane;
    CSavedResults m_savedResults; // the panes' reports as a save writes them

    // The scan.
    bool m_bCurrentForms = false; // the scan reads current servers' lines
    bool m_bFollowing = false;    // the scan follows the log once it has read it
    EPaneCharacters m_paneCharacters = EPaneCharacters::kOnePerByte; // the scan's
    std::wstring m_strReadCaption; // the Read button's caption while idle
    // The window's caption before a follow moved to another log and named it
    // there; empty while the caption names no log.
    std::wstring m_strIdleCaption;
    // Dropped or opened during the scan: read once it has ended.
    std::vector<std::wstring> m_pendingNight;
    // The night's logs after the first, m_strNightLog, which the path box
    // showed when they were chosen.
    std::vector<std::wstring> m_moreLogs;
    std::wstring m_strNightLog;
    CWindowScan m_scan{*this};

    // View > Awards; its awards are the running or last scan's.
    CAwardsWindow m_awards;
    // View > Roll Overlay (an option); it shows the running follow's open sets.
    CRollOverlay m_overlay{m_settings};
    CModalAccelerators m_accelerators; // the menu's shortcuts
};
