/*
 * Runs a scan on a worker thread and carries its reports to the dialog as messages. Roll and loot
 * lines gather in two batches, which HandOver passes on when they are due or when the panes must
 * be complete; everything else goes through Request, synchronously. Both first wait for the
 * previous insert, since m_handOver is a single buffer and the requests must keep their order.
 * Once m_bClosing is seen set, the waits end and requests are dropped.
 */
#include "window_scan_host.h"

#include "read_error_text.h"
#include "reports.h"
#include "resource.h"

#include <process.h>

namespace {

unsigned __stdcall RunScan(void* pParam) {
    // Takes over the heap copy made by StartScanThread, so the host lives at least until this
    // thread's function returns.
    const std::unique_ptr<std::shared_ptr<CWindowScanHost>> pHost(
        static_cast<std::shared_ptr<CWindowScanHost>*>(pParam));
    return ScanLogThread(**pHost);
}

} // namespace

unsigned ScanLogThread(CWindowScanHost& host) {
    ScanLog(host.m_request, host, host.m_bCancel);
    if (host.m_bClosing == 0) {
        host.RunCompletion();
    }
    // The host may be all that is left of the window once the marker is null.
    host.m_pScanThread = nullptr;
    return 0;
}

void CWindowScanHost::OnLogOpened() {
    Request(kMsgClearPanes);
}

void CWindowScanHost::OnProgress(std::int32_t nPercent) {
    HandOverDue(CPaneBatch::CClock::now());
    Request(kMsgSetProgressPos, static_cast<WPARAM>(nPercent));
}

void CWindowScanHost::OnCaughtUp() {
    OnProgress(0); // the bar starts over for the follow
}

void CWindowScanHost::OnRollSet(const SRollSetReport& report) {
    for (const std::string& line : report.m_lines) {
        AppendToPane(IDC_RANDOM, line);
    }
}

void CWindowScanHost::OnLoot(const SLootReport& report) {
    AppendToPane(IDC_LOOTED, report.m_strLine);
}

void CWindowScanHost::OnReadError(const std::error_code& error) {
    m_strReadError = ReadErrorText(m_request.m_logPath, error);
}

void CWindowScanHost::WaitForLogChange() {
    HandOverPanes();
    CScanSink::WaitForLogChange();
}

void CWindowScanHost::RunCompletion() {
    // Every line reaches its pane before the window looks idle again.
    HandOverPanes();
    Request(kMsgRestoreReadCaption);
    Request(kMsgSetProgressPos, 0);
    Request(kMsgEnableInputs, TRUE);
    if (!m_strReadError.empty()) {
        // SendMessageW returns once the window has handled the message, so the string can be
        // cleared next; a window that shows the text later needs its own copy.
        Request(kMsgReadFailed, 0, reinterpret_cast<LPARAM>(&m_strReadError));
        m_strReadError.clear(); // the next scan starts without it
    }
}

void CWindowScanHost::AppendToPane(int nID, std::string_view strLine) {
    if (m_bClosing != 0) {
        return;
    }
    CPaneBatch& batch = nID == IDC_RANDOM ? m_rollBatch : m_lootBatch;
    batch.Add(strLine);
    const auto now = CPaneBatch::CClock::now();
    if (batch.Due(now)) {
        HandOver(nID, batch, now);
    }
}

void CWindowScanHost::HandOverPanes() {
    const auto now = CPaneBatch::CClock::now();
    HandOver(IDC_RANDOM, m_rollBatch, now);
    HandOver(IDC_LOOTED, m_lootBatch, now);
    // HandOver waits only before it fills the buffer, so the batch sent last needs a wait of its
    // own.
    WaitForInsert();
}

void CWindowScanHost::HandOverDue(CPaneBatch::CClock::time_point now) {
    if (m_rollBatch.Due(now)) {
        HandOver(IDC_RANDOM, m_rollBatch, now);
    }
    if (m_lootBatch.Due(now)) {
        HandOver(IDC_LOOTED, m_lootBatch, now);
    }
}

void CWindowScanHost::HandOver(int nID, CPaneBatch& batch, CPaneBatch::CClock::time_point now) {
    if (batch.Empty()) {
        return;
    }
    // The window may still be reading m_handOver.m_text, so its insert must end before the text is
    // replaced. Closing ends the wait too, hence the check that follows.
    WaitForInsert();
    if (m_bClosing != 0) {
        return;
    }
    m_handOver.m_text = batch.Take(now);
    const auto wParam = static_cast<WPARAM>(nID);
    const auto lParam = reinterpret_cast<LPARAM>(&m_handOver);
    // Without its event, or with the window's queue full, the batch goes
    // the synchronous way.
    if (!m_handOver.m_hInserted || !PostMessageW(m_hDialog, kMsgAppendToPane, wParam, lParam)) {
        SendMessageW(m_hDialog, kMsgAppendToPane, wParam, lParam);
    }
    // Also set after a synchronous send: the window signals the event either way, and the next
    // wait has to consume that signal, or it would pass for the end of a later insert.
    m_bInsertPending = static_cast<bool>(m_handOver.m_hInserted);
}

void CWindowScanHost::WaitForInsert() {
    // The window sets m_bClosing before it stops carrying out requests.
    while (m_bInsertPending && m_bClosing == 0) {
        // The 50 ms limit lets the loop notice m_bClosing, which signals no event. The event
        // resets itself when a wait succeeds, ready for the next batch.
        if (WaitForSingleObject(m_handOver.m_hInserted.Get(), 50) == WAIT_OBJECT_0) {
            m_bInsertPending = false;
        }
    }
}

void CWindowScanHost::Request(EScanRequest request, WPARAM wParam, LPARAM lParam) {
    WaitForInsert();
    if (m_bClosing == 0) {
        SendMessageW(m_hDialog, request, wParam, lParam);
    }
}

CHandle StartScanThread(std::shared_ptr<CWindowScanHost> pHost) {
    auto pParam = std::make_unique<std::shared_ptr<CWindowScanHost>>(std::move(pHost));
    const uintptr_t hThread = _beginthreadex(nullptr, 0, RunScan, pParam.get(), 0, nullptr);
    // pParam still owns the heap copy here and frees it; it is released only once a thread exists
    // to take it.
    if (hThread == 0) {
        return CHandle();
    }
    pParam.release(); // the thread owns it now
    return CHandle(reinterpret_cast<HANDLE>(hThread));
}
