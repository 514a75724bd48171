// The awards of a log, made from what the scan reads in log order: the chat
// lines that may call a roll, the rolls where they lie, the sets as they
// close, and the hand-outs of items. Plain values in; each call returns the
// awards that it made or changed.
//
// A night ends at a gap of kNightGapSeconds between stamps: from then on no
// hand-out settles an award of the nights before, so the book keeps the
// hand-outs of the night being read only, and finds an award for a hand-out
// through an index of the night's awards still open by item. Its members
// are split by what they read: award_book.cpp (sets and awards),
// award_book_calls.cpp (chat), award_book_hand_outs.cpp (hand-outs),
// award_book_rules.cpp (which rolls count).
#pragma once

#include "kept_chat.h"
#include "log_analysis.h"
#include "recognition/award_chat.h"
#include "recognition/call_lines.h"
#include "recognition/line_events.h"
#include "recognition/roll_call.h"
#include "roll_set_builder.h"
#include "tail_vector.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

inline constexpr std::int64_t kNightGapSeconds = 4 * 60 * 60;

// Stamps are seconds on the log's clock (reading/time_stamp.h); a stamp that
// cannot be read never satisfies a time limit.
class CAwardBook {
public:
    // bSetPerRange: each roll range has an open set of its own (a timer), as
    // the roll-set builder keeps them.
    // nTimeSpanSeconds: the pause or timer that closes sets by time, 0 for
    // none; a roll that comes within one more span of its set's close on
    // time, with no call of its own, is late on that set's award.
    explicit CAwardBook(bool bFirstRollOnly, bool bSetPerRange = false,
                        std::int32_t nTimeSpanSeconds = 0)
        : m_bFirstRollOnly(bFirstRollOnly), m_bSetPerRange(bSetPerRange),
          m_nTimeSpanSeconds(nTimeSpanSeconds) {}

    // Whom the log's "You" is from here on (the log's own character); empty
    // keeps "You".
    void SetCharacter(std::string character) { m_strCharacter = std::move(character); }
    // For a night of several logs: whom each line's "You" is, by the line's
    // place (empty: SetCharacter's); none again once the night is read.
    using CCharacterOfLine = std::function<std::string_view(const SLinePlace&)>;
    void SetCharacterOfLine(CCharacterOfLine characterOf) {
        m_characterOfLine = std::move(characterOf);
    }
    // The raid's players and their other characters: a hand-out to one of a
    // winner's characters is his.
    void SetRaidCharacters(CRaidCharacters characters) { m_characters = std::move(characters); }
    // From here on, the awards of the nights before the last two are let go:
    // no item of theirs is named after the scan (CorrectItem), and the book's
    // memory is that of a night.
    void KeepLastNightsOnly() { m_bKeepEveryNight = false; }

    // Whether a line may say who won the set that closed last: until the
    // next set's first roll.
    bool AwaitsWinnersWord() const { return !m_declarable.empty(); }
    // A chat line whose message may call the next set, or name the winner
    // of the set that closed last (a raid, guild, say or out of character
    // line before the next set's first roll that names one of its rollers or
    // the taker of its item).
    std::vector<SAward> OnAwardChat(std::string_view line, const SChatForAwards& chat,
                                    const SLinePlace& place);
    // A roll joined an open set: where the set's rolls lie bounds the calls
    // that name its item.
    void OnRoll(const SRollRecord& roll, const SLineAt& at);
    // A set closed (a /who line, a pause or timer, the end of the scan or
    // Cancel) at closeStamp: one award per range, as SplitByRange splits the
    // set, named by the chat that called it.
    std::vector<SAward> OnSetClosed(const SClosedRollSet& closed,
                                    std::optional<std::int64_t> closeStamp,
                                    bool bClosedByTime = false);
    // A set that dashes typed into chat closed for the panes: for the awards
    // its rolls go on in the next set of its range (of any, without a set per
    // range) that closes.
    void HoldOpen(SClosedRollSet closed);
    // The end of the scan: the sets held open, to close.
    std::vector<SClosedRollSet> TakeHeldOpen() { return std::exchange(m_heldOpen, {}); }
    // An item handed out: looted, given, or won on a need or greed roll. A
    // line that chat can write settles an award only until one that chat
    // cannot write does, or one to the winner does, and leaves it
    // unconfirmed; a win's echo confirms the win.
    std::vector<SAward> OnHandOut(const SLootRecord& handOut, EHandOutLine line, const SLineAt& at);
    // The user's name for an award's item (its named-by stays a call's, or
    // none); the hand-outs of its night are checked again, in log order.
    std::vector<SAward> CorrectItem(std::int32_t nId, std::string item);

private:
    struct SHandOut {
        SLootRecord m_record;
        EHandOutLine m_line = EHandOutLine::GameOnly;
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
        bool m_bCorrected = false; // the user named the item: no hand-out renames it
        // The hand-out that settled it, kept once its night is over; while it
        // is read, also where it lies among the night's hand-outs.
        std::optional<SHandOut> m_settledBy;
        std::optional<std::size_t> m_nSettledBy;
        int m_nTrust = 0; // of the hand-out that settled it (Trust); 0 while open
    };

