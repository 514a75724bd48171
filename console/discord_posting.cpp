/*
 * Offers the awards gathered so far to a queue, posts what the queue lets through and tells the
 * user on m_pErr how it went. The queue starts from the posted file, if there is one, so that rows
 * posted in an earlier run count as held.
 */
#include "discord_posting.h"

#include "writers/counted_words.h"

#include <cstdint>
#include <string>

CDiscordPosting::CDiscordPosting(std::unique_ptr<CDiscordPoster> pPoster, std::FILE* err,
                                 std::optional<CDiscordPostedFile> postedFile)
    : m_pPoster(std::move(pPoster)), m_pErr(err), m_postedFile(std::move(postedFile)) {
    if (m_postedFile) {
        m_postedFile->Load(m_queue);
    }
}

bool CDiscordPosting::PostNight(bool bLast) {
    for (const SAward& award : m_awards.Awards()) {
        m_queue.Offer(award);
    }
    if (m_queue.IsEmpty()) {
        if (bLast && m_awards.Awards().empty()) {
            std::fputs("brindle-scan: no award to post to Discord\n", m_pErr);
        } else if (bLast && m_nSent == 0) {
            std::fputs("brindle-scan: Discord holds every award already\n", m_pErr);
        }
        return true;
    }
    const SDiscordPostResult result = PostQueued(m_queue, *m_pPoster);
    m_nSent += result.m_nSent;
    // Saved before the outcome is looked at, so that the messages that went out are kept as posted
    // even when a later one failed.
    if (m_postedFile) {
        m_postedFile->Save(m_queue);
    }
    if (m_queue.IsEmpty()) {
        std::fprintf(
            m_pErr, "brindle-scan: posted %s to Discord\n",
            CountedWords(static_cast<std::int64_t>(result.m_nSent), "message", "messages").c_str());
        return true;
    }
    // With 2 of 5 messages sent this names message 3 of 5, the first that failed.
    std::fprintf(m_pErr, "brindle-scan: Discord did not take message %zu of %zu: %s; %s %s\n",
                 result.m_nSent + 1, result.m_nBodies, result.m_strWhy.c_str(),
                 CountedWords(static_cast<std::int64_t>(m_queue.RowCount()), "row", "rows").c_str(),
                 !bLast ? "kept for the next post"
                 : m_postedFile ? "kept for the next run"
                                : "not posted");
    return false;
}
