// The Awards window's corrections of awards besides an item's name: Remove,
// Set Looter and Set Status, from the rows' menu and keys; and the keeping of
// every correction in the log's file, read again whenever the log is.
#include "awards_window/awards_window.h"

#include "awards_window/award_columns.h"
#include "awards_window/characters_list.h"
#include "awards_window/kept_corrections.h"
#include "awards_window/name_box_dlg.h"
#include "resource.h"
#include "text/log_text.h"
#include "win/file_replace.h"
#include "win/system_message.h"

#include <array>
#include <cstdio>
#include <utility>

namespace {

// One table ties each status to its command ID, and it is read both ways: OnContextMenu builds the
// Set Status submenu from it, and OnCorrectionCommand finds the status of the chosen ID in it.
struct SStatusCommand {
    int m_nID;
    EAwardStatus m_status;
};
// The rows stand in the submenu's order. The size has to go up with a new row: one set too high
// would leave zeroed rows, which the menu would show as items with ID 0.
constexpr std::array<SStatusCommand, 5> kStatusCommands = {{
    {ID_AWARD_STATUS_LOOTED, EAwardStatus::Looted},
    {ID_AWARD_STATUS_LOOTEDBYOTHER, EAwardStatus::LootedByOther},
    {ID_AWARD_STATUS_NOTLOOTED, EAwardStatus::NotLooted},
    {ID_AWARD_STATUS_TIE, EAwardStatus::Tie},
    {ID_AWARD_STATUS_UNNAMED, EAwardStatus::Unnamed},
}};

// Names the award and corrects nothing yet: the caller sets the one field it changes. It holds no
// pointer to the award, so it stays good when the rows change.
SAwardCorrection CorrectionOf(const SAward& award) {
    SAwardCorrection correction;
    correction.m_key = AwardKeyOf(award);
    correction.m_nNight = award.m_nNight;
    return correction;
}

// Now, local time, for the name of a damaged file set aside: "20260320-211005".
std::string TimeTag() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    // The tag takes 15 characters and the ending zero, and the padding with zeros makes tags sort
    // by time.
    char tag[32];
    std::snprintf(tag, sizeof(tag), "%04u%02u%02u-%02u%02u%02u", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    return tag;
}

} // namespace

// Corrections are read even with the window closed, since awards pass through m_corrected either
// way. The title comes last because KeepFor sets the log's name.
void CAwardsWindow::ReadingLog(const std::filesystem::path& logPath, bool bFollowing) {
    m_bFollowing = bFollowing;
    KeepFor(logPath);
    if (IsOpen()) {
        ShowTitle();
    }
}

void CAwardsWindow::KeepFor(const std::filesystem::path& logPath) {
    m_strLogName = logPath.filename().wstring();
    const std::filesystem::path file =
        m_keptFolder.empty() ? std::filesystem::path() : KeptCorrectionsPath(m_keptFolder, logPath);
    // Reading the file again would also lose a correction that KeepCorrections could not write and
    // that lives in memory only.
    if (file == m_keptFile) {
        return; // the same log again: its corrections are in hand
    }
    m_keptFile = file;
    m_keptNightFile =
        m_keptFolder.empty() ? std::filesystem::path() : KeptNightPath(m_keptFolder, logPath);
    SKept<CAwardCorrections> kept;
    if (!file.empty()) {
        kept = ReadKeptCorrections(file, TimeTag());
    }
    // The earlier log's awards go together with its corrections. m_rows is not touched here, so
    // the caller has to clear or refill it.
    m_corrected = CCorrectedAwards(std::move(kept.m_kept), {});
    if (kept.m_setAside) {
        TellSetAside(*kept.m_setAside);
    }
}

void CAwardsWindow::TellSetAside(const std::filesystem::path& aside) {
    // The text stays in the member because with the window closed there is no note to show it in.
    m_strKeptNote = L"What was kept for this log could not be read: set aside as " +
                    aside.filename().wstring() + L".";
    if (IsOpen()) {
        ShowNote(m_strKeptNote);
    }
}

