// File > Archive Old Lines...'s box: the time before which the log's lines go
// into the archive, as brindle-scan --archive-before takes it (a date and
// time, or a span back from the log's last stamp). It opens with the start of
// today; a time it cannot read is told and the box stays open.
#pragma once

#include "scan_request.h"
#include "win/dialog.h"

#include <string>

class CArchiveDlg : public CDialog {
public:
    explicit CArchiveDlg(HWND hParent);

    // The time, once DoModal has returned IDOK.
    const SSinceTime& Before() const { return m_before; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

private:
    std::wstring m_strBefore;
    SSinceTime m_before;
};
