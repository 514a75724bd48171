/*
 * Shows the masked address and takes a new one, which the caller reads through Url after DoModal.
 * Both ways of accepting, OK with a plausible address and Remove, end with IDOK; only the content
 * of m_strUrl tells them apart.
 */
#include "discord/webhook_dlg.h"

#include "resource.h"
#include "win/window_centre.h"
#include "win/window_text.h"

#include <utility>

CWebhookDlg::CWebhookDlg(HWND hParent, std::wstring strMaskedNow)
    : CDialog(IDD_DISCORDWEBHOOK, hParent), m_strMaskedNow(std::move(strMaskedNow)) {}

BOOL CWebhookDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CentreOverOwner(m_hWnd);
    SetDlgItemTextW(m_hWnd, IDC_WEBHOOK_CURRENT,
                    m_strMaskedNow.empty() ? L"Now: none" : (L"Now: " + m_strMaskedNow).c_str());
    EnableWindow(GetDlgItem(IDC_WEBHOOK_REMOVE), !m_strMaskedNow.empty());
    SetFocus(GetDlgItem(IDC_WEBHOOK_ADDRESS));
    return FALSE; // the focus is set
}

void CWebhookDlg::OnOk() {
    const std::wstring strUrl = GetWindowTextString(GetDlgItem(IDC_WEBHOOK_ADDRESS));
    if (!strUrl.starts_with(L"https://") && !strUrl.starts_with(L"http://")) {
        MessageBoxW(m_hWnd, L"Paste the webhook's address, which begins with https://.",
                    L"Discord Webhook", MB_OK | MB_ICONEXCLAMATION);
        SetFocus(GetDlgItem(IDC_WEBHOOK_ADDRESS));
        return;
    }
    m_strUrl = strUrl;
    EndDialog(IDOK);
}

bool CWebhookDlg::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) {
    // Taken before the base class sees IDOK, so that OnOk decides whether the box closes.
    if (nMsg == WM_COMMAND && LOWORD(wParam) == IDOK) {
        OnOk();
        return true;
    }
    if (nMsg == WM_COMMAND && LOWORD(wParam) == IDC_WEBHOOK_REMOVE) {
        m_strUrl.clear();
        EndDialog(IDOK);
        return true;
    }
    return CDialog::OnMessage(nMsg, wParam, lParam, lResult);
}
