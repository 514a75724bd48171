/*
 * Gives the award enums their fixed report words; None and Unnamed break out to the final return,
 * which also answers a value outside the enum, so each function returns text that outlives the
 * call.
 */
#include "award.h"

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
