// brindle-scan --post-discord: keeps the awards as last reported and posts
// what Discord does not hold yet, saying on stderr what happened.
#pragma once

#include "discord_posted_file.h"
#include "night/award_list.h"
#include "writers/discord_queue.h"

#include <cstdio>
#include <memory>
#include <optional>

class CDiscordPosting {
public:
    // postedFile: where what was posted is kept between runs, read here;
    // none keeps nothing.
    CDiscordPosting(std::unique_ptr<CDiscordPoster> pPoster, std::FILE* err,
                    std::optional<CDiscordPostedFile> postedFile);

    void Apply(const SAward& award) { m_awards.Apply(award); }
    // Queues each award's row that Discord lacks, in id order, and posts the
    // queue. bLast: no later post will come for what stays unsent. False
    // when a row is still unsent.
    bool PostNight(bool bLast);

private:
    const std::unique_ptr<CDiscordPoster> m_pPoster;
    std::FILE* m_pErr;
    CAwardList m_awards;
    CDiscordQueue m_queue;
    std::optional<CDiscordPostedFile> m_postedFile;
    std::size_t m_nSent = 0; // messages, this run
};
