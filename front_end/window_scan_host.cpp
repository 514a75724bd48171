#include "window_scan_host.h"

#include "pane_text.h"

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
    Request(kMsgSetProgressPos, static_cast<WPARAM>(nPercent));
}

void CWindowScanHost::RestoreReadCaption() {
    Request(kMsgRestoreReadCaption);
}

void CWindowScanHost::EnableInputs(std::int32_t bEnable) {
    Request(kMsgEnableInputs, static_cast<WPARAM>(bEnable));
}

void CWindowScanHost::AppendToPane(int nID, std::string strLine) {
    if (m_bClosing != 0) {
        return;
    }
    std::wstring text;
    AppendPaneLine(text, strLine);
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
