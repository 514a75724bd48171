// The Awards window's choice of rows: one night of the log (the last, unless
// another is chosen), all its awards or only those not looted yet; the title
// that says which; the sort arrow; and the newest award kept in view.
#include "awards_window/awards_window.h"

#include "awards_window/award_columns.h"
#include "resource.h"
#include "text/log_text.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

std::int32_t CAwardsWindow::ShownNight() const {
    return m_nChosenNight != 0 ? m_nChosenNight : std::max<std::int32_t>(1, m_rows.LastNight());
}

void CAwardsWindow::FilterRows() {
    SRowFilter filter{ShownNight(), m_rows.Filter().m_bNotLootedOnly};
    if (IsOpen()) {
        filter.m_bNotLootedOnly = IsDlgButtonChecked(m_hWnd, IDC_AWARDS_NOTLOOTED) == BST_CHECKED;
    }
    // The night's first award dates it, once it has come (looked for only
    // while it has not, or the night changes).
    const SAward* pFirst = m_strNightDate.empty() || filter.m_nNight != m_rows.Filter().m_nNight
                               ? m_rows.FirstOfNight(*filter.m_nNight)
                               : nullptr;
    if (std::string date = pFirst != nullptr ? AwardDate(*pFirst) : m_strNightDate;
        date != m_strNightDate) {
        m_strNightDate = std::move(date);
        if (IsOpen()) {
            ShowTitle();
            InvalidateRect(GetDlgItem(IDC_AWARDS_LIST), nullptr, FALSE); // its times
        }
    }
    if (filter == m_rows.Filter()) {
        return;
    }
    m_discordMessages.clear();
    if (!IsOpen()) {
        m_rows.FilterBy(filter);
        return;
    }
    KeepingTheChoice([&] { m_rows.FilterBy(filter); });
    ShowRowCount();
    HWND hList = GetDlgItem(IDC_AWARDS_LIST);
    InvalidateRect(hList, nullptr, FALSE);
    m_nNewestShown = 0;
    if (m_nChosenNight == 0) {
        ShowNewest(); // the last night, live: at its newest
    } else if (!m_rows.Empty()) {
        ListView_EnsureVisible(hList, 0, FALSE);
    }
    SendMessageW(GetDlgItem(IDC_AWARDS_NIGHT), CB_SETCURSEL,
                 static_cast<WPARAM>(*filter.m_nNight - 1), 0);
    ShowTitle();
    ShowEmptyNote();
}

void CAwardsWindow::ShowNights() {
    HWND hNights = GetDlgItem(IDC_AWARDS_NIGHT);
    // A scan's nights come after those listed: each is added once, and a new
    // scan (none listed yet) lists them anew. A log of many nights would
    // otherwise list them all again at each.
    if (SendMessageW(hNights, CB_GETCOUNT, 0, 0) != m_nNightsListed) {
        SendMessageW(hNights, CB_RESETCONTENT, 0, 0);
        m_nNightsListed = 0;
    }
    while (m_nNightsListed < m_rows.LastNight()) {
        const std::int32_t nNight = ++m_nNightsListed;
        const SAward* pFirst = m_rows.FirstOfNight(nNight);
        std::wstring strNight = L"Night " + std::to_wstring(nNight);
        if (pFirst != nullptr) {
            strNight += L": " + Windows1252Text(AwardDate(*pFirst));
        }
        SendMessageW(hNights, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(strNight.c_str()));
    }
    SendMessageW(hNights, CB_SETCURSEL, static_cast<WPARAM>(ShownNight() - 1), 0);
    EnableWindow(hNights, m_nNightsListed > 1);
}

void CAwardsWindow::OnNightChosen() {
    const auto nChosen =
        static_cast<std::int32_t>(SendMessageW(GetDlgItem(IDC_AWARDS_NIGHT), CB_GETCURSEL, 0, 0));
    if (nChosen < 0) {
        return;
    }
    // The last night chosen is the last whichever it is: a follow moves on
    // with the nights that begin.
    m_nChosenNight = nChosen + 1 == m_rows.LastNight() ? 0 : nChosen + 1;
    FilterRows();
}

void CAwardsWindow::ShowTitle() {
    std::wstring strTitle = L"Awards";
    if (!m_strLogName.empty()) {
        strTitle += L" - " + m_strLogName;
    }
    if (!m_strNightDate.empty()) {
        strTitle += L" - " + Windows1252Text(m_strNightDate);
    }
    if (m_bFollowing && ShownNight() == std::max<std::int32_t>(1, m_rows.LastNight())) {
        strTitle += L" (following)";
    }
    SetWindowTextW(m_hWnd, strTitle.c_str());
}

void CAwardsWindow::ShowSortArrow() {
    // Under Wine each header item set repaints the whole header, which costs
    // more than the sort itself: the items are set without drawing, and only
    // the headings whose arrow changed are drawn again.
    HWND hHeader = ListView_GetHeader(GetDlgItem(IDC_AWARDS_LIST));
    std::vector<RECT> changed;
    const auto SetArrow = [&](std::size_t nColumn, int nArrow) {
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        Header_GetItem(hHeader, static_cast<int>(nColumn), &item);
        item.fmt = (item.fmt & ~(HDF_SORTUP | HDF_SORTDOWN)) | nArrow;
        Header_SetItem(hHeader, static_cast<int>(nColumn), &item);
        RECT rect{};
        if (Header_GetItemRect(hHeader, static_cast<int>(nColumn), &rect)) {
            changed.push_back(rect);
        }
    };
    RECT before{};
    const bool bWasValid = !GetUpdateRect(hHeader, &before, FALSE);
    SendMessageW(hHeader, WM_SETREDRAW, FALSE, 0);
    if (m_arrowColumn && m_arrowColumn != m_sortColumn) {
        SetArrow(*m_arrowColumn, 0);
    }
    if (m_sortColumn) {
        SetArrow(*m_sortColumn, m_bSortDescending ? HDF_SORTDOWN : HDF_SORTUP);
    }
    m_arrowColumn = m_sortColumn;
    SendMessageW(hHeader, WM_SETREDRAW, TRUE, 0);
    if (bWasValid) {
        ValidateRect(hHeader, nullptr); // what the sets invalidated: all of it
    }
    for (const RECT& rect : changed) {
        InvalidateRect(hHeader, &rect, FALSE);
    }
}

bool CAwardsWindow::ListAtEnd() const {
    HWND hList = GetDlgItem(IDC_AWARDS_LIST);
    const int nCount = ListView_GetItemCount(hList);
    return nCount == 0 || ListView_GetTopIndex(hList) + ListView_GetCountPerPage(hList) >= nCount;
}

void CAwardsWindow::ShowNewest() {
    const std::int32_t nNewest = m_rows.NewestListed();
    if (nNewest == 0 || nNewest == m_nNewestShown) {
        return;
    }
    const std::optional<std::size_t> row = m_rows.RowOf(nNewest);
    HWND hList = GetDlgItem(IDC_AWARDS_LIST);
    // The list may not count its row yet (ShowRowCount): then it is shown
    // when it does.
    if (row && *row < static_cast<std::size_t>(ListView_GetItemCount(hList))) {
        m_nNewestShown = nNewest;
        ListView_EnsureVisible(hList, static_cast<int>(*row), FALSE);
    }
}
