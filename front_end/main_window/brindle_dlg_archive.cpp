// File > Archive Old Lines...: the path box's log's lines before a time move
// into a gzip archive beside it, by the core's archiving, which refuses while
// the game may be writing the log and leaves both files as they were on a
// refusal or a failure. A box tells what was done, or why nothing was.
#include "main_window/brindle_dlg.h"

#include "main_window/archive_dlg.h"
#include "reading/archive_old_lines.h"
#include "text/read_error_text.h"
#include "win/app_name.h"
#include "win/work_while_disabled.h"

#include <string>

void CBrindleDlg::OnFileArchiveOldLines() {
    if (ScanState().m_bRunning) {
        MessageBoxW(m_hWnd, L"The log is being read: stop the scan before archiving it.",
                    AppName().c_str(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    const std::wstring strLog = PathBoxText();
    if (strLog.empty()) {
        MessageBoxW(m_hWnd, L"Choose the log to archive first.", AppName().c_str(),
                    MB_OK | MB_ICONINFORMATION);
        return;
    }
    CArchiveDlg ask(m_hWnd);
    if (ask.DoModal() != IDOK) {
        return;
    }
    // A large log takes seconds to archive: the window goes on painting.
    SArchived archived;
    std::error_code error;
    WorkWhileDisabled(m_hWnd, [&] { error = ArchiveOldLines(strLog, ask.Before(), archived); });
    if (error) {
        const std::wstring strText = L"Cannot archive " + strLog + L": " + ErrorReason(error);
        MessageBoxW(m_hWnd, strText.c_str(), AppName().c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const std::wstring strText = L"Archived " + std::to_wstring(archived.m_nArchivedBytes) +
                                 L" bytes into " + archived.m_archivePath.wstring() +
                                 L"; the log keeps " + std::to_wstring(archived.m_nKeptBytes) +
                                 L" bytes.";
    MessageBoxW(m_hWnd, strText.c_str(), AppName().c_str(), MB_OK | MB_ICONINFORMATION);
}
