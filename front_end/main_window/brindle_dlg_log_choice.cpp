// The main window's ways to choose the log: Browse, File > Open Newest Log and
// a file dropped on the window. Each is stored at once, as the chosen path; a
// dropped log is read at once too.
#include "main_window/brindle_dlg.h"

#include "main_window/log_finder.h"
#include "reading/log_listing.h"
#include "resource.h"
#include "text/read_error_text.h"
#include "win/app_name.h"
#include "win/window_text.h"

#include <system_error>
#include <utility>

#include <commdlg.h>

namespace {

// Room for the longest path Windows has.
constexpr std::size_t kPathCapacity = 32768;

} // namespace

std::wstring CBrindleDlg::PathBoxText() const {
    return GetWindowTextString(GetDlgItem(IDC_LOGPATH));
}

void CBrindleDlg::ChooseLogPath(std::wstring strPath) {
    m_strLogPath = std::move(strPath);
    StoreLogPath();
    UpdateData(false);
}

void CBrindleDlg::OnBnClickedBrowse() {
    std::wstring path = L"*.txt"; // the file name box's first text
    path.resize(kPathCapacity);
    // In the log's folder, else the game's: where the player's logs are.
    const std::wstring strStartFolder = LogFolderFor(PathBoxText());
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = m_hWnd;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrInitialDir = strStartFolder.empty() ? nullptr : strStartFolder.c_str();
    dialog.lpstrDefExt = L"log";
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER | OFN_ENABLESIZING;
    if (!GetOpenFileNameW(&dialog)) {
        return; // cancelled
    }
    ChooseLogPath(path.c_str());
}

void CBrindleDlg::OnFileOpenNewestLog() {
    if (ScanState().m_bRunning) {
        return; // the path box is locked while a scan runs
    }
    const std::wstring strFolder = LogFolderFor(PathBoxText());
    const std::wstring strNewest =
        strFolder.empty() ? std::wstring() : NewestLog(strFolder).wstring();
    if (strNewest.empty()) {
        const std::wstring strText =
            strFolder.empty() ? L"No EverQuest Logs folder was found: choose a log with Browse."
                              : L"No log (eqlog_*.txt) is in " + strFolder + L".";
        MessageBoxW(m_hWnd, strText.c_str(), AppName().c_str(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    ChooseLogPath(strNewest);
}

void CBrindleDlg::OnDropFiles(HDROP hDrop) {
    const UINT nFiles = DragQueryFileW(hDrop, 0xFFFFFFFF, nullptr, 0);
    std::wstring strPath(DragQueryFileW(hDrop, 0, nullptr, 0), L'\0');
    DragQueryFileW(hDrop, 0, strPath.data(), static_cast<UINT>(strPath.size() + 1));
    DragFinish(hDrop);
    std::wstring strRefusal;
    if (nFiles != 1) {
        strRefusal = L"Drop one log file at a time.";
    } else if (IsFolder(strPath)) {
        strRefusal = ReadErrorText(strPath, std::make_error_code(std::errc::is_a_directory));
    }
    if (!strRefusal.empty()) {
        MessageBoxW(m_hWnd, strRefusal.c_str(), AppName().c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (ScanState().m_bRunning) {
        // The path box is locked while a scan runs: the log is chosen and read
        // once the scan has stopped (OnScanEnded).
        m_strDroppedLog = std::move(strPath);
        if (!ScanState().m_bCancelling) {
            CancelScan();
        }
        return;
    }
    ReadDroppedLog(std::move(strPath));
}

void CBrindleDlg::ReadDroppedLog(std::wstring strPath) {
    ChooseLogPath(std::move(strPath));
    OnBnClickedOk();
}
