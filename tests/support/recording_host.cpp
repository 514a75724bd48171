/*
 * Turns the scan's callbacks into texts in m_calls, so a test can check their order, and builds up
 * the pane text beside them. Scan runs ScanLogThread on a second thread and joins it, so the hooks
 * run on that worker, and the test can read the records without a lock once Scan returns.
 */
#include "recording_host.h"

#include <thread>

void CRecordingHost::ClearPanes() {
    m_calls.push_back("clear");
    m_strRollPane.clear();
    m_strLootPane.clear();
    if (m_onClear) {
        m_onClear();
    }
}

void CRecordingHost::SetProgressPos(std::int32_t nPercent) {
    m_calls.push_back("progress " + std::to_string(nPercent));
    if (nPercent != 0) {
        m_progress.push_back(nPercent);
    }
    if (m_onProgress) {
        m_onProgress(nPercent);
    }
}

void CRecordingHost::RestoreReadCaption() {
    m_calls.push_back("caption");
}

void CRecordingHost::EnableInputs(std::int32_t bEnable) {
    m_calls.push_back("enable " + std::to_string(bEnable));
}

void CRecordingHost::AppendToPane(int nID, std::string strLine) {
    // A closing host drops the line before anything is recorded, so the hook doesn't run either.
    if (m_bClosing != 0) {
        return;
    }
    m_calls.push_back("append " + std::to_string(nID) + " " + strLine);
    (nID == kRollPaneId ? m_strRollPane : m_strLootPane) += strLine + "\r\n";
    if (m_onAppend) {
        m_onAppend(nID, strLine);
    }
}

void CRecordingHost::OnReadError(const std::error_code&) {
    m_calls.push_back("error");
}

void CRecordingHost::Scan() {
    std::thread worker;
    // Set before the worker starts, so the scan finds the marker from its first step.
    m_pScanThread = &worker;
    worker = std::thread([this] { ScanLogThread(*this); });
    worker.join();
}
