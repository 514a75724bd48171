#include "awards_window/awards_window.h"

#include "awards_window/award_order.h"
#include "resource.h"
#include "settings/window_placement.h"
#include "text/log_text.h"
#include "win/window_centre.h"
#include "writers/award_cells.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// One per control of IDD_AWARDS, in template order: the list takes the
// growth, the buttons keep to the bottom left but Close to the bottom right,
// the note runs along the bottom.
constexpr SAnchor kFill{0, 0, 100, 100};
constexpr SAnchor kBottomLeft{0, 100, 0, 100};
constexpr SAnchor kBottomRight{100, 100, 100, 100};
constexpr SAnchor kAcrossBottom{0, 100, 100, 100};
constexpr std::array<SAnchor, 8> kAwardsAnchors = {
    kFill,       kBottomLeft, kBottomLeft,  kBottomLeft,
    kBottomLeft, kBottomLeft, kBottomRight, kAcrossBottom,
};

// The columns' widths in dialog units, in the order of AwardHeadings; the
// roll's number sits right, as numbers do.
constexpr std::array<int, kAwardColumnCount> kColumnWidths = {88, 90, 34, 64, 24, 54, 50, 58};
constexpr std::size_t kRollColumn = 4;

// Rows that want a second look: a tie to roll again, an item that went to
// someone else. Pale, so that the text reads as well as on white.
constexpr COLORREF kTieColour = RGB(255, 236, 160);
constexpr COLORREF kLootedByOtherColour = RGB(255, 204, 204);

} // namespace

CAwardsWindow::CAwardsWindow(const CSettingsStore& settings, CCorrector corrector)
    : CResizableDialog(IDD_AWARDS, kAwardsAnchors), m_settings(settings),
      m_corrector(std::move(corrector)) {}

void CAwardsWindow::Open(HWND hOwner) {
    if (IsOpen()) {
        ShowWindow(m_hWnd, IsIconic(m_hWnd) ? SW_RESTORE : SW_SHOW);
        SetForegroundWindow(m_hWnd);
        return;
    }
    if (!Create(hOwner)) {
        return;
    }
    if (!RestorePlacement(m_hWnd, m_settings.LoadPlacement(kAwardsPlacementName))) {
        RECT owner{};
        GetWindowRect(hOwner, &owner);
        CentreWindow(m_hWnd, owner);
        ShowWindow(m_hWnd, SW_SHOW);
    }
}

BOOL CAwardsWindow::OnInitDialog() {
    CResizableDialog::OnInitDialog();
    m_keys.Attach(m_hWnd);
    MakeColumns();
    FillList();
    return TRUE;
}

