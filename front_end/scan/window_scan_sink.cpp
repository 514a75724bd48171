/*
 * Runs the core's scan on a thread of its own and posts what it reports to the window.
 * StartScanThread gives the thread its own reference to the sink, RunScan calls Run, the scan
 * calls back into the On methods, and EndScan posts the last message. Meanwhile lines wait in one
 * batch per pane, awards in a list and the newest open roll sets in a single holder. These members
 * have no lock, as the worker alone uses them.
 */
#include "scan/window_scan_sink.h"

#include "reading/log_listing.h"
#include "resource.h"
#include "text/pane_text.h"
#include "text/read_error_text.h"

#include <process.h>
#include <utility>

namespace {

// Takes over the heap-allocated reference that StartScanThread released, so the sink lives at
// least until Run has returned.
unsigned __stdcall RunScan(void* pParam) {
    const std::unique_ptr<std::shared_ptr<CWindowScanSink>> pSink(
        static_cast<std::shared_ptr<CWindowScanSink>*>(pParam));
    (*pSink)->Run();
    return 0;
}

} // namespace

CWindowScanSink::CWindowScanSink(HWND hWindow, SScanRequest request, SShared shared)
    : m_hWindow(hWindow), m_request(std::move(request)), m_shared(std::move(shared)) {}

void CWindowScanSink::Run() {
    EndScan(ScanLog(m_request, *this, *m_shared.m_pCancel));
}

void CWindowScanSink::OnLogOpened() {
    PostMessageW(m_hWindow, kMsgLogOpened, 0, 0);
}

void CWindowScanSink::OnProgress(std::int32_t nPercent) {
    // Only lines that have waited long enough go here, so during the catch-up awards can reach the
    // window before their lines do.
    HandOverDue(CPaneBatch::CClock::now());
    PostAwards(); // at most one post per step of the bar while catching up
    PostMessageW(m_hWindow, kMsgProgress, static_cast<WPARAM>(nPercent), 0);
}

void CWindowScanSink::OnCaughtUp() {
    // From here on OnRollSet and OnAward post at once instead of leaving things gathered.
    m_bCaughtUp = true;
    OnProgress(0);
}

void CWindowScanSink::OnRollSet(const SRollSetReport& report) {
    // Sets kept back from before the close would otherwise show this one as still open, below its
    // own closing block.
    m_pOpenRollSets.reset(); // closed: its block goes to the pane as any other
    m_rollBatch.Add(m_paneText.RollSet(report), report);
    HandOverIfDue(IDC_RANDOM, m_rollBatch, CPaneBatch::CClock::now());
    if (m_bCaughtUp) {
        HandOverPanes();
        PostMessageW(m_hWindow, kMsgRollSetClosed, 0, 0);
    }
}

void CWindowScanSink::OnOpenRollSets(const std::vector<SRollSetReport>& reports) {
    auto pOpenRollSets = std::make_unique<SOpenRollSets>();
    for (const SRollSetReport& report : reports) {
        AppendWidened(pOpenRollSets->m_text, m_paneText.RollSet(report));
    }
    pOpenRollSets->m_reports = reports;
    m_pOpenRollSets = std::move(pOpenRollSets);
    // The pane's lines before it go first: the open set ends the pane.
    HandOverPanes();
    PostOpenRollSets();
}

void CWindowScanSink::PostOpenRollSets() {
    if (!m_pOpenRollSets) {
        return;
    }
    // The pass travels in the message and comes back when that is freed, also after a failed post.
    // Without a pass the sets stay in the member, and WaitForLogChange tries again.
    if (std::optional<CFlightPass> pass = m_openRollSetsFlight.TryTake()) {
        PostWithPayload(
            m_hWindow, kMsgOpenRollSet,
            std::make_unique<SOpenRollSetsPost>(SOpenRollSetsPost{
                std::move(*std::exchange(m_pOpenRollSets, nullptr)), std::move(*pass)}));
    }
}

void CWindowScanSink::OnLoot(const SLootRecord& record) {
    m_lootBatch.Add(m_paneText.Loot(record), record);
    HandOverIfDue(IDC_LOOTED, m_lootBatch, CPaneBatch::CClock::now());
}

void CWindowScanSink::OnAward(const SAward& award) {
    m_awards.push_back(award);
    if (m_bCaughtUp) {
        // The set's closing block or the hand-out's line goes first.
        HandOverPanes();
        PostAwards();
    }
}

