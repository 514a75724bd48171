// The scan of the main window: the worker thread that runs the core's scan,
// the sink that brings its reports into the window, and the end of each scan.
//
// The worker-to-window protocol. The dialog owns this host through a shared
// pointer and the worker holds a copy, so a worker that outlives the window
// (the close-down wait is bounded) still finds its flags here after the
// dialog is gone.
//   - Start (UI thread): the dialog sets m_request and m_bCancel = 0, starts
//     ScanLogThread and stores the thread's handle in m_pScanThread.
//   - Reports (worker): each window operation is a message to the dialog
//     (EScanRequest), carried out on the UI thread, which does nothing once
//     m_bClosing is set. All are synchronous (SendMessageW) but the pane
//     inserts: the worker posts a batch of pane lines and goes on scanning
//     while the window inserts it, and waits for that insert to end before
//     its next request of any kind, so that the requests keep their order.
//   - Cancel (UI thread): m_bCancel = 1; the scan stops after its current
//     line and still reports the open roll set.
//   - Scan ended (worker, ScanLogThread): unless the window is closing, every
//     gathered pane line is handed over and inserted, the Read button gets its
//     idle caption back (kMsgRestoreReadCaption), the progress bar goes to 0
//     and the inputs are enabled; a scan that could not open or read its log
//     then hands the window the reason (kMsgReadFailed), which the window
//     shows later from its own queue, so that its box does not hold the
//     worker; then, as the worker's very last access,
//     m_pScanThread is set to null, which makes the dialog idle.
//   - Close (UI thread, WM_DESTROY): m_bClosing = 1 and m_bCancel = 1, then
//     the dialog waits a bounded time for m_pScanThread to become null,
//     serving the worker's pending requests meanwhile.
#pragma once

#include "log_analysis.h"
#include "pane_batch.h"
#include "win/handle.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <windows.h>

// The worker's requests to the dialog.
enum EScanRequest : UINT {
    kMsgClearPanes = WM_APP + 1,
    kMsgSetProgressPos, // wParam: the percentage
    kMsgRestoreReadCaption,
    kMsgEnableInputs, // wParam: the flag
    kMsgAppendToPane, // wParam: the pane's id; lParam: SPaneHandOver*
    kMsgReadFailed,   // lParam: const std::wstring*, the message for the user
};

// A batch of one pane's lines on its way to the window. The worker writes the
// text only while no insert is pending; the window reads it, inserts it and
// then sets m_hInserted.
struct SPaneHandOver {
    std::wstring m_text; // whole lines
    CHandle m_hInserted{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
};

class CWindowScanHost final : public CScanSink {
public:
    // hDialog is the window that carries out the requests.
    explicit CWindowScanHost(HWND hDialog) : m_hDialog(hDialog) {}

    // The worker's copy of the inputs, written by the UI thread only while no
    // worker runs.
    SScanRequest m_request;
    // Written by the UI thread, read by the worker.
    CCancelFlag m_bCancel{0};
    std::atomic<std::int32_t> m_bClosing{0};
    // Non-null while a scan runs; the worker nulls it as its very last access.
    std::atomic<const void*> m_pScanThread{nullptr};

    // What the scan reports.
    void OnLogOpened() override;
    // Also hands over the lines that have waited long enough, so that a sparse
    // report does not wait for the next line of its pane.
    void OnProgress(std::int32_t nPercent) override;
    void OnCaughtUp() override;
    void OnRollSet(const SRollSetReport& report) override;
    void OnLoot(const SLootReport& report) override;
    // Keeps the reason for the completion to hand to the window.
    void OnReadError(const std::error_code& error) override;
    // A follow between two looks: what was gathered goes to the panes first,
    // as the log may not grow again for a long while.
    void WaitForLogChange() override;

    // Gathers the line into the batch of the pane nID (see CPaneBatch); the
    // window shows it with CR LF.
    void AppendToPane(int nID, std::string_view strLine);

    // Hands every gathered line to its pane now; returns once they are in (or
    // the window is closing).
    void HandOverPanes();

    // The end of a scan, on the worker: see the protocol above.
    void RunCompletion();

private:
    void HandOver(int nID, CPaneBatch& batch, CPaneBatch::CClock::time_point now);
    void HandOverDue(CPaneBatch::CClock::time_point now);
    void Request(EScanRequest request, WPARAM wParam = 0, LPARAM lParam = 0);
    // Returns once the window has inserted the batch handed over last, or
    // is closing and will not.
    void WaitForInsert();

    const HWND m_hDialog;
    std::wstring m_strReadError; // worker only; empty while the scan has read all
    SPaneHandOver m_handOver;
    bool m_bInsertPending = false; // worker only
    // Touched by the worker only.
    CPaneBatch m_rollBatch;
    CPaneBatch m_lootBatch;
};

// The worker: runs the scan of host.m_request, then its completion, then
// nulls host.m_pScanThread. Returns 0.
unsigned ScanLogThread(CWindowScanHost& host);

// Runs ScanLogThread(*pHost) on a new thread, which keeps pHost alive until it
// ends. Returns the thread's handle, empty when the thread could not be started.
CHandle StartScanThread(std::shared_ptr<CWindowScanHost> pHost);
