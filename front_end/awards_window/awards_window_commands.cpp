// The Awards window's commands: the copies for a spreadsheet, the raid chat
// and Discord, the CSV file, the correction of an item's name (kept with the
// other corrections: awards_window_corrections.cpp), the raid's characters,
// and Close.
#include "awards_window/awards_window.h"

#include "awards_window/characters_dlg.h"
#include "awards_window/correct_item_dlg.h"
#include "resource.h"
#include "text/counted_text.h"
#include "text/log_text.h"
#include "win/clipboard.h"
#include "win/file_save.h"
#include "writers/award_csv.h"
#include "writers/award_discord.h"
#include "writers/award_raid_chat.h"
#include "writers/award_tab_copy.h"

#include <commdlg.h>

namespace {

// Room for the longest path Windows has.
constexpr std::size_t kPathCapacity = 32768;

} // namespace

bool CAwardsWindow::OnCommand(int nID) {
    switch (nID) {
    case IDC_AWARDS_COPY:
        OnCopy();
        return true;
    case IDC_AWARDS_RAIDCHAT:
        OnCopyForRaidChat();
        return true;
    case IDC_AWARDS_DISCORD:
        OnCopyForDiscord();
        return true;
    case IDC_AWARDS_SAVE:
        OnSaveAs();
        return true;
    case IDC_AWARDS_CORRECT:
        OnCorrectItem();
        return true;
    case IDC_AWARDS_CHARACTERS:
        OnCharacters();
        return true;
    case IDCANCEL: // Close, Esc and the close box
        DestroyWindow(m_hWnd);
        return true;
    default:
        return OnDiscordCommand(nID);
    }
}

void CAwardsWindow::CopyLines(const std::vector<std::string>& lines, const std::wstring& strWhat) {
    std::wstring text;
    for (const std::string& line : lines) {
        text += Windows1252Text(line);
        text += L"\r\n";
    }
    ShowNote(CopyTextToClipboard(m_hWnd, text) ? strWhat + L" copied."
                                               : L"The clipboard is busy: nothing was copied.");
}

void CAwardsWindow::OnCopy() {
    const std::vector<SAward> awards = ChosenAwards();
    if (!awards.empty()) {
        CopyLines(AwardTabRows(awards), CountedText(awards.size(), L"row", L"rows"));
    }
}

void CAwardsWindow::OnCopyForRaidChat() {
    // With no row chosen, the award just made: the one the raid waits to hear.
    const bool bNoneChosen = ListView_GetSelectedCount(GetDlgItem(IDC_AWARDS_LIST)) == 0;
    const std::vector<SAward> awards = bNoneChosen && !m_rows.Empty()
                                           ? std::vector<SAward>{m_rows.ByClosing().back()}
                                           : ChosenAwards();
    if (!awards.empty()) {
        CopyLines(AwardRaidChatLines(awards),
                  CountedText(awards.size(), L"raid chat line", L"raid chat lines"));
    }
}

void CAwardsWindow::OnCopyForDiscord() {
    // Discord takes one message at a time: each click copies the next, and
    // after the last the messages are made anew.
    if (m_nNextDiscordMessage >= m_discordMessages.size()) {
        m_discordMessages.clear();
    }
    if (m_discordMessages.empty()) {
        m_discordMessages = AwardDiscordMessages(ChosenAwards());
        m_nNextDiscordMessage = 0;
        if (m_discordMessages.empty()) {
            return;
        }
    }
    const std::size_t nMessage = m_nNextDiscordMessage++;
    std::wstring text = Windows1252Text(m_discordMessages[nMessage]);
    // Discord's own line ends are LF; pasting keeps them.
    const std::wstring strOf = L"Discord message " + std::to_wstring(nMessage + 1) + L" of " +
                               std::to_wstring(m_discordMessages.size());
    if (!CopyTextToClipboard(m_hWnd, text)) {
        --m_nNextDiscordMessage;
        ShowNote(L"The clipboard is busy: nothing was copied.");
    } else if (m_nNextDiscordMessage < m_discordMessages.size()) {
        ShowNote(strOf + L" copied: paste it, then click Copy for Discord for the next.");
    } else {
        ShowNote(strOf + L" copied.");
    }
}

void CAwardsWindow::OnSaveAs() {
    std::wstring path(kPathCapacity, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = m_hWnd;
    dialog.lpstrFilter = L"Table for a spreadsheet (*.csv)\0*.csv\0";
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrDefExt = L"csv";
    // As File > Save Results As...: the write says why a file cannot be saved.
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOTESTFILECREATE | OFN_EXPLORER |
                   OFN_ENABLESIZING;
    if (!GetSaveFileNameW(&dialog)) {
        return; // cancelled
    }
    const std::wstring strPath = path.c_str();
    std::string table(AwardCsvHead());
    for (const SAward& award : m_rows.ByClosing()) {
        table += AwardCsvRow(award);
    }
    SaveFileOrSayWhy(m_hWnd, strPath, table);
}

void CAwardsWindow::OnCorrectItem() {
    const SAward* pAward = CurrentAward();
    if (pAward == nullptr) {
        ShowNote(L"Choose the row whose item to correct.");
        return;
    }
    // The box is modal to this window only: another scan may begin meanwhile.
    const std::uint64_t nScan = m_nScan;
    const std::int32_t nId = pAward->m_nId;
    SAwardCorrection correction{AwardKeyOf(*pAward), pAward->m_nNight, {}, {}, {}, false};
    CCorrectItemDlg dialog(m_hWnd, Windows1252Text(pAward->m_strItem));
    // Made for an earlier scan, perhaps of another log, it is dropped.
    if (dialog.DoModal() == IDOK && nScan == m_nScan) {
        correction.m_item = Windows1252Bytes(dialog.Item());
        Correct(correction); // kept, and shown at once
        // The scan checks the status again and reports the award as it changed.
        m_named.insert(nId);
        m_corrector(nScan, nId, std::move(*correction.m_item));
    }
}

void CAwardsWindow::OnCharacters() {
    CCharactersDlg dialog(m_hWnd, m_settings.LoadCharactersList());
    if (dialog.DoModal() == IDOK) {
        // The scan reads the list as it starts (CBrindleDlg::MakeScanRequest).
        m_settings.StoreCharactersList(dialog.List());
        ShowNote(L"Characters kept: the next Read Log File applies them.");
    }
}