void CAwardsWindow::ShowKeptNight(const std::filesystem::path& logPath) {
    if (m_nScan != 0 || logPath.empty()) {
        return; // a scan's awards are shown, or no log was read before
    }
    KeepFor(logPath);
    if (m_keptNightFile.empty()) {
        return;
    }
    const SKept<std::vector<SAward>> kept = ReadKeptNight(m_keptNightFile, TimeTag());
    if (kept.m_setAside) {
        TellSetAside(*kept.m_setAside);
    }
    // Made ready as for a scan: the corrections from KeepFor and the characters must be in place
    // before the first Apply, which works out what each award shows.
    m_corrected.StartScan();
    m_corrected.UseCharacters(KeptCharacters(m_settings));
    m_rows.Clear();
    for (const SAward& award : kept.m_kept) {
        // The span of changed rows is not needed, as FillList below fills the whole list.
        ShowChange(m_corrected.Apply(award));
    }
    // Done once all rows are in, and with the window closed too, since the rows outlive it.
    FilterRows();
    if (IsOpen()) {
        ShowNights();
        FillList();
        ShowTitle();
    }
}

void CAwardsWindow::KeepFollowedNight() {
    if (m_bFollowing && m_nightKeeping.ShowNow(m_hWnd)) {
        KeepNight();
    }
}

void CAwardsWindow::KeepNight() {
    m_nightKeeping.Shown(m_hWnd);
    // With no night in the rows nothing is written, so a night kept earlier stays in its file.
    if (m_keptNightFile.empty() || m_rows.LastNight() == 0) {
        return;
    }
    // The night is taken from m_corrected and not from m_rows: ShowKeptNight puts it through Apply
    // again, where the log's corrections are laid over it.
    const DWORD nError = ReplaceFileWith(
        m_keptNightFile.wstring(), KeptNightText(m_corrected.ReportedOfNight(m_rows.LastNight())));
    if (nError != ERROR_SUCCESS && IsOpen()) {
        ShowNote(L"The night's awards could not be kept for the next start: " +
                 SystemMessage(nError));
    }
}

bool CAwardsWindow::OnCorrectionCommand(int nID) {
    switch (nID) {
    case ID_AWARD_REMOVE:
        OnRemove();
        return true;
    case ID_AWARD_SETLOOTER:
        OnSetLooter();
        return true;
    default:
        for (const SStatusCommand& command : kStatusCommands) {
            if (command.m_nID == nID) {
                OnSetStatus(command.m_status);
                return true;
            }
        }
        return false;
    }
}

// Unlike ChosenAwards, it gives nothing when no row is chosen; otherwise Remove without a choice
// would take out every award. The search starts after the row it is given: with rows 2 and 5
// chosen it goes from -1 to 2, to 5, and ends at -1.
std::vector<SAward> CAwardsWindow::ChosenRowsOnly() const {
    HWND hList = GetDlgItem(IDC_AWARDS_LIST);
    std::vector<SAward> awards;
    for (int nRow = ListView_GetNextItem(hList, -1, LVNI_SELECTED); nRow >= 0;
         nRow = ListView_GetNextItem(hList, nRow, LVNI_SELECTED)) {
        awards.push_back(m_rows.Row(static_cast<std::size_t>(nRow)));
    }
    return awards;
}

void CAwardsWindow::OnRemove() {
    const std::vector<SAward> awards = ChosenRowsOnly();
    if (awards.empty()) {
        ShowNote(L"Choose the rows to remove.");
        return;
    }
    // The loop runs over copies, because each Correct may remove or move rows and row numbers
    // taken before would then point at other awards.
    for (const SAward& award : awards) {
        SAwardCorrection removal = CorrectionOf(award);
        removal.m_bRemoved = true;
        Correct(removal);
    }
    ShowNote(std::to_wstring(awards.size()) + (awards.size() == 1 ? L" award" : L" awards") +
             L" removed.");
}

void CAwardsWindow::OnSetLooter() {
    const SAward* pAward = CurrentAward();
    if (pAward == nullptr) {
        ShowNote(L"Choose the row whose looter to set.");
        return;
    }
    // The box is modal to this window only: another scan, perhaps of another
    // log, may begin meanwhile, and the looter set for this one is dropped.
    const std::uint64_t nScan = m_nScan;
    // Filled in before the box opens, as pAward may no longer hold once the rows change behind it.
    SAwardCorrection looter = CorrectionOf(*pAward);
    CNameBoxDlg dialog(IDD_SETLOOTER, IDC_LOOTERNAME, m_hWnd,
                       Windows1252Text(pAward->m_strLootedBy));
    if (dialog.DoModal() == IDOK && nScan == m_nScan) {
        looter.m_looter = Windows1252Bytes(dialog.Name());
        Correct(looter);
    }
}