void CWindowScanSink::PostAwards() {
    if (!m_awards.empty()) {
        PostWithPayload(m_hWindow, kMsgAwards,
                        std::make_unique<std::vector<SAward>>(std::exchange(m_awards, {})));
    }
}

std::vector<SItemCorrection> CWindowScanSink::TakeItemCorrections() {
    return m_shared.m_pCorrections->Take(m_shared.m_nScan);
}

void CWindowScanSink::OnCurrentFormsLeftOut(const SCurrentFormsLeftOut& leftOut) {
    PostWithPayload(m_hWindow, kMsgCurrentFormsLeftOut,
                    std::make_unique<SCurrentFormsLeftOut>(leftOut));
}

void CWindowScanSink::OnReadError(const std::error_code& error) {
    PostWithPayload(m_hWindow, kMsgReadFailed,
                    std::make_unique<std::wstring>(ReadErrorText(m_request.m_logPath, error)));
}

void CWindowScanSink::OnLogSwitched(const std::filesystem::path& logPath) {
    HandOverPanes();
    PostWithPayload(m_hWindow, kMsgLogSwitched,
                    std::make_unique<std::wstring>(FileNameOf(logPath)));
}

void CWindowScanSink::WaitForLogChange() {
    PostAwards();
    HandOverPanes();
    // After the panes, because the open sets' text must stay at the end of the roll pane.
    PostOpenRollSets();
    CScanSink::WaitForLogChange();
}

void CWindowScanSink::AppendToPane(int nID, std::string_view strLine) {
    CPaneBatch& batch = nID == IDC_RANDOM ? m_rollBatch : m_lootBatch;
    batch.AddText(std::string(strLine) + "\r\n");
    HandOverIfDue(nID, batch, CPaneBatch::CClock::now());
}

void CWindowScanSink::HandOverPanes() {
    const auto now = CPaneBatch::CClock::now();
    HandOver(IDC_RANDOM, m_rollBatch, now);
    HandOver(IDC_LOOTED, m_lootBatch, now);
}

void CWindowScanSink::EndScan(CAwardBookPtr pAwardBook) {
    // Posted messages keep their order, so the window reads these lines and awards before it
    // learns of the end.
    HandOverPanes();
    PostAwards();
    PostWithPayload(m_hWindow, kMsgScanEnded,
                    std::make_unique<SScanEnded>(SScanEnded{std::move(pAwardBook)}));
}

void CWindowScanSink::HandOverDue(CPaneBatch::CClock::time_point now) {
    HandOverIfDue(IDC_RANDOM, m_rollBatch, now);
    HandOverIfDue(IDC_LOOTED, m_lootBatch, now);
}

void CWindowScanSink::HandOverIfDue(int nID, CPaneBatch& batch,
                                    CPaneBatch::CClock::time_point now) {
    if (batch.Due(now)) {
        HandOver(nID, batch, now);
    }
}

void CWindowScanSink::HandOver(int nID, CPaneBatch& batch, CPaneBatch::CClock::time_point now) {
    // An empty batch must return here: the braces below run left to right, emptying the batch and
    // then waiting for a slot, which would hold up the worker for nothing.
    if (batch.Empty()) {
        return;
    }
    // Taken even when no slot comes (the window is gone): the lines go.
    auto pBatch =
        std::make_unique<SPaneBatch>(SPaneBatch{nID, batch.Take(now), m_slots.Take(m_hWindow)});
    if (pBatch->m_slot) {
        PostWithPayload(m_hWindow, kMsgPaneBatch, std::move(pBatch));
    }
}

CHandle StartScanThread(std::shared_ptr<CWindowScanSink> pSink) {
    if (!pSink->Ready()) {
        return CHandle();
    }
    auto pParam = std::make_unique<std::shared_ptr<CWindowScanSink>>(std::move(pSink));
    // The holder still belongs to pParam during the call, so a failed start frees it.
    const uintptr_t hThread = _beginthreadex(nullptr, 0, RunScan, pParam.get(), 0, nullptr);
    if (hThread == 0) {
        return CHandle();
    }
    // The thread may have finished and deleted the holder by now; release only forgets the pointer
    // and does not touch what it points to.
    pParam.release(); // the thread owns it now
    // _beginthreadex leaves closing the handle to its caller, hence the CHandle.
    return CHandle(reinterpret_cast<HANDLE>(hThread));
}
