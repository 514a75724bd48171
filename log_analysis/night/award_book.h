// The awards of a log, made from what the scan reads in log order: the rolls
// where they lie, the sets as they close (with the chat that called them,
// read back from the log then), and the hand-outs of items. Plain values in;
// each call returns the awards that it made or changed.
//
// A night ends at a gap of kNightGapSeconds between stamps: from then on no
// hand-out settles an award of the nights before, so the book keeps the
// hand-outs of the night being read only, and finds an award for a hand-out
// through an index of the night's awards still open by item.
#pragma once

#include "log_analysis.h"
#include "recognition/call_lines.h"
#include "recognition/line_events.h"
#include "roll_set_builder.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

inline constexpr std::int64_t kNightGapSeconds = 4 * 60 * 60;

// Stamps are seconds on the log's clock (reading/time_stamp.h); a stamp that
// cannot be read never satisfies a time limit.
class CAwardBook {
public:
    explicit CAwardBook(bool bFirstRollOnly) : m_bFirstRollOnly(bFirstRollOnly) {}

    // A roll joined an open set: where the set's rolls lie bounds the calls
    // that name its item.
    void OnRoll(const SLineAt& at);
    // A set closed (a /who line, a pause or timer, the end of the scan or
    // Cancel) at closeStamp: one award per range, as SplitByRange splits the
    // set, named by the call that calls reads back for it.
    std::vector<SAward> OnSetClosed(const SClosedRollSet& closed,
                                    std::optional<std::int64_t> closeStamp,
                                    const CCallLines& calls);
    // An item handed out: looted, given, or won on a need or greed roll.
    std::vector<SAward> OnHandOut(const SLootRecord& handOut, const SLineAt& at);
    // The user's name for an award's item (its named-by stays a call's, or
    // none); the hand-outs of its night are checked again, in log order.
    std::vector<SAward> CorrectItem(std::int32_t nId, std::string item);

private:
    struct SHandOut {
        SLootRecord m_record;
        SLineAt m_at;
        bool m_bTaken = false; // it settled or named an award
    };
    struct SEntry {
        SAward m_award;
        SLinePlace m_firstRoll;
        SLinePlace m_lastRoll;
        std::optional<std::int64_t> m_nCloseStamp;
        std::string m_strNamedItem; // by a call or the user; empty for none
        EAwardNamedBy m_namedBy = EAwardNamedBy::None;
        // The hand-out that settled it, kept once its night is over.
        std::optional<SHandOut> m_settledBy;
    };

    // A stamp read: a gap before it begins a new night.
    void NoteStamp(std::optional<std::int64_t> stamp);
    void AddAward(const SClosedRollSet& closed, const SRollBlock& block,
                  std::optional<std::int64_t> closeStamp, const CCallLines& calls);
    std::optional<SRollCall> CallFor(std::int32_t nHigh, const CCallLines& calls) const;
    // Settles or names the earliest open award of the night that the
    // hand-out fits; that award's index, or none.
    std::optional<std::size_t> Offer(SHandOut& handOut);
    bool Fits(const SEntry& entry, const SHandOut& handOut) const;
    void Settle(std::size_t index, SHandOut& handOut);
    // The award as no hand-out had come, open to one again.
    void Reopen(std::size_t index);
    // The open awards that a hand-out of item may settle.
    std::vector<std::size_t>* OpenOfItem(const std::string& item);

    const bool m_bFirstRollOnly;
    std::optional<SLinePlace> m_openFirstRoll; // of the rolls since the last close
    SLinePlace m_lastRoll;
    // The calls of the next set to close lie after this roll's line: the last
    // roll when the set before closed (none: from the log's start).
    std::optional<SLinePlace> m_callsAfter;
    std::optional<std::int64_t> m_lastStamp;
    std::vector<SEntry> m_entries;
    std::size_t m_nNightStart = 0; // the first award of the night read now
    // The night's hand-outs since its first roll, in log order, kept so that
    // a correction can check the awards again.
    std::vector<SHandOut> m_handOuts;
    // The night's open awards named by an item, by the item's folded name, in
    // award order; and the open ones that no call named, which a hand-out to
    // the winner soon after the close names.
    std::unordered_map<std::string, std::vector<std::size_t>> m_openByItem;
    std::vector<std::size_t> m_openUnnamed;
};
