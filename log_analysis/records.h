// The records a scan makes of the log's lines and reports to its sink: a
// /random roll, an item changing hands, a roll set ranked into blocks, and an
// award.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One /random roll as the log reports it.
struct SRollRecord {
    std::string m_strName;
    std::int32_t m_nResult = 0;
    std::int32_t m_nLow = 0;
    std::int32_t m_nHigh = 0;
    double m_dExtra = 0.0;     // always zero; kept for record compatibility
    std::int32_t m_nExtra = 0; // always zero; kept for record compatibility
};

// The rolls collected since the last report, in log order.
using CRollSet = std::vector<SRollRecord>;

// How an item changed hands: looted from a corpse or chest, handed out through
// the loot window, or won on a need or greed roll there.
enum class ELootHow { Looted, Given, NeedRoll, GreedRoll };

// One "looted" message.
struct SLootRecord {
    std::string m_strLooter;
    std::string m_strItem;
    double m_dExtra = 0.0;
    std::int32_t m_nExtra = 0;
    // Read from current servers' loot lines only (SReportOptions::m_bCurrentForms):
    // how many were looted, which m_strItem then begins with, and what from.
    // Both have initialisers, so that {looter, item} still sets a whole record.
    std::int32_t m_nCount = 1;
    std::string m_strSource{}; // "a frozen chest", "Velden Dragonbane's corpse"; empty if none
    ELootHow m_how = ELootHow::Looted;
    std::int32_t m_nRoll = 0; // the winning need or greed roll; 0 for other ways
};

struct SRankedRoll {
    std::int32_t m_nPlace = 0; // counted from 1 within the block
    SRollRecord m_roll;
    bool m_bRepeat = false; // by range: the same name rolled earlier over this range
    bool m_bTie = false;    // by range: shares the block's highest result with another roll
};

struct SRollBlock {
    bool m_bRange = false; // a block of one range, headed by it
    std::int32_t m_nLow = 0;
    std::int32_t m_nHigh = 0;
    std::vector<SRankedRoll> m_rolls;
};

// A roll set ranked into blocks, as data: the writers make each format's text
// of it.
struct SRollSetReport {
    // Time stamp of the set's first die announcement; with current servers'
    // lines, of its first counted roll.
    std::string m_strHeader;
    std::vector<SRollBlock> m_blocks;
    // The set is still open: a follow shows it as it would close now.
    bool m_bOpen = false;
    // An open set that closes on a timer: the whole seconds it has left.
    std::optional<std::int32_t> m_nClosesIn{};
};

// What named an award's item: a chat line that called the roll, the hand-out
// that followed, or nothing.
enum class EAwardNamedBy { None, Call, HandOut };

enum class EAwardStatus { Looted, LootedByOther, NotLooted, Tie, Unnamed };

// Why a roll of an award's set does not count.
enum class ENotCounted {
    Late,       // rolled once its set had closed on a pause or timer
    WrongRange, // over a range that no call of the set names
    Repeat,     // the player's second roll, where the first alone counts
    LowerTier,  // of a tier below the one that wins
};

struct SNotCounted {
    std::string m_strName;
    std::int32_t m_nRoll = 0;
    std::int32_t m_nLow = 0;
    std::int32_t m_nHigh = 0;
    ENotCounted m_why = ENotCounted::WrongRange;

    bool operator==(const SNotCounted&) const = default;
};

// A call for the same range by another player than the one whose call
// named the item: "also called: Rusty Dagger by Aldryn".
struct SOtherCall {
    std::string m_strItem;
    std::string m_strBy;

    bool operator==(const SOtherCall&) const = default;
};

struct SRunnerUp {
    std::string m_strName;
    std::int32_t m_nRoll = 0;

    bool operator==(const SRunnerUp&) const = default;
};

// An award: who won a closed roll set's range, which item it was for, and
// whether the winner took it.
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
    // The other players' calls of another item, in log order.
    std::vector<SOtherCall> m_otherCalls;
    // One item called in tiers ("mains /ran 1000, alts /ran 500"): the
    // winning tier's words, and those of every tier rolled, in the call's
    // order; empty without tiers.
    std::string m_strTier;
    std::vector<std::string> m_tiers;
    // The rolls of its set that do not count, with why.
    std::vector<SNotCounted> m_notCounted;
    EAwardStatus m_status = EAwardStatus::Unnamed;
    std::string m_strLootedBy; // empty until someone takes the item
    // The winner, where another character of his took it for him.
    std::string m_strLootedFor;
    // False while only a line that chat can write (an emote that passes for
    // a need or greed win or a grab) says that the item was taken.
    bool m_bConfirmed = true;
    // A roll of its range that was typed into chat stands in the pane but
    // was left out of the award.
    bool m_bTypedRollLeftOut = false;
    // Whom the raid named the winner after the set closed ("grats Morwen");
    // empty when none did.
    std::string m_strDeclared;
    // The call said the lowest roll wins.
    bool m_bLowestWins = false;
    // A tie rolled off: the winners and roll are the re-roll's.
    bool m_bSettledByReroll = false;
    // The night of the log it was rolled in, from 1: a gap of four hours or
    // more between stamps begins the next.
    std::int32_t m_nNight = 1;
    // The winner's awards of the night so far, this one included, his other
    // characters' too; 0 on a tie.
    std::int32_t m_nWinsTonight = 0;
    // Copy m_nCopy of the m_nCopies that the call named ("x2", "(2)").
    std::int32_t m_nCopy = 1;
    std::int32_t m_nCopies = 1;

    bool operator==(const SAward&) const = default;
};

// What a scan of classic lines left out that current servers write: their
// one-line rolls, and their hand-outs that the looted pane does not list.
struct SCurrentFormsLeftOut {
    std::int64_t m_nOneLineRolls = 0;
    std::int64_t m_nHandOuts = 0;

    bool operator==(const SCurrentFormsLeftOut&) const = default;
};

// The user's name for the item of an award.
struct SItemCorrection {
    std::int32_t m_nAwardId = 0;
    std::string m_strItem;

    bool operator==(const SItemCorrection&) const = default;
};
