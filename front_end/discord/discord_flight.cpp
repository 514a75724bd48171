/*
 * A detached worker and the window share one landing through a shared_ptr: the worker fills it
 * under its mutex and then posts the notice, and TakeLanded empties it under the same mutex.
 */
#include "discord/discord_flight.h"

#include "discord_post.h"

#include <thread>
#include <utility>

void CDiscordFlight::Start(SDiscordBatch batch, std::string strUrl, HWND hNotify, UINT nNoticeMsg) {
    auto pLanding = std::make_shared<SLanding>();
    // Replacing a landing still in flight would lose its result, hence the rule that none may be
    // out.
    m_pLanding = pLanding;
    std::thread([pLanding, batch = std::move(batch), strUrl = std::move(strUrl), hNotify,
                 nNoticeMsg]() mutable {
        const std::unique_ptr<CDiscordPoster> pPoster = MakeDiscordPoster(std::move(strUrl));
        SDiscordPostResult result = PostInOrder(batch.m_bodies, *pPoster);
        {
            const std::lock_guard lock(pLanding->m_mutex);
            pLanding->m_landed = SDiscordLanded{std::move(batch), std::move(result)};
        }
        PostMessageW(hNotify, nNoticeMsg, 0, 0); // fails once the window is gone
    }).detach();
}

std::optional<SDiscordLanded> CDiscordFlight::TakeLanded() {
    if (!m_pLanding) {
        return std::nullopt;
    }
    std::optional<SDiscordLanded> landed;
    {
        const std::lock_guard lock(m_pLanding->m_mutex);
        landed = std::exchange(m_pLanding->m_landed, std::nullopt);
    }
    // Dropping the landing only with its result in hand keeps IsOut true during the flight.
    if (landed) {
        m_pLanding.reset();
    }
    return landed;
}
