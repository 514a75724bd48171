// The main window's ways to read several logs as one night: File > Open
// Logs..., which may choose one log or several, and several files dropped at
// once (brindle_dlg_log_choice.cpp). The first log goes into the path box and
// is stored as the chosen path; the others go with it while the path box
// holds it, and choosing a log in any other way lets them go.
#include "main_window/brindle_dlg.h"

#include "main_window/log_finder.h"
#include "main_window/log_open_dialog.h"

#include <utility>

#include <commdlg.h>

namespace {

// Room for many long names at once.
constexpr std::size_t kNamesCapacity = 1 << 20;

// The files that a multiple-selection open dialog chose: one full path, or
// the folder and then each file's name, each ended by a null, the whole ended
// by another.
std::vector<std::wstring> ChosenFiles(const std::wstring& names) {
    std::vector<std::wstring> parts;
    for (const wchar_t* p = names.c_str(); *p != L'\0'; p += parts.back().size() + 1) {
        parts.emplace_back(p);
    }
    if (parts.size() <= 1) {
        return parts;
    }
    std::wstring strFolder = parts.front();
    if (strFolder.back() != L'\\') {
        strFolder += L'\\';
    }
    std::vector<std::wstring> files;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        files.push_back(strFolder + parts[i]);
    }
    return files;
}

} // namespace

void CBrindleDlg::OnFileOpenLogs() {
    std::wstring names;
    if (!AskForLogs(m_hWnd, LogFolderFor(PathBoxText()), names, kNamesCapacity,
                    OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY)) {
        return; // cancelled
    }
    ReadNight(ChosenFiles(names));
}

void CBrindleDlg::ReadNight(std::vector<std::wstring> logs) {
    if (logs.empty()) {
        return;
    }
    if (ScanState().m_bRunning) {
        // The path box is locked while a scan runs: the logs are chosen and
        // read once the scan has stopped (OnScanEnded).
        m_pendingNight = std::move(logs);
        if (!ScanState().m_bCancelling) {
            CancelScan();
        }
        return;
    }
    ChooseLogPath(logs.front());
    m_strNightLog = logs.front();
    m_moreLogs.assign(std::make_move_iterator(logs.begin() + 1),
                      std::make_move_iterator(logs.end()));
    OnBnClickedOk();
}

std::vector<std::filesystem::path> CBrindleDlg::MoreLogsOfNight() const {
    if (m_strLogPath != m_strNightLog) {
        return {};
    }
    return {m_moreLogs.begin(), m_moreLogs.end()};
}
