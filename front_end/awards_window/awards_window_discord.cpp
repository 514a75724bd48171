// The Awards window's posting to Discord: Post to Discord (the chosen awards,
// or the night), Post Each Award (each award as it is made and whenever its
// status changes) and the webhook's box. The queue is the window's; the post
// runs on the flight's thread, one batch at a time, and what it did not send
// waits for the next post.
#include "awards_window/awards_window.h"

#include "discord/webhook_dlg.h"
#include "discord/webhook_secret.h"
#include "resource.h"
#include "text/counted_text.h"
#include "text/log_text.h"

#include <algorithm>

bool CAwardsWindow::OnDiscordCommand(int nID) {
    switch (nID) {
    case IDC_AWARDS_POSTDISCORD:
        OnPostToDiscord();
        return true;
    case IDC_AWARDS_POSTEACH:
        OnPostEachAward();
        return true;
    case IDC_AWARDS_WEBHOOK:
        OnDiscordWebhook();
        return true;
    default:
        return false;
    }
}

void CAwardsWindow::OnPostToDiscord() {
    if (LoadDiscordWebhook(m_settings).empty() && !OnDiscordWebhook()) {
        return;
    }
    std::vector<SAward> awards = ChosenAwards();
    // Discord shows them in the order the sets closed, whatever the list's sort.
    std::sort(awards.begin(), awards.end(),
              [](const SAward& a, const SAward& b) { return a.m_nId < b.m_nId; });
    for (const SAward& award : awards) {
        m_discordQueue.Offer(award);
    }
    if (m_discordQueue.IsEmpty() && !m_discordFlight.IsOut()) {
        ShowNote(awards.empty() ? L"No award to post."
                                : L"Discord already has these awards as they stand.");
        return;
    }
    PostDiscordQueue();
}

void CAwardsWindow::OnPostEachAward() {
    m_bPostEachAward = IsDlgButtonChecked(m_hWnd, IDC_AWARDS_POSTEACH) == BST_CHECKED;
    m_settings.StoreFlag(kPostEachAwardValueName, m_bPostEachAward);
}

bool CAwardsWindow::OnDiscordWebhook() {
    const std::wstring strNow = LoadDiscordWebhook(m_settings);
    CWebhookDlg dialog(m_hWnd, MaskedWebhook(strNow));
    if (dialog.DoModal() == IDOK) {
        StoreDiscordWebhook(m_settings, dialog.Url());
        ShowNote(dialog.Url().empty() ? L"The Discord webhook is removed."
                                      : L"Posting to " + MaskedWebhook(dialog.Url()) + L".");
        return !dialog.Url().empty();
    }
    return !strNow.empty();
}

void CAwardsWindow::OfferEachAward(const std::vector<SAward>& awards) {
    if (!m_bPostEachAward) {
        return;
    }
    for (const SAward& award : awards) {
        if (const SAward* pNow = m_rows.Find(award.m_nId)) {
            m_discordQueue.Offer(*pNow);
        }
    }
    PostDiscordQueue();
}

void CAwardsWindow::PostDiscordQueue() {
    if (m_discordFlight.IsOut()) {
        OnDiscordLanded(); // a landing whose notice found no window
        if (m_discordFlight.IsOut()) {
            return; // what is queued goes when it lands
        }
    }
    if (m_discordQueue.IsEmpty()) {
        return;
    }
    const std::wstring strUrl = LoadDiscordWebhook(m_settings);
    if (strUrl.empty()) {
        ShowNote(L"Set the Discord webhook to post: " +
                 CountedText(m_discordQueue.RowCount(), L"row waits.", L"rows wait."));
        return;
    }
    SDiscordBatch batch = m_discordQueue.Batch();
    ShowNote(L"Posting " + CountedText(batch.m_bodies.size(), L"message", L"messages") +
             L" to Discord...");
    // A webhook's address is ASCII.
    m_discordFlight.Start(std::move(batch), std::string(strUrl.begin(), strUrl.end()), m_hWnd,
                          kMsgDiscordLanded);
}

void CAwardsWindow::OnDiscordLanded() {
    std::optional<SDiscordLanded> landed = m_discordFlight.TakeLanded();
    if (!landed) {
        return;
    }
    const SDiscordPostResult& result = landed->m_result;
    m_discordQueue.Settle(landed->m_batch, result.m_nSent);
    if (!result.m_strWhy.empty()) {
        ShowNote(L"Discord did not take message " + std::to_wstring(result.m_nSent + 1) + L" of " +
                 std::to_wstring(result.m_nBodies) + L": " + Windows1252Text(result.m_strWhy) +
                 L". " + CountedText(m_discordQueue.RowCount(), L"row waits", L"rows wait") +
                 L" for the next post.");
        return;
    }
    ShowNote(L"Posted " + CountedText(result.m_nSent, L"message", L"messages") + L" to Discord.");
    PostDiscordQueue(); // what was offered while it flew
}
