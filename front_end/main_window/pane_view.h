// One report pane of the main window as the scan fills it. A repaint of a pane
// costs as much as inserting a few hundred lines (see AppendEditText), so
// while lines keep coming a pane is repainted at most every kRepaintInterval:
// lines that come sooner are inserted at once and shown by a repaint that a
// timer of the dialog brings when the interval is over.
// While a follow runs, the roll pane may end with a tail: the open roll set,
// rewritten in place as it changes, and taken out before the pane's next lines.
#pragma once

#include "win/timer_throttle.h"

#include <chrono>
#include <string>

#include <windows.h>

class CPaneView {
public:
    static constexpr std::chrono::milliseconds kRepaintInterval{1000};

    // The pane is the dialog's control nID; the timer has the same id.
    explicit CPaneView(int nID)
        : m_nID(nID), m_repaints(static_cast<UINT_PTR>(nID), kRepaintInterval) {}

    int Id() const { return m_nID; }
    // Appends whole lines (with their CR LF), in place of the tail if any.
    void Append(HWND hDialog, const std::wstring& text);
    // Puts text (whole lines) in place of the tail, or after the pane's text,
    // and shows it at once; the user's selection and view stay (see
    // ReplaceEditTail).
    void ShowTail(HWND hDialog, const std::wstring& text);
    // Takes the tail out, if any; shown with the pane's next repaint.
    void DropTail(HWND hDialog);
    // The pane's text was replaced: it has no tail.
    void ForgetTail() { m_bTail = false; }
    // The dialog's timer nID has come: shows what was inserted since.
    void OnTimer(HWND hDialog);
    // Shows everything now (the scan has ended).
    void Repaint(HWND hDialog);

private:
    int m_nID;
    CTimerThrottle m_repaints;
    bool m_bTail = false;
    DWORD m_nTailStart = 0; // where the tail begins in the pane's text
    std::wstring m_strTail; // the tail's text as the pane holds it
};
