/*
 * Keeps the rows waiting for Discord and the status each award was last queued with. Offer appends
 * rows, Batch packs copies of them into bodies, PostInOrder sends the bodies, and Settle drops the
 * rows of those that were taken; PostQueued runs the last three in turn. PostInOrder does not
 * touch the queue, so a host can post while the queue takes more offers. SavedLines and Restore
 * carry both rows and statuses over to a later run.
 */
#include "discord_queue.h"

#include "night/award.h"
#include "writers/discord_messages.h"
#include "writers/json_line_reader.h"
#include "writers/json_object.h"

#include <limits>

SDiscordPostResult PostInOrder(const std::vector<std::string>& bodies, CDiscordPoster& poster) {
    SDiscordPostResult result;
    result.m_nBodies = bodies.size();
    for (const std::string& body : bodies) {
        SDiscordAnswer answer = poster.Post(body);
        // m_nSent thus counts an unbroken run from the first body, which is what Settle relies on.
        if (!answer.m_bTaken) {
            result.m_strWhy = std::move(answer.m_strWhy);
            break;
        }
        ++result.m_nSent;
    }
    return result;
}

bool CDiscordQueue::Offer(const SAward& award) {
    // One lookup both finds and inserts: a new id is stored with its status at once, so bNew must
    // be tested before the statuses are compared.
    const auto [queued, bNew] = m_queuedStatus.try_emplace(award.m_nId, award.m_status);
    if (!bNew && queued->second == award.m_status) {
        return false;
    }
    queued->second = award.m_status;
    // A changed status adds a second row; an earlier row of the same award that is still unsent
    // stays before it.
    m_rows.push_back(DiscordRow(award));
    return true;
}

SDiscordBatch CDiscordQueue::Batch() const {
    const std::vector<std::string> rows(m_rows.begin(), m_rows.end());
    SDiscordBatch batch;
    for (const SDiscordMessage& message : PackedDiscordMessages(rows)) {
        batch.m_bodies.push_back(DiscordWebhookBody(message.m_strText));
        batch.m_rowCounts.push_back(message.m_nRows);
    }
    return batch;
}

void CDiscordQueue::Settle(const SDiscordBatch& batch, std::size_t nSent) {
    // Works from the front, because Offer adds only at the back. With row counts 30 and 12 and
    // nSent 1, the first 30 rows go. Settling the same batch twice would drop rows that were not
    // sent.
    for (std::size_t k = 0; k < nSent && k < batch.m_rowCounts.size(); ++k) {
        m_rows.erase(m_rows.begin(),
                     m_rows.begin() + static_cast<std::ptrdiff_t>(batch.m_rowCounts[k]));
    }
}

std::string CDiscordQueue::SavedLines() const {
    std::string text;
    for (const auto& [nId, status] : m_queuedStatus) {
        text += CJsonObject().Add("award", nId).Add("status", AwardStatusName(status)).Text();
        text += '\n';
    }
    for (const std::string& row : m_rows) {
        // Rows are written from front to back, and Restore appends them as read, so their posting
        // order survives.
        text += CJsonObject().Add("unsent", row).Text();
        text += '\n';
    }
    return text;
}

bool CDiscordQueue::Restore(std::string_view text, std::size_t& nDamagedLine) {
    std::deque<std::string> rows;
    std::map<std::int32_t, EAwardStatus> queuedStatus;
    const bool bRead = ReadJsonLines(
        text,
        [&](std::string_view line) {
            const std::optional<CJsonValue> value = CJsonValue::Read(line);
            if (!value) {
                return false;
            }
            if (const std::string* pRow = value->Text("unsent")) {
                rows.push_back(*pRow);
                return true;
            }
            const std::optional<std::int64_t> nId = value->Number("award");
            const std::string* pStatus = value->Text("status");
            // Checked before the cast to 32 bits below, which could otherwise turn a large id into
            // another award's.
            if (!nId || *nId < 1 || *nId > std::numeric_limits<std::int32_t>::max() ||
                pStatus == nullptr) {
                return false;
            }
            const std::optional<EAwardStatus> status = AwardStatusNamed(*pStatus);
            // An award id named on two lines makes the text unreadable, as does an unknown status.
            return status &&
                   queuedStatus.try_emplace(static_cast<std::int32_t>(*nId), *status).second;
        },
        nDamagedLine);
    if (!bRead) {
        return false;
    }
    // Both members are replaced only after the whole text was read, which leaves the queue
    // untouched on failure.
    m_rows = std::move(rows);
    m_queuedStatus = std::move(queuedStatus);
    return true;
}

SDiscordPostResult PostQueued(CDiscordQueue& queue, CDiscordPoster& poster) {
    const SDiscordBatch batch = queue.Batch();
    const SDiscordPostResult result = PostInOrder(batch.m_bodies, poster);
    queue.Settle(batch, result.m_nSent);
    return result;
}
