#include "discord_queue.h"

#include "writers/discord_messages.h"

SDiscordPostResult PostInOrder(const std::vector<std::string>& bodies, CDiscordPoster& poster) {
    SDiscordPostResult result;
    result.m_nBodies = bodies.size();
    for (const std::string& body : bodies) {
        SDiscordAnswer answer = poster.Post(body);
        if (!answer.m_bTaken) {
            result.m_strWhy = std::move(answer.m_strWhy);
            break;
        }
        ++result.m_nSent;
    }
    return result;
}

bool CDiscordQueue::Offer(const SAward& award) {
    const auto [queued, bNew] = m_queuedStatus.try_emplace(award.m_nId, award.m_status);
    if (!bNew && queued->second == award.m_status) {
        return false;
    }
    queued->second = award.m_status;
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
    for (std::size_t k = 0; k < nSent && k < batch.m_rowCounts.size(); ++k) {
        m_rows.erase(m_rows.begin(),
                     m_rows.begin() + static_cast<std::ptrdiff_t>(batch.m_rowCounts[k]));
    }
}

SDiscordPostResult PostQueued(CDiscordQueue& queue, CDiscordPoster& poster) {
    const SDiscordBatch batch = queue.Batch();
    const SDiscordPostResult result = PostInOrder(batch.m_bodies, poster);
    queue.Settle(batch, result.m_nSent);
    return result;
}