void CAwardsWindow::MakeColumns() {
    HWND hList = GetDlgItem(IDC_AWARDS_LIST);
    ListView_SetExtendedListViewStyle(hList, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    const auto& headings = AwardHeadings();
    for (std::size_t i = 0; i < kAwardColumnCount; ++i) {
        RECT width{0, 0, kColumnWidths[i], 0};
        MapDialogRect(m_hWnd, &width);
        std::wstring strHeading = Windows1252Text(headings[i]);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = i == kRollColumn ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.cx = width.right;
        column.pszText = strHeading.data();
        SendMessageW(hList, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
}

void CAwardsWindow::StartScan(bool bKeepsAwards) {
    m_bScanKeepsAwards = bKeepsAwards;
    m_awards.clear();
    m_discordMessages.clear();
    if (IsOpen()) {
        ListView_DeleteAllItems(GetDlgItem(IDC_AWARDS_LIST));
        ShowEmptyNote();
    }
}

void CAwardsWindow::Show(const std::vector<SAward>& awards) {
    for (const SAward& award : awards) {
        const auto place =
            std::lower_bound(m_awards.begin(), m_awards.end(), award.m_nId,
                             [](const SAward& kept, std::int32_t nId) { return kept.m_nId < nId; });
        if (place != m_awards.end() && place->m_nId == award.m_nId) {
            *place = award;
        } else {
            m_awards.insert(place, award);
        }
        if (IsOpen()) {
            ShowRow(award);
        }
    }
    m_discordMessages.clear(); // the next Copy for Discord starts again
    if (IsOpen()) {
        SortRows();
        ShowNote(L"");
    }
}

void CAwardsWindow::FillList() {
    HWND hList = GetDlgItem(IDC_AWARDS_LIST);
    SendMessageW(hList, WM_SETREDRAW, FALSE, 0);
    for (const SAward& award : m_awards) {
        ShowRow(award);
    }
    SortRows();
    SendMessageW(hList, WM_SETREDRAW, TRUE, 0);
    ShowEmptyNote();
}

void CAwardsWindow::ShowRow(const SAward& award) {
    int nRow = RowOf(award.m_nId);
    if (nRow < 0) {
        LVITEMW item{};
        item.mask = LVIF_PARAM;
        item.iItem = ListView_GetItemCount(GetDlgItem(IDC_AWARDS_LIST));
        item.lParam = award.m_nId;
        nRow = static_cast<int>(SendMessageW(GetDlgItem(IDC_AWARDS_LIST), LVM_INSERTITEMW, 0,
                                             reinterpret_cast<LPARAM>(&item)));
    }
    SetRowCells(nRow, award);
}

void CAwardsWindow::SetRowCells(int nRow, const SAward& award) {
    const CAwardCells cells = AwardCells(award);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::wstring strCell = Windows1252Text(cells[i]);
        LVITEMW item{};
        item.iSubItem = static_cast<int>(i);
        item.pszText = strCell.data();
        SendMessageW(GetDlgItem(IDC_AWARDS_LIST), LVM_SETITEMTEXTW, static_cast<WPARAM>(nRow),
                     reinterpret_cast<LPARAM>(&item));
    }
}

int CAwardsWindow::RowOf(std::int32_t nId) const {
    LVFINDINFOW find{};
    find.flags = LVFI_PARAM;
    find.lParam = nId;
    return static_cast<int>(SendMessageW(GetDlgItem(IDC_AWARDS_LIST), LVM_FINDITEMW,
                                         static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
}

const SAward* CAwardsWindow::FindAward(std::int32_t nId) const {
    const auto place =
        std::lower_bound(m_awards.begin(), m_awards.end(), nId,
                         [](const SAward& kept, std::int32_t nKey) { return kept.m_nId < nKey; });
    return place != m_awards.end() && place->m_nId == nId ? &*place : nullptr;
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
    if (m_sortColumn) {
        SendMessageW(GetDlgItem(IDC_AWARDS_LIST), LVM_SORTITEMS, reinterpret_cast<WPARAM>(this),
                     reinterpret_cast<LPARAM>(&CAwardsWindow::CompareRows));
    }
}

int CALLBACK CAwardsWindow::CompareRows(LPARAM lId1, LPARAM lId2, LPARAM lThis) {
    const auto* pThis = reinterpret_cast<const CAwardsWindow*>(lThis);
    const SAward* pFirst = pThis->FindAward(static_cast<std::int32_t>(lId1));
    const SAward* pSecond = pThis->FindAward(static_cast<std::int32_t>(lId2));
    if (pFirst == nullptr || pSecond == nullptr) {
        return 0;
    }
    if (pThis->m_bSortDescending) {
        std::swap(pFirst, pSecond);
    }
    const std::size_t nColumn = *pThis->m_sortColumn;
    if (AwardBefore(*pFirst, *pSecond, nColumn)) {
        return -1;
    }
    return AwardBefore(*pSecond, *pFirst, nColumn) ? 1 : 0;
}

LRESULT CAwardsWindow::OnCustomDraw(NMLVCUSTOMDRAW& draw) const {
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        if (const SAward* pAward = FindAward(static_cast<std::int32_t>(draw.nmcd.lItemlParam))) {
            if (pAward->m_status == EAwardStatus::Tie) {
                draw.clrTextBk = kTieColour;
            } else if (pAward->m_status == EAwardStatus::LootedByOther) {
                draw.clrTextBk = kLootedByOtherColour;
            } else {
                return CDRF_DODEFAULT;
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
    case NM_CUSTOMDRAW:
        lResult = OnCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW&>(header));
        return true;
    case LVN_COLUMNCLICK:
        OnColumnClick(reinterpret_cast<const NMLISTVIEW&>(header).iSubItem);
        return true;
    case LVN_ITEMCHANGED:
        if ((reinterpret_cast<const NMLISTVIEW&>(header).uChanged & LVIF_STATE) != 0) {
            m_discordMessages.clear(); // another choice of rows
        }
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
        }
        return false;
    }
    default:
        return false;
    }
}

std::vector<SAward> CAwardsWindow::ChosenAwards() const {
    HWND hList = GetDlgItem(IDC_AWARDS_LIST);
    const bool bAll = ListView_GetSelectedCount(hList) == 0;
    std::vector<SAward> awards;
    const int nRows = ListView_GetItemCount(hList);
    for (int nRow = 0; nRow < nRows; ++nRow) {
        if (!bAll && ListView_GetItemState(hList, nRow, LVIS_SELECTED) == 0) {
            continue;
        }
        LVITEMW item{};
        item.mask = LVIF_PARAM;
        item.iItem = nRow;
        SendMessageW(hList, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        if (const SAward* pAward = FindAward(static_cast<std::int32_t>(item.lParam))) {
            awards.push_back(*pAward);
        }
    }
    return awards;
}

const SAward* CAwardsWindow::CurrentAward() const {
    HWND hList = GetDlgItem(IDC_AWARDS_LIST);
    int nRow = ListView_GetNextItem(hList, -1, LVNI_FOCUSED | LVNI_SELECTED);
    if (nRow < 0) {
        nRow = ListView_GetNextItem(hList, -1, LVNI_SELECTED);
    }
    if (nRow < 0) {
        return nullptr;
    }
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = nRow;
    SendMessageW(hList, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return FindAward(static_cast<std::int32_t>(item.lParam));
}

void CAwardsWindow::ShowNote(const std::wstring& strNote) {
    SetDlgItemTextW(m_hWnd, IDC_AWARDS_NOTE, strNote.c_str());
}

void CAwardsWindow::ShowEmptyNote() {
    if (!m_awards.empty()) {
        ShowNote(L"");
    } else if (m_bScanKeepsAwards) {
        ShowNote(L"No roll set has closed yet.");
    } else {
        // Awards cost a scan time, so only a scan begun with this window open
        // makes them.
        ShowNote(L"Read the log while this window is open to list its awards.");
    }
}

bool CAwardsWindow::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) {
    switch (nMsg) {
    case WM_COMMAND:
        return OnCommand(LOWORD(wParam)) ||
               CResizableDialog::OnMessage(nMsg, wParam, lParam, lResult);
    case WM_NOTIFY: {
        auto& header = *reinterpret_cast<NMHDR*>(lParam);
        return header.idFrom == IDC_AWARDS_LIST && OnListNotify(header, lResult);
    }
    case WM_DESTROY:
        OnDestroy();
        return false;
    default:
        return CResizableDialog::OnMessage(nMsg, wParam, lParam, lResult);
    }
}

void CAwardsWindow::OnRescale(UINT nOldDpi, UINT nNewDpi) {
    HWND hList = GetDlgItem(IDC_AWARDS_LIST);
    for (int i = 0; i < static_cast<int>(kAwardColumnCount); ++i) {
        const int nWidth = ListView_GetColumnWidth(hList, i);
        ListView_SetColumnWidth(
            hList, i, MulDiv(nWidth, static_cast<int>(nNewDpi), static_cast<int>(nOldDpi)));
    }
}

void CAwardsWindow::OnDestroy() {
    m_keys.Detach();
    if (const std::optional<SWindowPlacement> placement = CurrentPlacement(m_hWnd)) {
        m_settings.StorePlacement(*placement, kAwardsPlacementName);
    }
    m_discordMessages.clear();
}
