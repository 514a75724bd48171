// What the award book's files share: its own small rules, beside the
// book's members split by what they read (award_book_calls.cpp: the chat;
// award_book_hand_outs.cpp: the hand-outs; award_book_rules.cpp: the call's
// rules on rolls that count).
#pragma once

#include "player_name.h"
#include "recognition/line_events.h"
#include "records.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace award_book_parts {

// How long after its set closed a hand-out to the winner still names the item.
inline constexpr std::int64_t kHandOutNamesWithinSeconds = 5 * 60;

inline bool IsWinner(const SAward& award, std::string_view name) {
    return std::any_of(award.m_winners.begin(), award.m_winners.end(),
                       [name](const std::string& winner) { return SamePlayer(winner, name); });
}

// The status before any hand-out.
inline EAwardStatus OpenStatus(const SAward& award) {
    if (award.m_winners.size() > 1) {
        return EAwardStatus::Tie;
    }
    return award.m_strItem.empty() ? EAwardStatus::Unnamed : EAwardStatus::NotLooted;
}

// How far a hand-out's line says that the award's item was taken: a line
// only the game writes; a line chat can write, to the winner; one to another.
inline constexpr int kGameOnlyTrust = 3;
inline int Trust(EHandOutLine line, bool bToTheWinner) {
    if (line != EHandOutLine::EmoteForm) {
        return kGameOnlyTrust;
    }
    return bToTheWinner ? 2 : 1;
}

inline void Forget(std::vector<std::size_t>& open, std::size_t index) {
    if (const auto at = std::find(open.begin(), open.end(), index); at != open.end()) {
        open.erase(at);
    }
}

inline void KeepInOrder(std::vector<std::size_t>& open, std::size_t index) {
    open.insert(std::lower_bound(open.begin(), open.end(), index), index);
}

} // namespace award_book_parts
