// One post to Discord at a time, off the window's thread: the flight's own
// thread posts a batch's bodies in order through WinHTTP, leaves the result in
// the flight and posts the window a notice, without waiting. The thread owns
// all it touches (the shared landing), so the window may close meanwhile;
// a result that found no window is taken at the next post.
#pragma once

#include "writers/discord_queue.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <windows.h>

// A batch and what became of it.
struct SDiscordLanded {
    SDiscordBatch m_batch;
    SDiscordPostResult m_result;
};

class CDiscordFlight {
public:
    // Whether a batch is out: taken off but not yet landed and taken back.
    bool IsOut() const { return m_pLanding != nullptr; }
    // Sends the batch to strUrl; on landing posts nNoticeMsg to hNotify.
    // Only when none is out.
    void Start(SDiscordBatch batch, std::string strUrl, HWND hNotify, UINT nNoticeMsg);
    // The batch's result once it has landed, handed over once; none while it
    // flies or when none is out.
    std::optional<SDiscordLanded> TakeLanded();

private:
    struct SLanding {
        std::mutex m_mutex;
        std::optional<SDiscordLanded> m_landed;
    };
    std::shared_ptr<SLanding> m_pLanding;
};
