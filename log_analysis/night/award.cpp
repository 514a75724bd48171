#include "award.h"

#include "player_name.h"

#include <algorithm>

std::string_view AwardNamedByName(EAwardNamedBy namedBy) {
    switch (namedBy) {
    case EAwardNamedBy::Call:
        return "call";
    case EAwardNamedBy::HandOut:
        return "hand_out";
    case EAwardNamedBy::None:
        break;
    }
    return "";
}

std::string_view AwardStatusName(EAwardStatus status) {
    switch (status) {
    case EAwardStatus::Looted:
        return "looted";
    case EAwardStatus::LootedByOther:
        return "looted_by_other";
    case EAwardStatus::NotLooted:
        return "not_looted";
    case EAwardStatus::Tie:
        return "tie";
    case EAwardStatus::Unnamed:
        break;
    }
    return "unnamed";
}

std::optional<EAwardStatus> AwardStatusNamed(std::string_view name) {
    for (const EAwardStatus status :
         {EAwardStatus::Looted, EAwardStatus::LootedByOther, EAwardStatus::NotLooted,
          EAwardStatus::Tie, EAwardStatus::Unnamed}) {
        if (AwardStatusName(status) == name) {
            return status;
        }
    }
    return std::nullopt;
}

std::vector<EAwardFlag> AwardFlags(const SAward& award) {
    std::vector<EAwardFlag> flags;
    if (award.m_strDeclared.empty()) {
        return flags;
    }
    if (std::none_of(
            award.m_winners.begin(), award.m_winners.end(),
            [&award](const std::string& w) { return SamePlayer(w, award.m_strDeclared); })) {
        flags.push_back(EAwardFlag::DeclaredNotRollWinner);
    }
    if (!award.m_strLootedBy.empty() && !SamePlayer(award.m_strLootedBy, award.m_strDeclared)) {
        flags.push_back(EAwardFlag::LooterNotDeclared);
    }
    return flags;
}

std::string_view AwardFlagName(EAwardFlag flag) {
    return flag == EAwardFlag::DeclaredNotRollWinner ? "declared_not_roll_winner"
                                                     : "looter_not_declared";
}

std::string_view NotCountedName(ENotCounted why) {
    switch (why) {
    case ENotCounted::Late:
        return "late";
    case ENotCounted::Repeat:
        return "repeat";
    case ENotCounted::LowerTier:
        return "lower_tier";
    case ENotCounted::WrongRange:
        break;
    }
    return "wrong_range";
}
