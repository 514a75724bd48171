// An award: who won a closed roll set's range, which item it was for, and
// whether the winner took it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What named the item: a chat line that called the roll, the hand-out that
// followed, or nothing.
enum class EAwardNamedBy { None, Call, HandOut };

enum class EAwardStatus { Looted, LootedByOther, NotLooted, Tie, Unnamed };

struct SRunnerUp {
    std::string m_strName;
    std::int32_t m_nRoll = 0;

    bool operator==(const SRunnerUp&) const = default;
};

struct SAward {
    std::int32_t m_nId = 0;  // from 1, in the order the sets close
    std::string m_strSet;    // the set's stamp text, "[Fri Mar 20 21:10:05 2026]"
    std::int32_t m_nLow = 0; // the range rolled over
    std::int32_t m_nHigh = 0;
    // The highest roller; on a tie every tied roller, in the ranking's order.
    std::vector<std::string> m_winners;
    std::int32_t m_nRoll = 0;
    // The highest roll below the winning one by another player.
    std::optional<SRunnerUp> m_runnerUp;
    std::string m_strItem; // empty while nothing names it
    EAwardNamedBy m_namedBy = EAwardNamedBy::None;
    EAwardStatus m_status = EAwardStatus::Unnamed;
    std::string m_strLootedBy; // empty until someone takes the item

    bool operator==(const SAward&) const = default;
};

// The names the reports for other tools use: "call", "hand_out" or "".
std::string_view AwardNamedByName(EAwardNamedBy namedBy);
// "looted", "looted_by_other", "not_looted", "tie" or "unnamed".
std::string_view AwardStatusName(EAwardStatus status);

// Where awards go, each time one is made or changes.
class CAwardSink {
public:
    virtual ~CAwardSink() = default;
    // An award was made, or its item, status or looter changed.
    virtual void OnAward(const SAward& award) = 0;
};
