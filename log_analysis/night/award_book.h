// The awards of a night, made from what the scan reads in log order: the chat
// lines that call a roll, the rolls, the sets as they close and the hand-outs
// of items. Plain values in, awards out through a sink, each time one is made
// or changes.
#pragma once

#include "log_analysis.h"
#include "night/award.h"
#include "night/roll_call.h"
#include "night/roll_ranges.h"
#include "recognition/chat_line.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Stamps are seconds on the log's clock (time_stamp.h); a stamp that cannot be
// read never satisfies a time limit.
class CAwardBook {
public:
    CAwardBook(CAwardSink& sink, bool bFirstRollOnly);

    // Every chat line, in log order.
    void OnChat(const SChatLine& chat, std::optional<std::int64_t> stamp);
    // A roll joined the open set: it marks where in the log the set's rolls
    // lie, which bounds the calls that name its item.
    void OnRoll();
    // The open set closed (a /who line, a pause, the end of the scan or
    // Cancel): header is its stamp text, rolls in log order. Makes one award
    // per range, as SplitByRange splits the set.
    void OnSetClosed(const std::string& header, const CRollSet& rolls,
                     std::optional<std::int64_t> closeStamp);
    // An item handed out: looted, given, or won on a need or greed roll.
    void OnHandOut(const SLootRecord& handOut, std::optional<std::int64_t> stamp);
    // The user's name for an award's item (its named-by stays a call's, or
    // none); every award's hand-out is checked again, in log order, and the
    // awards that change are reported.
    void CorrectItem(std::int32_t nId, std::string item);

private:
    struct SCallLine {
        std::vector<SRollCall> m_calls;
        std::uint64_t m_nOrder = 0;
    };
    struct SHandOut {
        SLootRecord m_record;
        std::optional<std::int64_t> m_nStamp;
        std::uint64_t m_nOrder = 0;
        bool m_bTaken = false; // it settled or named an award
    };
    struct SEntry {
        SAward m_award;
        std::uint64_t m_nFirstRollOrder = 0;
        std::uint64_t m_nLastRollOrder = 0;
        std::optional<std::int64_t> m_nCloseStamp;
        std::string m_strNamedItem; // by a call or the user; empty for none
        EAwardNamedBy m_namedBy = EAwardNamedBy::None;
    };

    void AddAward(const std::string& header, const SRollBlock& block,
                  std::optional<std::int64_t> closeStamp);
    std::optional<SRollCall> CallFor(std::int32_t nHigh, std::uint64_t nFirstRollOrder,
                                     std::uint64_t nLastRollOrder) const;
    // Settles or names the earliest award that the hand-out fits; that award's
    // entry, or null.
    const SEntry* Offer(SHandOut& handOut);
    bool Fits(const SEntry& entry, const SHandOut& handOut) const;
    static void ResetHandOut(SEntry& entry);

    CAwardSink& m_sink;
    bool m_bFirstRollOnly;
    std::uint64_t m_nOrder = 0; // each line's place in the log
    std::optional<std::uint64_t> m_nOpenFirstRollOrder;
    std::uint64_t m_nOpenLastRollOrder = 0;
    // The calls since the last roll of the set before the open one.
    std::vector<SCallLine> m_callLines;
    // Every hand-out since the first roll, kept so that a correction can check
    // the awards again.
    std::vector<SHandOut> m_handOuts;
    std::vector<SEntry> m_entries;
};
