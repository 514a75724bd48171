// The main window's ways to choose the log: Browse, File > Open Newest Log and
// files dropped on the window. Each is stored at once, as the chosen path;
// dropped logs are read at once too, several as one night.
#include "main_window/brindle_dlg.h"

#include "main_window/log_finder.h"
#include "main_window/log_open_dialog.h"
#include "reading/log_listing.h"
#include "resource.h"
#include "text/read_error_text.h"
#include "win/app_name.h"
#include "win/window_text.h"

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include <commdlg.h>

namespace {

// Room for the longest path Windows has.
constexpr std::size_t kPathCapacity = 32768;

} // namespace

std::wstring CBrindleDlg::PathBoxText() const {
    return GetWindowTextString(GetDlgItem(IDC_LOGPATH));
}

void CBrindleDlg::ChooseLogPath(std::wstring strPath) {
    m_moreLogs.clear();
    m_strLogPath = std::move(strPath);
    StoreLogPath();
    UpdateData(false);
}

void CBrindleDlg::OnBnClickedBrowse() {
    std::wstring path;
    if (!AskForLogs(m_hWnd, LogFolderFor(PathBoxText()), path, kPathCapacity,
                    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, L"log")) {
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
    std::vector<std::wstring> files;
    for (UINT i = 0; i < nFiles; ++i) {
        std::wstring strPath(DragQueryFileW(hDrop, i, nullptr, 0), L'\0');
        DragQueryFileW(hDrop, i, strPath.data(), static_cast<UINT>(strPath.size() + 1));
        files.push_back(std::move(strPath));
    }
    DragFinish(hDrop);
    const auto folder = std::find_if(files.begin(), files.end(),
                                     [](const std::wstring& strPath) { return IsFolder(strPath); });
    if (folder != files.end()) {
        const std::wstring strRefusal =
            ReadErrorText(*folder, std::make_error_code(std::errc::is_a_directory));
        MessageBoxW(m_hWnd, strRefusal.c_str(), AppName().c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    ReadNight(std::move(files));
}
