// The messages from the window's scan worker to the window, and their
// protocol.
//
// The worker only posts, in this order: kMsgLogOpened; kMsgProgress,
// kMsgPaneBatch, kMsgReadFailed, kMsgAwards, kMsgCurrentFormsLeftOut and, once
// a follow has caught up, kMsgRollSetClosed, kMsgOpenRollSet and
// kMsgLogSwitched as the scan reports; kMsgScanEnded last. It never sends and
// never waits for the window, but for a free slot before it posts a pane batch
// (CBatchSlots: one batch in flight, its slot back once the window has
// inserted it). Only the newest open sets matter, so one kMsgOpenRollSet at
// most is in flight: the message holds the one pass (COneInFlight), which the
// window gives back by freeing it; until then the worker keeps the newest
// sets, and drops them once they close. A roll pane batch ends the open sets'
// text: the window takes it out before it appends. What a message carries is
// the receiver's to free, or the sender's when the post fails, which happens
// only once the window is gone.
//
// The scan makes awards; the worker gathers them and posts them (kMsgAwards)
// at each progress step and each look of a follow, and at once when a follow
// has caught up. kMsgScanEnded hands the window the scan's award book
// (SScanEnded), which the worker no longer touches. What a scan of classic
// lines left out of current servers' lines comes as the core reports it (at
// the end, and in a follow whenever it grew), a few times a scan at most. The
// user's corrections of an item go the other way: during the scan through the
// one mailbox (CCorrectionMailbox), which the worker reads at each look of a
// follow, tagged with the scan's number so that one made for an earlier scan
// is dropped; after it the window applies them to the book itself, those left
// in the mailbox first. Nothing else passes between the threads, and no method
// of the worker's sink runs on the window's thread.
//
// The window's CWindowScan owns the scan's state (running, cancelling,
// closing, the read error) and ends the scan on kMsgScanEnded. Its close sets
// the cancel flag that it shares with the worker and waits a bounded time for
// the worker's thread, freeing what comes meanwhile without writing; the
// worker keeps what it uses (its sink, the flag, the mailbox) alive by itself,
// so it may outlive the window.
#pragma once

#include "log_analysis.h"
#include "scan/batch_slots.h"
#include "scan/one_in_flight.h"
#include "scan/pane_batch.h"

#include <memory>
#include <string>
#include <vector>

#include <windows.h>

enum EWindowScanMessage : UINT {
    kMsgLogOpened = WM_APP + 1, // the panes start empty
    kMsgProgress,               // wParam: the bar's position, 0 to 100
    kMsgPaneBatch,              // lParam: SPaneBatch*
    kMsgReadFailed,             // lParam: std::wstring*, the message for the user
    kMsgRollSetClosed,          // a followed log's set closed; its lines are posted before
    kMsgLogSwitched,            // lParam: std::wstring*, the name of the log followed now
    kMsgOpenRollSet,            // lParam: SOpenRollSetsPost*
    kMsgAwards,                 // lParam: std::vector<SAward>*, made or changed, oldest first
    kMsgCurrentFormsLeftOut,    // lParam: SCurrentFormsLeftOut*, all left out so far
    kMsgScanEnded,              // lParam: SScanEnded*, the worker's last message
    kMsgScanFirst = kMsgLogOpened,
    kMsgScanLast = kMsgScanEnded,
};

// Lines of one pane on their way to it; the batch holds its slot until freed.
struct SPaneBatch {
    int m_nPaneId = 0;
    SPaneLines m_lines;
    CBatchSlot m_slot;
};

// The open roll sets as the roll pane's tail shows them, and as Save writes
// them.
struct SOpenRollSets {
    std::wstring m_text;
    std::vector<SRollSetReport> m_reports;
};

// The open sets on their way to the window, with the pass that lets the
// worker post newer ones once the window has freed this message.
struct SOpenRollSetsPost {
    SOpenRollSets m_sets;
    CFlightPass m_pass;
};

// What the scan leaves: its award book (null for a scan that made none),
// which the window corrects once the scan has ended.
struct SScanEnded {
    CAwardBookPtr m_pAwardBook;
};

// Posts nMsg with the payload, which the receiver then owns; frees the payload
// and returns false when the post fails.
template <typename TPayload>
bool PostWithPayload(HWND hWindow, EWindowScanMessage nMsg, std::unique_ptr<TPayload> pPayload) {
    if (!PostMessageW(hWindow, nMsg, 0, reinterpret_cast<LPARAM>(pPayload.get()))) {
        return false;
    }
    pPayload.release(); // the receiver's now
    return true;
}

// The receiver's side of PostWithPayload.
template <typename TPayload> std::unique_ptr<TPayload> TakePayload(LPARAM lParam) {
    return std::unique_ptr<TPayload>(reinterpret_cast<TPayload*>(lParam));
}
