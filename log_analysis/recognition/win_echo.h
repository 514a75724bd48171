// Current servers follow a need or greed win in the loot window with the
// winner's own loot line for the same item. Both tell of one hand-out; this
// says which loot lines only echo a win, so that a pane lists the win alone.
#pragma once

#include "records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CWinEcho {
public:
    // Fed every hand-out in log order with its stamp's seconds (time_stamp.h):
    // true for a loot line ("has looted") of the item that the same player won
    // on a need or greed roll at most a minute before, each win echoed once.
    // A stamp that cannot be read echoes nothing.
    bool IsEcho(const SLootRecord& record, std::optional<std::int64_t> stamp);

private:
    struct SWin {
        std::string m_strLooter;
        std::string m_strItem;
        std::int64_t m_nStamp = 0;
    };

    std::vector<SWin> m_recentWins; // within a minute of the last stamp read
};
