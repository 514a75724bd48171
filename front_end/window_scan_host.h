// The scan's host for the main window: what the worker may touch. The dialog
// owns it through a shared pointer and the worker holds a copy, so a worker
// that outlives the window (the close-down wait is bounded) still finds its
// flags here after the dialog is gone.
//
// Each window operation of the worker is a synchronous message to the dialog,
// carried out on the UI thread, which does nothing once m_bClosing is set.
#pragma once

#include "log_analysis.h"
#include "win/handle.h"

#include <memory>
#include <string>

#include <windows.h>

// The worker's requests to the dialog.
enum EScanRequest : UINT {
    kMsgClearPanes = WM_APP + 1,
    kMsgSetProgressPos, // wParam: the percentage
    kMsgRestoreReadCaption,
    kMsgEnableInputs, // wParam: the flag
    kMsgAppendToPane, // wParam: the pane's id; lParam: const std::wstring*, whole lines
};

class CWindowScanHost final : public CScanHost {
public:
    // hDialog is the window that carries out the requests.
    explicit CWindowScanHost(HWND hDialog) : m_hDialog(hDialog) {}

    void ClearPanes() override;
    void SetProgressPos(std::int32_t nPercent) override;
    void RestoreReadCaption() override;
    void EnableInputs(std::int32_t bEnable) override;
    void AppendToPane(int nID, std::string strLine) override;

private:
    void Request(EScanRequest request, WPARAM wParam = 0, LPARAM lParam = 0) const;

    const HWND m_hDialog;
};

// Runs ScanLogThread(*pHost) on a new thread, which keeps pHost alive until it
// ends. Returns the thread's handle, empty when the thread could not be started.
CHandle StartScanThread(std::shared_ptr<CWindowScanHost> pHost);
