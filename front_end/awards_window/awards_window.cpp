#include "awards_window/awards_window.h"

#include "awards_window/award_columns.h"
#include "awards_window/award_order.h"
#include "awards_window/characters_list.h"
#include "discord/webhook_secret.h"
#include "resource.h"
#include "settings/window_placement.h"
#include "text/log_text.h"
#include "win/app_data_folder.h"
#include "win/list_view_unseen.h"
#include "win/window_beside.h"
#include "win/window_centre.h"
#include "writers/left_out_text.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

// One per control of IDD_AWARDS, in template order: the line of what was left
// out runs along the top, the list takes the growth, the buttons' two rows and
// Post Each Award keep to the bottom left but Close to the bottom right, the
// note runs along the bottom; the choice of night and of the awards not looted
// keep to the top left.
constexpr SAnchor kAcrossTop{0, 0, 100, 0};
constexpr SAnchor kFill{0, 0, 100, 100};
constexpr SAnchor kBottomLeft{0, 100, 0, 100};
constexpr SAnchor kBottomRight{100, 100, 100, 100};
constexpr SAnchor kAcrossBottom{0, 100, 100, 100};
constexpr SAnchor kTopLeft{0, 0, 0, 0};
constexpr std::array<SAnchor, 16> kAwardsAnchors = {
    kAcrossTop,    kFill,       kBottomLeft, kBottomLeft, kBottomLeft, kBottomLeft,
    kBottomLeft,   kBottomLeft, kBottomLeft, kBottomLeft, kBottomLeft, kBottomRight,
    kAcrossBottom, kTopLeft,    kTopLeft,    kTopLeft,
};

// The smallest client size in dialog units: the upper row of buttons whole,
// and a few rows of the list.
constexpr SIZE kAwardsSmallest{502, 136};

// The columns' widths in dialog units, in the order of EAwardColumn, within
// the list's width but for its frame; the roll's number sits right, as
// numbers do.
constexpr std::array<int, kAwardsWindowColumnCount> kColumnWidths = {44, 86, 34, 58, 24,
                                                                     50, 48, 42, 90, 44};

// Where the option that reads the lines left out is found, as the menu names
// it.
constexpr std::string_view kCurrentFormsMenuPath = "Options > Current Servers' Log Lines";

// Rows that want a second look (EAwardRowMark): a tie to roll again, an item
// that went to someone else, the raid's word against the roll or the looter.
// Pale, so that the text reads as well as on white.
constexpr COLORREF kTieColour = RGB(255, 236, 160);
constexpr COLORREF kLootedByOtherColour = RGB(255, 204, 204);
constexpr COLORREF kFlaggedColour = RGB(228, 216, 255);

// How often the list's row count follows a scan's new awards, and the timer
// that brings the last.
constexpr std::chrono::milliseconds kCountInterval{250};
constexpr UINT_PTR kCountTimer = 1;
// How often a follow keeps its night for the next start while awards come,
// so that a crash loses no more than the last few seconds' changes; and the
// timer that keeps the last.
constexpr std::chrono::seconds kKeepNightInterval{5};
constexpr UINT_PTR kKeepNightTimer = 2;

// Into the list's own buffer of nCapacity (above 0) units: a text longer
// than it is cut, as any list cuts.
void CopyIntoListBuffer(const std::wstring& text, wchar_t* pszBuffer, int nCapacity) {
    const std::size_t nLength = std::min(text.size(), static_cast<std::size_t>(nCapacity) - 1);
    std::copy_n(text.begin(), nLength, pszBuffer);
    pszBuffer[nLength] = L'\0';
}

} // namespace

CAwardsWindow::CAwardsWindow(const CSettingsStore& settings, CCorrector corrector)
    : CResizableDialog(IDD_AWARDS, kAwardsAnchors, kAwardsSmallest), m_settings(settings),
      m_corrector(std::move(corrector)), m_keptFolder(AppDataFolder()),
      m_bPostEachAward(settings.LoadFlag(kPostEachAwardValueName)),
      m_countChanges(kCountTimer, kCountInterval),
      m_nightKeeping(kKeepNightTimer, kKeepNightInterval) {}

