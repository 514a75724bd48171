// The scan's host for the main window: what the worker may touch. The dialog
// owns it through a shared pointer and the worker holds a copy, so a worker
// that outlives the window (the close-down wait is bounded) still finds its
// flags here after the dialog is gone.
//
// Each window operation of the worker is a synchronous message to the dialog,
// carried out on the UI thread, which does nothing once m_bClosing is set.
#pragma once

#include "log_analysis.h"
#include "pane_batch.h"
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
    // Also hands over the lines that have waited long enough, so that a sparse
    // report does not wait for the next line of its pane.
    void SetProgressPos(std::int32_t nPercent) override;
    // The first step of the scan's completion: every line reaches its pane
    // before the window looks idle again.
    void RestoreReadCaption() override;
    void EnableInputs(std::int32_t bEnable) override;
    // Gathers the line into its pane's batch (see CPaneBatch).
    void AppendToPane(int nID, std::string strLine) override;

    // Hands every gathered line to its pane now.
    void HandOverPanes();

private:
    void HandOver(int nID, CPaneBatch& batch, CPaneBatch::CClock::time_point now);
    void HandOverDue(CPaneBatch::CClock::time_point now);
    void Request(EScanRequest request, WPARAM wParam = 0, LPARAM lParam = 0) const;

    const HWND m_hDialog;
    // Touched by the worker only; the window reads a batch's text during the
    // synchronous request that hands it over.
    CPaneBatch m_rollBatch;
    CPaneBatch m_lootBatch;
};

// Runs ScanLogThread(*pHost) on a new thread, which keeps pHost alive until it
// ends. Returns the thread's handle, empty when the thread could not be started.
CHandle StartScanThread(std::shared_ptr<CWindowScanHost> pHost);
