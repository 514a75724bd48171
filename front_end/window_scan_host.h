// The scan's host for the main window: what the worker may touch. The dialog
// owns it through a shared pointer and the worker holds a copy, so a worker
// that outlives the window (the close-down wait is bounded) still finds its
// flags here after the dialog is gone.
//
// Each window operation of the worker is a message to the dialog, carried out
// on the UI thread, which does nothing once m_bClosing is set. All are
// synchronous but the pane inserts: the worker posts a batch and goes on
// scanning while the window inserts it, and waits for that insert to end
// before its next request of any kind, so that the requests keep their order.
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
    kMsgAppendToPane, // wParam: the pane's id; lParam: SPaneHandOver*
};

// A batch of one pane's lines on its way to the window. The worker writes the
// text only while no insert is pending; the window reads it, inserts it and
// then sets m_hInserted.
struct SPaneHandOver {
    std::wstring m_text; // whole lines
    CHandle m_hInserted{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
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

    // Hands every gathered line to its pane now; returns once they are in (or
    // the window is closing).
    void HandOverPanes();

private:
    void HandOver(int nID, CPaneBatch& batch, CPaneBatch::CClock::time_point now);
    void HandOverDue(CPaneBatch::CClock::time_point now);
    void Request(EScanRequest request, WPARAM wParam = 0, LPARAM lParam = 0);
    // Returns once the window has inserted the batch handed over last, or
    // is closing and will not.
    void WaitForInsert();

    const HWND m_hDialog;
    SPaneHandOver m_handOver;
    bool m_bInsertPending = false; // worker only
    // Touched by the worker only.
    CPaneBatch m_rollBatch;
    CPaneBatch m_lootBatch;
};

// Runs ScanLogThread(*pHost) on a new thread, which keeps pHost alive until it
// ends. Returns the thread's handle, empty when the thread could not be started.
CHandle StartScanThread(std::shared_ptr<CWindowScanHost> pHost);
