// What is still to be posted to Discord, and what Discord already holds: each
// award's row is posted once as it stands, and again only when its status
// changes; rows that did not reach Discord stay queued for the next post.
// The network is the host's: it posts a batch's bodies through a
// CDiscordPoster, on whichever thread it likes, and settles the batch after.
#pragma once

#include "records.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// How the webhook answered one message.
struct SDiscordAnswer {
    bool m_bTaken = false;
    // Why not, naming the status or the failure: "HTTP 500", "no connection
    // (Couldn't connect to server)". Never holds the webhook's address.
    std::string m_strWhy;
};

// Sends one webhook body; the host's transport.
class CDiscordPoster {
public:
    virtual ~CDiscordPoster() = default;
    virtual SDiscordAnswer Post(const std::string& body) = 0;
};

// The queued rows as webhook bodies, in order.
struct SDiscordBatch {
    std::vector<std::string> m_bodies;
    std::vector<std::size_t> m_rowCounts; // the rows of each body
};

struct SDiscordPostResult {
    std::size_t m_nSent = 0; // the batch's first bodies that Discord took
    std::size_t m_nBodies = 0;
    std::string m_strWhy; // why the next one was not; empty when all were
};

// Posts the bodies in order and stops at the first that is not taken, so
// that Discord never shows a later award before an earlier one.
SDiscordPostResult PostInOrder(const std::vector<std::string>& bodies, CDiscordPoster& poster);

class CDiscordQueue {
public:
    // Queues the award's row unless its row was queued before with the same
    // status; true when it was queued.
    bool Offer(const SAward& award);
    // A new scan numbers its awards from 1 again: what was posted of the last
    // one is forgotten, its unsent rows still wait.
    void ForgetAwards() { m_queuedStatus.clear(); }
    bool IsEmpty() const { return m_rows.empty(); }
    std::size_t RowCount() const { return m_rows.size(); }

    // The queued rows packed into messages. The rows stay queued until
    // Settle: take one batch at a time.
    SDiscordBatch Batch() const;
    // The batch's first nSent bodies reached Discord: their rows leave the
    // queue; the rest, and whatever was offered meanwhile, wait.
    void Settle(const SDiscordBatch& batch, std::size_t nSent);

    // What the queue knows, one JSON object a line, so that a later run goes
    // on where this one stopped: {"award":ID,"status":"looted"} for each
    // award's row queued, then {"unsent":"ROW"} for each row still waiting.
    std::string SavedLines() const;
    // Takes up what SavedLines wrote, in place of what it knew. False, with
    // nDamagedLine (from 1) and the queue as it was, for text it cannot read.
    bool Restore(std::string_view text, std::size_t& nDamagedLine);

private:
    std::deque<std::string> m_rows;
    std::map<std::int32_t, EAwardStatus> m_queuedStatus; // by award id
};

// Batch, PostInOrder and Settle in one, on the caller's thread.
SDiscordPostResult PostQueued(CDiscordQueue& queue, CDiscordPoster& poster);