void CAwardsWindow::OnSetStatus(EAwardStatus status) {
    const std::vector<SAward> awards = ChosenRowsOnly();
    if (awards.empty()) {
        ShowNote(L"Choose the rows whose status to set.");
        return;
    }
    for (const SAward& award : awards) {
        SAwardCorrection correction = CorrectionOf(award);
        correction.m_status = status;
        Correct(correction);
    }
}

void CAwardsWindow::OnContextMenu(LPARAM lParam) {
    HWND hList = GetDlgItem(IDC_AWARDS_LIST);
    // The coordinates are signed: on a screen left of the main one, x = -100 arrives as 65436, and
    // only the cast to short brings it back.
    POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (lParam == -1) { // from the keyboard: at the focused row, else the list's corner
        RECT row{};
        const int nFocused = ListView_GetNextItem(hList, -1, LVNI_FOCUSED);
        if (nFocused < 0 || !ListView_GetItemRect(hList, nFocused, &row, LVIR_LABEL)) {
            // An empty rectangle puts the menu at 0,0 of the list, which ClientToScreen then turns
            // into the screen point that TrackPopupMenu takes.
            row = {};
        }
        at = {row.left, row.bottom};
        ClientToScreen(hList, &at);
    }
    HMENU hStatus = CreatePopupMenu();
    for (const SStatusCommand& command : kStatusCommands) {
        const std::wstring strWords = Windows1252Text(AwardStatusWords(command.m_status));
        AppendMenuW(hStatus, MF_STRING, command.m_nID, strWords.c_str());
    }
    HMENU hMenu = CreatePopupMenu();
    // The text after the tab only shows the key; it does not bind it.
    AppendMenuW(hMenu, MF_STRING, IDC_AWARDS_CORRECT, L"Correct &Item...\tF2");
    AppendMenuW(hMenu, MF_STRING, ID_AWARD_SETLOOTER, L"Set &Looter...\tCtrl+L");
    AppendMenuW(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hStatus), L"Set &Status");
    AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(hMenu, MF_STRING, ID_AWARD_REMOVE, L"&Remove (not an award)\tDel");
    // The menu owns its submenu, and goes with it.
    TrackPopupMenu(hMenu, TPM_RIGHTBUTTON, at.x, at.y, 0, m_hWnd, nullptr);
    // The choice reaches m_hWnd as a WM_COMMAND with the item's ID, which needs the menu no
    // longer.
    DestroyMenu(hMenu);
}

// m_corrected has to take the correction first, since KeepCorrections writes what it holds. If the
// write fails, the correction still shows.
void CAwardsWindow::Correct(const SAwardCorrection& correction) {
    ShowCorrected(m_corrected.Correct(correction));
    KeepCorrections();
}

// Changes m_rows only and never the list control, so it also works with the window closed;
// ShowCorrected does the list's part.
SRowSpan CAwardsWindow::ShowChange(SCorrectedChange change) {
    SRowSpan changed;
    for (const std::int32_t nId : change.m_gone) {
        changed = changed.Joined(m_rows.Remove(nId));
    }
    for (SAward& award : change.m_shown) {
        changed = changed.Joined(m_rows.Apply(std::move(award)));
    }
    return changed;
}

void CAwardsWindow::NameItems() {
    for (SItemCorrection& item : m_corrected.ItemsToName()) {
        // The insert succeeds once per award, so a name is sent once however often this runs.
        // OnCorrectItem enters its award here itself, and the name it sends is not sent again.
        if (m_named.insert(item.m_nAwardId).second) {
            m_corrector(m_nScan, item.m_nAwardId, std::move(item.m_strItem));
        }
    }
}

// Writes all of the log's corrections anew each time, so removing three rows writes the file three
// times.
void CAwardsWindow::KeepCorrections() {
    if (m_keptFile.empty()) {
        return;
    }
    const DWORD nError =
        ReplaceFileWith(m_keptFile.wstring(), KeptCorrectionsText(m_corrected.Corrections()));
    if (nError != ERROR_SUCCESS) {
        ShowNote(L"The correction holds until the program ends; it could not be kept: " +
                 SystemMessage(nError));
    }
}
