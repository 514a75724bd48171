/*
 * Asks for the time before which lines are archived. The text starts as today's midnight, travels
 * between the box and m_strBefore through DoDataExchange, and is parsed into m_before when OK is
 * pressed.
 */
#include "main_window/archive_dlg.h"

#include "reading/time_stamp.h"
#include "resource.h"
#include "text/log_text.h"
#include "win/app_name.h"
#include "win/data_exchange.h"
#include "win/window_centre.h"

#include <cwchar>

namespace {

// "YYYY-MM-DD 00:00" of today on this computer's clock, which the game's
// stamps follow.
std::wstring StartOfToday() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    wchar_t text[32];
    std::swprintf(text, std::size(text), L"%04u-%02u-%02u 00:00", now.wYear, now.wMonth, now.wDay);
    return text;
}

} // namespace

// The text is set before the window exists; the data exchange puts it into the box later.
CArchiveDlg::CArchiveDlg(HWND hParent)
    : CDialog(IDD_ARCHIVE, hParent), m_strBefore(StartOfToday()) {}

BOOL CArchiveDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CentreOverOwner(m_hWnd);
    FocusWholeText(GetDlgItem(IDC_ARCHIVE_BEFORE));
    return FALSE; // the focus is set
}

void CArchiveDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, IDC_ARCHIVE_BEFORE, m_strBefore);
}

bool CArchiveDlg::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) {
    if (nMsg == WM_COMMAND && LOWORD(wParam) == IDOK) {
        // Fetches the typed text into m_strBefore first; without this the parser would see the old
        // value.
        UpdateData(true);
        std::string reason;
        if (!ParseSinceTime(Windows1252Bytes(m_strBefore), m_before, reason)) {
            // Returning true without EndDialog marks the command as handled and keeps the box open
            // for another try.
            MessageBoxW(m_hWnd, Windows1252Text(reason).c_str(), AppName().c_str(),
                        MB_OK | MB_ICONEXCLAMATION);
            return true;
        }
        EndDialog(IDOK);
        return true;
    }
    return CDialog::OnMessage(nMsg, wParam, lParam, lResult);
}
