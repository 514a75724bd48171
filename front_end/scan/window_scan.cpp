/*
 * Runs a scan on a worker thread and turns the messages it posts into calls of m_events. Start
 * gives each scan fresh state, a cancel flag and a number; kMsgScanEnded ends it and brings the
 * award book. Corrections of items go through the mailbox while the scan runs and straight to the
 * book afterwards. Once m_bClosing is set, payloads are still taken and freed, but no event is
 * raised.
 */
#include "scan/window_scan.h"

#include "night/award_book.h"
#include "win/message_wait.h"

#include <utility>

bool CWindowScan::Start(HWND hWindow, SScanRequest request, const CThreadStarter& starter) {
    m_hWindow = hWindow;
    m_state = SWindowScanState{.m_bRunning = true};
    m_strReadError.clear();
    m_pAwardBook.reset();
    // A new flag for each scan, so that a cancelled worker which still holds the old one stays
    // cancelled.
    m_pCancel = std::make_shared<CCancelFlag>(0);
    // Opened before the worker starts, so that its first look already finds the mailbox set to
    // this scan.
    m_pCorrections->Open(++m_nScan);
    m_hThread = starter(std::make_shared<CWindowScanSink>(
        hWindow, std::move(request), CWindowScanSink::SShared{m_pCancel, m_pCorrections, m_nScan}));
    if (!m_hThread) {
        // No worker will end the scan.
        m_state.m_bRunning = false;
        return false;
    }
    return true;
}

// Only asks the worker to stop; m_bRunning stays true until kMsgScanEnded is served.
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
        // Kept until the scan ends and passed on with OnScanEnded, where an empty text means that
        // no failure was posted.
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
    case kMsgCurrentFormsLeftOut: {
        const std::unique_ptr<SCurrentFormsLeftOut> pLeftOut =
            TakePayload<SCurrentFormsLeftOut>(lParam);
        if (!bClosing) {
            m_events.OnCurrentFormsLeftOut(*pLeftOut);
        }
        break;
    }
    case kMsgScanEnded: {
        // Cleared before the events, so that a correction made from within one goes to the book
        // and not into a mailbox that no worker reads any more.
        m_state.m_bRunning = false;
        std::unique_ptr<SScanEnded> pEnded = TakePayload<SScanEnded>(lParam);
        if (!bClosing) {
            // Ahead of OnScanEnded, so that the waiting corrections are in the book by the time
            // the end is announced.
            OnEnded(std::move(pEnded->m_pAwardBook));
            m_events.OnScanEnded(std::exchange(m_strReadError, std::wstring()));
        }
        break;
    }
    }
}

void CWindowScan::OnEnded(CAwardBookPtr pAwardBook) {
    // Stored first, as Correct works on m_pAwardBook; then what the worker did not reach is
    // applied in the order it was posted.
    m_pAwardBook = std::move(pAwardBook);
    for (const SItemCorrection& correction : m_pCorrections->Take(m_nScan)) {
        Correct(correction);
    }
}

void CWindowScan::CorrectItem(std::uint64_t nScan, SItemCorrection correction) {
    // Checked first, as an id from an earlier scan could name a different award in this one.
    if (nScan != m_nScan) {
        return;
    }
    // A correction posted after the worker's last look is not lost: it waits in the mailbox until
    // OnEnded takes it.
    if (m_state.m_bRunning) {
        m_pCorrections->Post(nScan, std::move(correction));
    } else {
        Correct(correction);
    }
}

void CWindowScan::Correct(const SItemCorrection& correction) {
    // Without a book, as after a Start that failed, the correction is dropped. With one, the
    // awards it returns go out through OnAwards, like those from the worker.
    if (m_pAwardBook) {
        m_events.OnAwards(m_pAwardBook->CorrectItem(correction.m_nAwardId, correction.m_strItem));
    }
}

void CWindowScan::CloseDown() {
    if (!m_state.m_bRunning) {
        return;
    }
    // Set before the wait, as the messages served during it reach OnWorkerMessage. They have to be
    // served: a worker waiting for a batch slot gets one only when a posted batch is freed.
    m_state.m_bClosing = true;
    m_state.m_bCancelling = true;
    *m_pCancel = 1;
    // The cancelled worker soon posts its last messages and ends; they are
    // served (and write nothing) while the window waits.
    WaitServingMessages(m_hThread.Get(), kCloseWaitMilliseconds, m_hWindow, kMsgScanFirst,
                        kMsgScanLast);
}
