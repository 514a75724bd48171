// What recognition makes of each line it reads, once: typed events in log
// order, each with where its line lies and, where a consumer needs it, the
// seconds of its stamp. The night's consumers (the roll-set reporting, the
// award book) take them from here; none of them reads a line again.
//
// Chat is the one exception to reading as the lines go by: nearly every line
// of a night is chat and almost none calls a roll, so the award book reads
// the chat that may call a closed set's range back from the log when the set
// closes (call_lines.h), and no event carries it.
#pragma once

#include "reading/line_place.h"
#include "records.h"

#include <cstdint>
#include <optional>
#include <string_view>

// A line's place and the seconds of its stamp (reading/time_stamp.h): none
// when it cannot be read, or when no consumer asked for stamps.
struct SLineAt {
    SLinePlace m_place;
    std::optional<std::int64_t> m_nStamp;
};

class CLineEvents {
public:
    virtual ~CLineEvents() = default;

    // Reading of one of the scan's files begins at place.
    virtual void OnFileStart(const SLinePlace& place) = 0;
    // A die announcement stamped so: its stamp text may head a roll set.
    virtual void OnDieAnnouncement(std::string_view stamp) = 0;
    // A roll, of either form; headerStamp heads the set it opens (empty: the
    // announcement's stamp stands).
    virtual void OnRoll(const SRollRecord& roll, std::string_view headerStamp,
                        const SLineAt& at) = 0;
    // A /who listing's dashed separator line.
    virtual void OnSeparator(const SLineAt& at) = 0;
    // A loot message, as the looted pane lists it.
    virtual void OnLoot(const SLootRecord& record) = 0;
    // An item handed out, as only the game writes it (the text right after
    // the stamp), and not the loot line that echoes a win: for the awards,
    // read only when they are asked for.
    virtual void OnHandOut(const SLootRecord& handOut, const SLineAt& at) = 0;
};
