// Exchange between a dialog's members and its controls, in either direction,
// with the rules of the classic framework: text as it is, unsigned numbers
// written with "%lu" and read with a "%lu" scan that warns and stops the
// exchange when the control holds no number.
#pragma once

#include "progress_ctrl.h"

#include <cstdint>
#include <string>

#include <windows.h>

class CDataExchange {
public:
    CDataExchange(HWND hDialog, bool bSaveAndValidate)
        : m_hDialog(hDialog), m_bSaveAndValidate(bSaveAndValidate) {}

    HWND Dialog() const { return m_hDialog; }
    // True: from the controls into the members.
    bool SaveAndValidate() const { return m_bSaveAndValidate; }
    // Once a control is refused nothing more is exchanged.
    bool Failed() const { return m_bFailed; }
    // Puts the focus on the refused edit control with its whole text selected
    // (FocusWholeText).
    void Fail(HWND hEdit);

private:
    HWND m_hDialog;
    bool m_bSaveAndValidate;
    bool m_bFailed = false;
};

// The control's whole text.
void DDX_Text(CDataExchange& dx, int nID, std::wstring& value);
// An unsigned 32-bit number: "%lu" towards the control; from it, the first 63
// characters are scanned (leading white space, an optional sign, the digits;
// the rest ignored). Without a number: the warning "Enter a positive integer.",
// the value unchanged and the exchange failed.
void DDX_Text(CDataExchange& dx, int nID, std::uint32_t& value);
// Attaches the control object to its window on the first exchange.
void DDX_Control(CDataExchange& dx, int nID, CProgressCtrl& control);

// Puts the focus on an edit control with its whole text selected, so that
// typing replaces it.
void FocusWholeText(HWND hEdit);
