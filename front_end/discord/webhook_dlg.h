// The Awards window's Discord Webhook box: the address kept now, masked, and
// a masked field for a new one (Discord's channel settings give it: Edit
// Channel > Integrations > Webhooks > Copy Webhook URL); Remove forgets it.
#pragma once

#include "win/dialog.h"

#include <string>

class CWebhookDlg : public CDialog {
public:
    CWebhookDlg(HWND hParent, std::wstring strMaskedNow);

    // Once DoModal has returned IDOK: the new address, empty for Remove.
    const std::wstring& Url() const { return m_strUrl; }

protected:
    BOOL OnInitDialog() override;
    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

private:
    void OnOk();

    std::wstring m_strMaskedNow;
    std::wstring m_strUrl;
};
