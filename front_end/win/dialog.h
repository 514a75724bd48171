// The base of our dialogs, modal or modeless: runs a dialog template from the
// executable's resources, routes the window's messages to virtual handlers and rescales
// itself on a monitor of another scale. A derived dialog extends the routing in
// its own OnMessage and hands whatever it does not handle to its base, as a
// message map does.
#pragma once

#include "win/dpi_scale.h"

#include <windows.h>

class CDataExchange;

class CDialog {
public:
    explicit CDialog(UINT nIDTemplate, HWND hParent = nullptr);
    virtual ~CDialog() = default;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Shows the dialog and returns the result given to EndDialog (-1 when the
    // window cannot be made).
    INT_PTR DoModal();
    // Makes the dialog as a modeless window owned by hOwner, hidden unless its
    // template says visible; false when it cannot be made. The owner's message
    // loop runs it; DestroyWindow ends it.
    bool Create(HWND hOwner);

    HWND GetSafeHwnd() const { return m_hWnd; }
    HWND GetDlgItem(int nID) const { return ::GetDlgItem(m_hWnd, nID); }

    // Runs DoDataExchange: from the controls into the members when
    // bSaveAndValidate is true, the other way otherwise. False when a control
    // held a value that the exchange refused.
    bool UpdateData(bool bSaveAndValidate = true);

protected:
    // Runs the first exchange towards the controls; true lets the dialog
    // manager put the focus on the first tab stop.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange& /*dx*/) {}
    // One message of the window. Returns true when it was handled, with the
    // message's result in lResult; false leaves it to the default handling.
    virtual bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult);

    void EndDialog(INT_PTR nResult) { ::EndDialog(m_hWnd, nResult); }

    HWND m_hWnd = nullptr;

private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

    UINT m_nIDTemplate;
    HWND m_hParent;
    CDpiScaling m_dpiScaling;
};
