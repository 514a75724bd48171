/*
 * Turns the enums of an award into the fixed words that reports carry, and reads those words back.
 * The readers at the end hold no words of their own: each hands its kinds and its writer to Named,
 * which tries the writer on one kind after another, so the two directions cannot drift apart.
 * AwardFlags stands beside them and compares the declared winner of an award with its roll winners
 * and its looter.
 */
#include "award.h"

#include "player_name.h"

#include <algorithm>
#include <array>

namespace {

// The value of every kind that name names; none for another.
template <typename TKind, std::size_t N>
std::optional<TKind> Named(std::string_view name, const std::array<TKind, N>& kinds,
                           std::string_view (*pNameOf)(TKind)) {
    for (const TKind kind : kinds) {
        if (pNameOf(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace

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

std::vector<EAwardFlag> AwardFlags(const SAward& award) {
    std::vector<EAwardFlag> flags;
    if (award.m_strDeclared.empty()) {
        return flags;
    }
    // With no roll winners at all, none_of is true, so a declared name then raises this flag too.
    if (std::none_of(
            award.m_winners.begin(), award.m_winners.end(),
            [&award](const std::string& w) { return SamePlayer(w, award.m_strDeclared); })) {
        flags.push_back(EAwardFlag::DeclaredNotRollWinner);
    }
    // This test does not depend on the one above: winner A, declared B and looter C give both
    // flags, in that order. An item that nobody has looted yet raises nothing here.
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

std::optional<EAwardStatus> AwardStatusNamed(std::string_view name) {
    // A status left out of this array would still be written by AwardStatusName but read back as
    // none.
    return Named(name,
                 std::array{EAwardStatus::Looted, EAwardStatus::LootedByOther,
                            EAwardStatus::NotLooted, EAwardStatus::Tie, EAwardStatus::Unnamed},
                 AwardStatusName);
}

std::optional<EAwardNamedBy> AwardNamedByNamed(std::string_view name) {
    return Named(name, std::array{EAwardNamedBy::None, EAwardNamedBy::Call, EAwardNamedBy::HandOut},
                 AwardNamedByName);
}

std::optional<ENotCounted> NotCountedNamed(std::string_view name) {
    return Named(name,
                 std::array{ENotCounted::Late, ENotCounted::WrongRange, ENotCounted::Repeat,
                            ENotCounted::LowerTier},
                 NotCountedName);
}
