#include "window_scan_host.h"

#include <process.h>

namespace {

unsigned __stdcall RunScan(void* pParam) {
    const std::unique_ptr<std::shared_ptr<CWindowScanHost>> pHost(
        static_cast<std::shared_ptr<CWindowScanHost>*>(pParam));
    return ScanLogThread(**pHost);
}

} // namespace

void CWindowScanHost::ClearPanes() {
    Request(kMsgClearPanes);
}

void CWindowScanHost::SetProgressPos(std::int32_t nPercent) {
    HandOverDue(CPaneBatch::CClock::now());
    Request(kMsgSetProgressPos, static_cast<WPARAM>(nPercent));
}

void CWindowScanHost::RestoreReadCaption() {
    HandOverPanes();
    Request(kMsgRestoreReadCaption);
}

void CWindowScanHost::EnableInputs(std::int32_t bEnable) {
    Request(kMsgEnableInputs, static_cast<WPARAM>(bEnable));
}

void CWindowScanHost::AppendToPane(int nID, std::string strLine) {
    if (m_bClosing != 0) {
        return;
    }
    CPaneBatch& batch = nID == kRollPaneId ? m_rollBatch : m_lootBatch;
    batch.Add(strLine);
    const auto now = CPaneBatch::CClock::now();
    if (batch.Due(now)) {
        HandOver(nID, batch, now);
    }
}

void CWindowScanHost::HandOverPanes() {
    const auto now = CPaneBatch::CClock::now();
    HandOver(kRollPaneId, m_rollBatch, now);
    HandOver(kLootPaneId, m_lootBatch, now);
}

void CWindowScanHost::HandOverDue(CPaneBatch::CClock::time_point now) {
    if (m_rollBatch.Due(now)) {
        HandOver(kRollPaneId, m_rollBatch, now);
    }
    if (m_lootBatch.Due(now)) {
        HandOver(kLootPaneId, m_lootBatch, now);
    }
}

void CWindowScanHost::HandOver(int nID, CPaneBatch& batch, CPaneBatch::CClock::time_point now) {
    if (batch.Empty()) {
        return;
    }
    const std::wstring text = batch.Take(now);
    Request(kMsgAppendToPane, static_cast<WPARAM>(nID), reinterpret_cast<LPARAM>(&text));
}

void CWindowScanHost::Request(EScanRequest request, WPARAM wParam, LPARAM lParam) const {
    if (m_bClosing == 0) {
        SendMessageW(m_hDialog, request, wParam, lParam);
    }
}

CHandle StartScanThread(std::shared_ptr<CWindowScanHost> pHost) {
    auto pParam = std::make_unique<std::shared_ptr<CWindowScanHost>>(std::move(pHost));
    const uintptr_t hThread = _beginthreadex(nullptr, 0, RunScan, pParam.get(), 0, nullptr);
    if (hThread == 0) {
        return CHandle();
    }
    pParam.release(); // the thread owns it now
    return CHandle(reinterpret_cast<HANDLE>(hThread));
}
