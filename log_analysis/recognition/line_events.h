// What recognition makes of each line it reads, once: typed events in log
// order, each with where its line lies and, where a consumer needs it, the
// seconds of its stamp. The night's consumers (the roll-set reporting, the
// award book) take them from here; none of them reads a line again.
//
// Of chat, only a line whose message holds a number is an event: a call names
// a range's upper bound, and nearly every line of a night is chat that calls
// nothing (award_chat.h).
#pragma once

#include "award_chat.h"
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

// What wrote a hand-out's line, as far as the line tells. Chat cannot write a
// line that begins with "--" or "You", nor an item "given to" a player; an
// emote writes the player's name first and then any text, as the game's need
// and greed wins and grabs begin, so "/em won the need roll on ..." passes
// for one.
enum class EHandOutLine {
    GameOnly,  // "--LOOTER has looted ITEM.--", "You looted ...", "A ITEM was given to ..."
    EmoteForm, // "LOOTER won the need roll on ...", "LOOTER grabbed ..."
    WinsEcho,  // the game's own loot line that follows a win in the loot window
};

enum class ECurrentForm { OneLineRoll, HandOut };

class CLineEvents {
public:
    virtual ~CLineEvents() = default;

    // A die announcement stamped so: its stamp text may head a roll set.
    virtual void OnDieAnnouncement(std::string_view stamp) = 0;
    // A roll, of either form; headerStamp heads the set it opens (empty: the
    // announcement's stamp stands). bTypedIntoChat: the classic reading took
    // a roll's text that was not right after its line's stamp, or its
    // announcement's, as chat puts it: the panes count it, the awards do not.
    virtual void OnRoll(const SRollRecord& roll, std::string_view headerStamp, const SLineAt& at,
                        bool bTypedIntoChat) = 0;
    // A line of current servers that the classic reading leaves out: a
    // one-line roll, or a hand-out that the looted pane does not list.
    virtual void OnCurrentFormLeftOut(ECurrentForm form) = 0;
    // A /who listing's dashed separator line.
    // bTypedIntoChat: the classic reading took dashes that were not right
    // after the line's stamp, as chat puts them: the panes' set closes, the
    // awards' does not.
    virtual void OnSeparator(const SLineAt& at, bool bTypedIntoChat) = 0;
    // A loot message, as the looted pane lists it.
    virtual void OnLoot(const SLootRecord& record) = 0;
    // An item handed out, as the game writes it (the text right after the
    // stamp), and what can have written it: for the awards, read only when
    // they are asked for.
    virtual void OnHandOut(const SLootRecord& handOut, EHandOutLine line, const SLineAt& at) = 0;
    // A chat line whose message may call a roll or say who won, and what it
    // holds: for the awards, read only when they are asked for. line is valid
    // for the call only.
    // Whether a word on who won a set can matter now: a set has closed and
    // the next has not begun. Asked before each chat line is read for it.
    virtual bool AwaitsWinnersWord() const = 0;
    virtual void OnAwardChat(std::string_view line, const SChatForAwards& chat,
                             const SLinePlace& place) = 0;
};
