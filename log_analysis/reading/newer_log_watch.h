// Following the newest log: the player who logs in another character makes the
// game write another eqlog_*.txt in the same folder. While a log is followed,
// this looks at its folder now and then for a log being written: one whose
// size or write time grew since the follow of the current log began (or that
// is new since then) and that was written later than the followed log. An
// older log, or one that only sits there, never takes over; nor does any log
// while the followed one is still being written, as when two characters are
// played at once: reading would go back and forth between their logs.
// The log that takes over is read from where it stood when the follow of the
// current log began, so the lines that made it the newest are read too.
#pragma once

#include "log_listing.h"

#include <chrono>
#include <cstdint>
#include <filesystem>

// The log to follow from now on, and where its reading starts.
struct SNewerLog {
    std::filesystem::path m_path; // empty for none
    // The log's length when the follow of the current log began; 0 for a log
    // made since then.
    std::uint64_t m_nFrom = 0;
};

class CNewerLogWatch {
public:
    using CClock = std::chrono::steady_clock;

    // Takes the logs beside followedLog as they are now. The folder is looked
    // at once per interval at most: a listing costs far more than a look at
    // the followed log. Another log takes over once the followed one has not
    // been written for the quiet time: a character who camps has been quiet
    // longer than that by the time the next one is in the game.
    explicit CNewerLogWatch(const std::filesystem::path& followedLog,
                            CClock::duration interval = std::chrono::seconds(1),
                            std::chrono::seconds quiet = std::chrono::seconds(10));

    // The log to follow from now on instead of followedLog; none (an empty
    // path) always within an interval of the last look. A log it names counts
    // as followed from then on.
    SNewerLog Look(const std::filesystem::path& followedLog);

private:
    // Whether log was written since the follow of the current log began.
    bool Grew(const SLogEntry& log) const;

    std::filesystem::path m_folder;
    CClock::duration m_interval;
    std::chrono::seconds m_quiet;
    CClock::time_point m_lastLook;
    CLogListing m_atStart; // the folder's logs when the current log's follow began
};