    // A stamp read: a gap before it begins a new night.
    void NoteStamp(std::optional<std::int64_t> stamp);
    // Where an open set's rolls lie, and after which line its calls do.
    struct SOpenSet {
        std::int32_t m_nLow = 0; // with a set per range, its range
        std::int32_t m_nHigh = 0;
        SLinePlace m_firstRoll;
        SLinePlace m_lastRoll;
        std::optional<SLinePlace> m_callsAfter; // none: from the log's start
        std::optional<std::int64_t> m_nFirstRollStamp;
    };
    // The open set that roll joins (or the closed set's rolls joined), made
    // if there is none.
    SOpenSet& OpenSetOf(const SRollRecord& roll, const SLinePlace& firstRoll);
    // The call that names a range's item: of the players who called it
    // after the set before, the log's own character; else one whose item
    // was handed out since the set's first roll; else the first to call it.
    // Of that player's calls, the last before the first roll, else the
    // first while it was rolled; the others' calls of other items go to
    // others.
    std::optional<SRollCall> CallFor(std::int32_t nHigh, const SOpenSet& set,
                                     std::vector<SOtherCall>& others) const;
    // The award of the set closed last that a line declaring a winner names,
    // and whom it names; none.
    std::optional<std::pair<std::size_t, std::string>> Declared(std::string_view line) const;
    // Whether looter took the item for a winner of the award: a winner, or
    // another character of a winner's.
    bool TakenByWinner(const SAward& award, std::string_view looter) const;
    // The status once the award's item was taken, or is no more.
    void SetTakenStatus(SAward& award) const;
    // The winner's awards of its night up to it, his characters' too; 0 on
    // a tie.
    std::int32_t WinsTonight(std::size_t index) const;
    // Whether speaker is the log's own character.
    bool IsOwner(std::string_view speaker) const;
    // The awards of a block named by call, one per copy; or, where it rolls
    // off a tie, the tied award changed (its index to changed).
    void AddAward(const SClosedRollSet& closed, const SRollBlock& block,
                  const std::optional<SRollCall>& call, std::vector<SOtherCall> others,
                  std::optional<std::int64_t> closeStamp, const SOpenSet& set,
                  std::vector<std::size_t>& changed);
    // The award of the set over block's range that closed on time just
    // before set opened, which block's rolls came late for; none.
    std::optional<std::size_t> LateFor(const SRollBlock& block, const SOpenSet& set) const;
    // Which rolls are a player's later rolls of their range, on the same
    // character or another of his that the raid's list names.
    std::vector<bool> Repeats(const CRollSet& rolls) const;
    // With the first roll counting alone: the repeats among rolls go to
    // their range's award from firstAward on.
    void AddRepeats(const CRollSet& rolls, const std::vector<bool>& repeats,
                    std::size_t firstAward);
    // The tied award of the night that the block rolls off: the range's last
    // award, a tie, and the block rolled by tied players alone, or called as
    // a re-roll or for the tied award's item.
    std::optional<std::size_t> TieRolledOff(const SRollBlock& block,
                                            const std::optional<SRollCall>& call) const;
    void RollOff(std::size_t index, const SRollBlock& block, const std::optional<SRollCall>& call);
    // Settles or names the earliest award of the night that the hand-out
    // nHandOut fits (an open one, or one that a line chat can write settled
    // and this one can be trusted more for); the awards it changed, by
    // index, go to changed.
    void Offer(std::size_t nHandOut, std::vector<std::size_t>& changed);
    // An award that a call named but whose winner took another item soon
    // after its close: the hand-out names it (its item cleared for Settle).
    std::optional<std::size_t> CalledOtherwise(const SHandOut& handOut);
    // A win's echo: the award that the win settled is confirmed.
    void Confirm(const SHandOut& echo, std::vector<std::size_t>& changed);
    bool Fits(const SEntry& entry, const SHandOut& handOut) const;
    void Settle(std::size_t index, std::size_t nHandOut, std::vector<std::size_t>& changed);
    std::vector<SAward> AwardsAt(const std::vector<std::size_t>& indexes) const;
    // The award as no hand-out had come, open to one again.
    void Reopen(std::size_t index);
    // The open awards that a hand-out of item may settle.
    std::vector<std::size_t>* OpenOfItem(const std::string& item);

    const bool m_bFirstRollOnly;
    const bool m_bSetPerRange;
    const std::int32_t m_nTimeSpanSeconds;
    // By range, the last award whose set closed on time, and when.
    struct STimeClose {
        std::int32_t m_nLow = 0;
        std::int32_t m_nHigh = 0;
        std::size_t m_nAward = 0;
        std::int64_t m_nStamp = 0;
    };
    std::vector<STimeClose> m_timeCloses;
    std::string m_strCharacter;
    CCharacterOfLine m_characterOfLine;
    CRaidCharacters m_characters;
    std::vector<SOpenSet> m_openSets;       // in the order they opened
    std::vector<SClosedRollSet> m_heldOpen; // closed for the panes alone
    // The awards of the set that closed last, until the next set's first
    // roll: a line after the close may say who won them.
    std::vector<std::size_t> m_declarable;
    SLinePlace m_declarableAfter;
    SLinePlace m_lastPlace; // of the last line the book heard of
    SLinePlace m_lastRoll;  // of all rolls
    // The last roll of the set that closed last: a set opened from now on is
    // called after it.
    std::optional<SLinePlace> m_callsAfter;
    // The chat with numbers that an open set, or one to open, may be called
    // by.
    CKeptChat m_chatLines;
    std::optional<std::int64_t> m_lastStamp;
    CTailVector<SEntry> m_entries;
    bool m_bKeepEveryNight = true;
    std::size_t m_nNightStart = 0; // the first award of the night read now
    std::int32_t m_nNight = 1;     // the night read now, from 1
    // The night's hand-outs since its first roll, in log order, kept so that
    // a correction can check the awards again.
    std::vector<SHandOut> m_handOuts;
    // The night's open awards named by an item, by the item's folded name, in
    // award order; and the open ones that no call named, which a hand-out to
    // the winner soon after the close names.
    std::unordered_map<std::string, std::vector<std::size_t>> m_openByItem;
    std::vector<std::size_t> m_openUnnamed;
};
