#include "scan/window_scan.h"

#include "win/message_wait.h"

#include <utility>

bool CWindowScan::Start(HWND hWindow, SScanRequest request, bool bAwards,
                        const CThreadStarter& starter) {
    m_hWindow = hWindow;
    m_state = SWindowScanState{.m_bRunning = true};
    m_strReadError.clear();
    m_bAwards = bAwards;
    m_pCancel = std::make_shared<CCancelFlag>(0);
    m_pSink = std::make_shared<CWindowScanSink>(hWindow, std::move(request), m_pCancel, bAwards);
    m_hThread = starter(m_pSink);
    if (!m_hThread) {
        // No worker will end the scan.
        m_state.m_bRunning = false;
        return false;
    }
    return true;
}

void CWindowScan::Cancel() {
    m_state.m_bCancelling = true;
    *m_pCancel = 1;
}

bool CWindowScan::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam) {
    if (nMsg < kMsgScanFirst || nMsg > kMsgScanLast) {
        return false;
    }
    OnWorkerMessage(static_cast<EWindowScanMessage>(nMsg), wParam, lParam);
    return true;
}

void CWindowScan::OnWorkerMessage(EWindowScanMessage nMsg, WPARAM wParam, LPARAM lParam) {
    const bool bClosing = m_state.m_bClosing;
    switch (nMsg) {
    case kMsgLogOpened:
        if (!bClosing) {
            m_events.OnScanLogOpened();
        }
        break;
    case kMsgProgress:
        if (!bClosing) {
            m_events.OnScanProgress(static_cast<std::int32_t>(wParam));
        }
        break;
    case kMsgPaneBatch: {
        // Freed here either way, which gives the worker its slot back.
        const std::unique_ptr<SPaneBatch> pBatch = TakePayload<SPaneBatch>(lParam);
        if (!bClosing) {
            m_events.OnPaneLines(pBatch->m_nPaneId, pBatch->m_lines);
        }
        break;
    }
    case kMsgReadFailed:
        m_strReadError = std::move(*TakePayload<std::wstring>(lParam));
        break;
    case kMsgRollSetClosed:
        if (!bClosing) {
            m_events.OnRollSetClosed();
        }
        break;
    case kMsgLogSwitched: {
        const std::unique_ptr<std::wstring> pLogName = TakePayload<std::wstring>(lParam);
        if (!bClosing) {
            m_events.OnLogSwitched(*pLogName);
        }
        break;
    }
    case kMsgOpenRollSet: {
        // Freed here either way, which lets the worker post newer ones.
        const std::unique_ptr<SOpenRollSetsPost> pPost = TakePayload<SOpenRollSetsPost>(lParam);
        if (!bClosing) {
            m_events.OnOpenRollSets(pPost->m_sets);
        }
        break;
    }
    case kMsgAwards: {
        const std::unique_ptr<std::vector<SAward>> pAwards =
            TakePayload<std::vector<SAward>>(lParam);
        if (!bClosing) {
            m_events.OnAwards(*pAwards);
        }
        break;
    }
    case kMsgScanEnded:
        m_state.m_bRunning = false;
        if (!bClosing) {
            // The worker has let go of the awards: corrections it did not
            // reach now.
            m_pSink->ApplyCorrections();
            m_events.OnScanEnded(std::exchange(m_strReadError, std::wstring()));
        }
        break;
    }
}

void CWindowScan::CorrectItem(std::int32_t nId, std::string item) {
    if (m_pSink) {
        m_pSink->CorrectItem(nId, std::move(item), !m_state.m_bRunning);
    }
}

void CWindowScan::CloseDown() {
    if (!m_state.m_bRunning) {
        return;
    }
    m_state.m_bClosing = true;
    m_state.m_bCancelling = true;
    *m_pCancel = 1;
    // The cancelled worker soon posts its last messages and ends; they are
    // served (and write nothing) while the window waits.
    WaitServingMessages(m_hThread.Get(), kCloseWaitMilliseconds, m_hWindow, kMsgScanFirst,
                        kMsgScanLast);
}