void CAwardsWindow::Open(HWND hMainWindow) {
    if (IsOpen()) {
        ShowWindow(m_hWnd, IsIconic(m_hWnd) ? SW_RESTORE : SW_SHOW);
        SetForegroundWindow(m_hWnd);
        return;
    }
    // No owner: an owned window would hide while the main one is minimised.
    if (!Create(nullptr)) {
        return;
    }
    const std::optional<SWindowPlacement> stored = m_settings.LoadPlacement(kAwardsPlacementName);
    if (!OpenBeside(hMainWindow, stored) && !RestorePlacement(m_hWnd, stored)) {
        RECT main{};
        GetWindowRect(hMainWindow, &main);
        CentreWindow(m_hWnd, main);
        ShowWindow(m_hWnd, SW_SHOW);
    }
}

void CAwardsWindow::Close() {
    if (m_bFollowing) {
        KeepNight(); // the program ends while following: nothing ends the scan first
    }
    if (IsOpen()) {
        DestroyWindow(m_hWnd);
    }
}

bool CAwardsWindow::OpenBeside(HWND hMainWindow, const std::optional<SWindowPlacement>& stored) {
    if (stored && stored->m_bMaximised) {
        return false; // it comes back as it was left
    }
    RECT main{};
    RECT window{};
    GetWindowRect(hMainWindow, &main);
    GetWindowRect(m_hWnd, &window);
    const RECT& sized = stored ? stored->m_normal : window;
    const std::optional<RECT> beside =
        PlaceBeside(main, {sized.right - sized.left, sized.bottom - sized.top}, WorkAreaOf(main));
    if (!beside) {
        return false;
    }
    SetWindowPos(m_hWnd, nullptr, beside->left, beside->top, beside->right - beside->left,
                 beside->bottom - beside->top, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(m_hWnd, SW_SHOW);
    return true;
}

BOOL CAwardsWindow::OnInitDialog() {
    CResizableDialog::OnInitDialog();
    m_keys.Attach(m_hWnd);
    MakeColumns();
    ShowNights();
    FillList();
    ShowTitle();
    ShowLeftOutLine();
    PaintListViewUnseen(GetDlgItem(IDC_AWARDS_LIST)); // at its place and size, before it shows
    CheckDlgButton(m_hWnd, IDC_AWARDS_POSTEACH, m_bPostEachAward ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CAwardsWindow::MakeColumns() {
    HWND hList = GetDlgItem(IDC_AWARDS_LIST);
    // The info tip of a row says its rules and its rolls that do not count.
    ListView_SetExtendedListViewStyle(hList,
                                      LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_INFOTIP);
    const auto& headings = AwardsWindowHeadings();
    for (std::size_t i = 0; i < kAwardsWindowColumnCount; ++i) {
        RECT width{0, 0, kColumnWidths[i], 0};
        MapDialogRect(m_hWnd, &width);
        std::wstring strHeading = Windows1252Text(headings[i]);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = i == kAwardRoll || i == kAwardWinsTonight ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.cx = width.right;
        column.pszText = strHeading.data();
        SendMessageW(hList, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
}

void CAwardsWindow::StartScan(std::uint64_t nScan) {
    m_nScan = nScan;
    m_rows.Clear();
    m_corrected.StartScan();
    m_corrected.UseCharacters(KeptCharacters(m_settings));
    m_named.clear();
    m_nChosenNight = 0;
    m_nNightsListed = 0;
    m_nNewestShown = 0;
    m_strNightDate.clear(); // until the night's first award dates it
    m_rows.FilterBy({1, m_rows.Filter().m_bNotLootedOnly});
    m_discordMessages.clear();
    m_discordQueue.ForgetAwards();
    m_strLeftOut.clear();
    if (IsOpen()) {
        ShowNights();
        ShowTitle();
        ShowRowCount();
        m_countChanges.Reset(m_hWnd); // the scan's first awards show at once
        ShowEmptyNote();
        ShowLeftOutLine();
    }
}

void CAwardsWindow::Show(const std::vector<SAward>& awards) {
    m_discordMessages.clear(); // the next Copy for Discord starts again
    if (!IsOpen()) {
        for (const SAward& award : awards) {
            ShowChange(m_corrected.Apply(award));
        }
        FilterRows();
        NameItems();
        OfferEachAward(awards);
        KeepFollowedNight();
        return;
    }
    const bool bAtEnd = ListAtEnd();
    SRowSpan changed;
    KeepingTheChoice([&] {
        for (const SAward& award : awards) {
            changed = changed.Joined(ShowChange(m_corrected.Apply(award)));
        }
    });
    const auto nListed =
        static_cast<std::size_t>(ListView_GetItemCount(GetDlgItem(IDC_AWARDS_LIST)));
    // A read of many nights moves the last night on hundreds of times: the
    // night shown, as the row count, changes at most once an interval.
    if ((m_rows.Size() != nListed || m_rows.LastNight() != m_nNightsListed) &&
        m_countChanges.ShowNow(m_hWnd)) {
        ShowCountAndNights();
    }
    RedrawRows(changed);
    ShowNote(m_strKeptNote);
    if (bAtEnd) {
        ShowNewest();
    }
    NameItems();
    OfferEachAward(awards);
    KeepFollowedNight();
}

void CAwardsWindow::ShowCorrected(SCorrectedChange change) {
    m_discordMessages.clear();
    if (!IsOpen()) {
        ShowChange(std::move(change));
        return;
    }
    SRowSpan changed;
    KeepingTheChoice([&] { changed = ShowChange(std::move(change)); });
    if (static_cast<std::size_t>(ListView_GetItemCount(GetDlgItem(IDC_AWARDS_LIST))) !=
        m_rows.Size()) {
        ShowRowCount();
    }
    RedrawRows(changed);
    ShowEmptyNote();
}

void CAwardsWindow::EndScan() {
    m_bFollowing = false;
    KeepNight();
    if (IsOpen()) {
        const bool bAtEnd = ListAtEnd();
        ShowCountAndNights();
        ShowTitle();
        if (bAtEnd) {
            ShowNewest();
        }
    }
}

void CAwardsWindow::ShowLeftOut(const SCurrentFormsLeftOut& leftOut) {
    m_strLeftOut = Windows1252Text(LeftOutText(leftOut, kCurrentFormsMenuPath));
    if (IsOpen()) {
        ShowLeftOutLine();
    }
}

void CAwardsWindow::ShowLeftOutLine() {
    HWND hLine = GetDlgItem(IDC_AWARDS_LEFTOUT);
    SetWindowTextW(hLine, m_strLeftOut.c_str());
    ShowWindow(hLine, m_strLeftOut.empty() ? SW_HIDE : SW_SHOWNA);
    ApplyLayout();
}

void CAwardsWindow::OnLaidOut() const {
    HWND hLine = GetDlgItem(IDC_AWARDS_LEFTOUT);
    if ((GetWindowLongW(hLine, GWL_STYLE) & WS_VISIBLE) != 0) {
        return; // the anchors' places
    }
    RECT line{};
    RECT list{};
    HWND hList = GetDlgItem(IDC_AWARDS_LIST);
    GetWindowRect(hLine, &line);
    GetWindowRect(hList, &list);
    MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&line), 2);
    MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&list), 2);
    SetWindowPos(hList, nullptr, list.left, line.top, list.right - list.left,
                 list.bottom - line.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CAwardsWindow::ShowCountAndNights() {
    if (m_rows.LastNight() != m_nNightsListed) {
        ShowNights();
    }
    FilterRows(); // a new night, while the last is shown
    ShowRowCount();
}

void CAwardsWindow::ShowRowCount() {
    m_countChanges.Shown(m_hWnd);
    HWND hList = GetDlgItem(IDC_AWARDS_LIST);
    const auto nRows = static_cast<int>(m_rows.Size());
    const bool bAtEnd = ListAtEnd();
    // The rows past the old end are drawn as they come into view; the others
    // stay as drawn. The same count is not told again: Wine's list would
    // redraw its scroll bar for it, some milliseconds each time a scan ends
    // or an award changes.
    if (ListView_GetItemCount(hList) != nRows) {
        ListView_SetItemCountEx(hList, nRows, LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
    }
    if (bAtEnd) {
        ShowNewest();
    }
}

void CAwardsWindow::FillList() {
    // The rows are in the list's order already: each change keeps it.
    ShowRowCount();
    m_countChanges.Reset(m_hWnd);
    ShowEmptyNote();
}

void CAwardsWindow::OnGetDispInfo(LVITEMW& item) const {
    if ((item.mask & LVIF_TEXT) == 0 || item.cchTextMax <= 0 || item.iItem < 0 ||
        static_cast<std::size_t>(item.iItem) >= m_rows.Size() || item.iSubItem < 0 ||
        static_cast<std::size_t>(item.iSubItem) >= kAwardsWindowColumnCount) {
        return;
    }
    const CAwardsWindowCells cells =
        AwardsWindowCells(m_rows.Row(static_cast<std::size_t>(item.iItem)), m_strNightDate);
    CopyIntoListBuffer(Windows1252Text(cells[static_cast<std::size_t>(item.iSubItem)]),
                       item.pszText, item.cchTextMax);
}

void CAwardsWindow::OnGetInfoTip(NMLVGETINFOTIPW& tip) const {
    if (tip.cchTextMax <= 0 || tip.iItem < 0 ||
        static_cast<std::size_t>(tip.iItem) >= m_rows.Size()) {
        return;
    }
    const std::wstring strDetail =
        Windows1252Text(AwardsWindowDetail(m_rows.Row(static_cast<std::size_t>(tip.iItem))));
    if (strDetail.empty()) {
        return; // the list's own tip: the cell's text where it is cut
    }
    CopyIntoListBuffer(strDetail, tip.pszText, tip.cchTextMax);
}

void CAwardsWindow::RedrawRows(const SRowSpan& rows) const {
    HWND hList = GetDlgItem(IDC_AWARDS_LIST);
    // Only the rows in view are drawn at all; the others are asked for when
    // they come into view.
    const auto nTop = static_cast<std::size_t>(std::max(ListView_GetTopIndex(hList), 0));
    const auto nInView = static_cast<std::size_t>(std::max(ListView_GetCountPerPage(hList), 0));
    const SRowSpan shown = rows.Clipped(nTop, nTop + nInView);
    if (!shown.Empty()) {
        ListView_RedrawItems(hList, static_cast<int>(shown.m_nFirst),
                             static_cast<int>(shown.m_nLast));
    }
}

void CAwardsWindow::OnColumnClick(int nColumn) {
    const auto column = static_cast<std::size_t>(nColumn);
    // A second click on the same column turns the order round.
    m_bSortDescending = m_sortColumn == column && !m_bSortDescending;
    m_sortColumn = column;
    m_discordMessages.clear();
    SortRows();
}

void CAwardsWindow::SortRows() {
    KeepingTheChoice([&] { m_rows.SortBy(m_sortColumn, m_bSortDescending); });
    ShowSortArrow();
    if (!m_rows.Empty()) {
        RedrawRows({0, m_rows.Size() - 1});
    }
}

void CAwardsWindow::KeepingTheChoice(const std::function<void()>& change) {
    HWND hList = GetDlgItem(IDC_AWARDS_LIST);
    const UINT nChosen = ListView_GetSelectedCount(hList);
    // The list keeps its choice by row: with none, or all, no row need change.
    if (nChosen == 0 || nChosen == static_cast<UINT>(ListView_GetItemCount(hList))) {
        change();
        return;
    }
    std::vector<std::int32_t> chosen;
    for (int nRow = ListView_GetNextItem(hList, -1, LVNI_SELECTED); nRow >= 0;
         nRow = ListView_GetNextItem(hList, nRow, LVNI_SELECTED)) {
        chosen.push_back(m_rows.Row(static_cast<std::size_t>(nRow)).m_nId);
    }
    const int nFocusedRow = ListView_GetNextItem(hList, -1, LVNI_FOCUSED);
    // 0: none, as no award has that id.
    const std::int32_t nFocusedId =
        nFocusedRow >= 0 ? m_rows.Row(static_cast<std::size_t>(nFocusedRow)).m_nId : 0;
    change();
    if (static_cast<std::size_t>(ListView_GetItemCount(hList)) != m_rows.Size()) {
        ShowRowCount(); // a chosen award may have moved past the rows the list knows
    }
    ListView_SetItemState(hList, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    for (const std::int32_t nId : chosen) {
        if (const std::optional<std::size_t> row = m_rows.RowOf(nId)) {
            ListView_SetItemState(hList, static_cast<int>(*row), LVIS_SELECTED, LVIS_SELECTED);
        }
    }
    if (nFocusedId != 0) {
        if (const std::optional<std::size_t> row = m_rows.RowOf(nFocusedId)) {
            ListView_SetItemState(hList, static_cast<int>(*row), LVIS_FOCUSED, LVIS_FOCUSED);
        }
    }
}

LRESULT CAwardsWindow::OnCustomDraw(NMLVCUSTOMDRAW& draw) const {
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        if (draw.nmcd.dwItemSpec < m_rows.Size()) {
            switch (AwardRowMark(m_rows.Row(draw.nmcd.dwItemSpec))) {
            case EAwardRowMark::None:
                return CDRF_DODEFAULT;
            case EAwardRowMark::Tie:
                draw.clrTextBk = kTieColour;
                break;
            case EAwardRowMark::LootedByOther:
                draw.clrTextBk = kLootedByOtherColour;
                break;
            case EAwardRowMark::Flagged:
                draw.clrTextBk = kFlaggedColour;
                break;
            }
            draw.clrText = GetSysColor(COLOR_WINDOWTEXT);
            return CDRF_NEWFONT;
        }
        return CDRF_DODEFAULT;
    default:
        return CDRF_DODEFAULT;
    }
}

bool CAwardsWindow::OnListNotify(NMHDR& header, LRESULT& lResult) {
    switch (header.code) {
    case LVN_GETDISPINFOW:
        OnGetDispInfo(reinterpret_cast<NMLVDISPINFOW&>(header).item);
        return true;
    case NM_CUSTOMDRAW:
        lResult = OnCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW&>(header));
        return true;
    case LVN_GETINFOTIPW:
        OnGetInfoTip(reinterpret_cast<NMLVGETINFOTIPW&>(header));
        return true;
    case LVN_COLUMNCLICK:
        OnColumnClick(reinterpret_cast<const NMLISTVIEW&>(header).iSubItem);
        return true;
    case LVN_ITEMCHANGED:
        if ((reinterpret_cast<const NMLISTVIEW&>(header).uChanged & LVIF_STATE) != 0) {
            m_discordMessages.clear(); // another choice of rows
        }
        return false;
    case LVN_ODSTATECHANGED: // a range of rows chosen at once
        m_discordMessages.clear();
        return false;
    case NM_DBLCLK:
        OnCorrectItem();
        return true;
    case LVN_KEYDOWN: {
        const WORD nKey = reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey;
        const bool bControl = GetKeyState(VK_CONTROL) < 0;
        if (bControl && nKey == 'C') {
            OnCopy();
        } else if (bControl && nKey == 'A') {
            ListView_SetItemState(header.hwndFrom, -1, LVIS_SELECTED, LVIS_SELECTED);
        } else if (nKey == VK_F2) {
            OnCorrectItem();
        } else if (nKey == VK_DELETE) {
            OnRemove();
        } else if (bControl && nKey == 'L') {
            OnSetLooter();
        }
        return false;
    }
    default:
        return false;
    }
}

std::vector<SAward> CAwardsWindow::ChosenAwards() const {
    HWND hList = GetDlgItem(IDC_AWARDS_LIST);
    std::vector<SAward> awards;
    if (ListView_GetSelectedCount(hList) == 0) {
        awards.reserve(m_rows.Size());
        for (std::size_t nRow = 0; nRow < m_rows.Size(); ++nRow) {
            awards.push_back(m_rows.Row(nRow));
        }
        return awards;
    }
    for (int nRow = ListView_GetNextItem(hList, -1, LVNI_SELECTED); nRow >= 0;
         nRow = ListView_GetNextItem(hList, nRow, LVNI_SELECTED)) {
        awards.push_back(m_rows.Row(static_cast<std::size_t>(nRow)));
    }
    return awards;
}

const SAward* CAwardsWindow::CurrentAward() const {
    HWND hList = GetDlgItem(IDC_AWARDS_LIST);
    int nRow = ListView_GetNextItem(hList, -1, LVNI_FOCUSED | LVNI_SELECTED);
    if (nRow < 0) {
        nRow = ListView_GetNextItem(hList, -1, LVNI_SELECTED);
    }
    if (nRow < 0 || static_cast<std::size_t>(nRow) >= m_rows.Size()) {
        return nullptr;
    }
    return &m_rows.Row(static_cast<std::size_t>(nRow));
}

void CAwardsWindow::ShowNote(const std::wstring& strNote) {
    SetDlgItemTextW(m_hWnd, IDC_AWARDS_NOTE, strNote.c_str());
}

void CAwardsWindow::ShowEmptyNote() {
    if (!m_rows.Empty()) {
        ShowNote(m_strKeptNote);
    } else if (!m_strKeptNote.empty()) {
        ShowNote(m_strKeptNote);
    } else {
        ShowNote(m_nScan != 0 ? L"No roll set has closed yet." : L"Read a log to list its awards.");
    }
}

bool CAwardsWindow::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) {
    switch (nMsg) {
    case WM_COMMAND:
        m_strKeptNote.clear(); // the damaged file was told of until the user acted
        if (LOWORD(wParam) == IDC_AWARDS_NIGHT) {
            if (HIWORD(wParam) == CBN_SELCHANGE) {
                OnNightChosen();
            }
            return true;
        }
        if (LOWORD(wParam) == IDC_AWARDS_NOTLOOTED) {
            FilterRows();
            return true;
        }
        return OnCommand(LOWORD(wParam)) || OnCorrectionCommand(LOWORD(wParam)) ||
               CResizableDialog::OnMessage(nMsg, wParam, lParam, lResult);
    case WM_CONTEXTMENU:
        if (reinterpret_cast<HWND>(wParam) != GetDlgItem(IDC_AWARDS_LIST)) {
            return false;
        }
        OnContextMenu(lParam);
        return true;
    case WM_NOTIFY: {
        auto& header = *reinterpret_cast<NMHDR*>(lParam);
        return header.idFrom == IDC_AWARDS_LIST && OnListNotify(header, lResult);
    }
    case WM_TIMER:
        if (m_nightKeeping.IsDue(wParam)) {
            KeepNight();
            return true;
        }
        if (!m_countChanges.IsDue(wParam)) {
            return false;
        }
        ShowCountAndNights();
        return true;
    case WM_DESTROY:
        OnDestroy();
        return false;
    case kMsgDiscordLanded:
        OnDiscordLanded();
        return true;
    default:
        return CResizableDialog::OnMessage(nMsg, wParam, lParam, lResult);
    }
}

void CAwardsWindow::OnRescale(UINT nOldDpi, UINT nNewDpi) {
    HWND hList = GetDlgItem(IDC_AWARDS_LIST);
    for (int i = 0; i < static_cast<int>(kAwardsWindowColumnCount); ++i) {
        const int nWidth = ListView_GetColumnWidth(hList, i);
        ListView_SetColumnWidth(
            hList, i, MulDiv(nWidth, static_cast<int>(nNewDpi), static_cast<int>(nOldDpi)));
    }
}

void CAwardsWindow::OnDestroy() {
    if (m_nightKeeping.IsDue(kKeepNightTimer)) {
        KeepNight(); // its timer goes with the window
    }
    m_keys.Detach();
    if (const std::optional<SWindowPlacement> placement = CurrentPlacement(m_hWnd)) {
        m_settings.StorePlacement(*placement, kAwardsPlacementName);
    }
    m_discordMessages.clear();
}
