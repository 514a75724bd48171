// The night as one scan reads it: the consumer of recognition's line events.
// It hands them to the roll-set reporting and, when the request asks for
// awards, to the award book, which hears of each set as it closes; the
// awards that change go to the sink. Between the two, the sets' closes are
// dated on the log's clock.
#pragma once

#include "award_book.h"
#include "log_analysis.h"
#include "recognition/line_events.h"
#include "roll_set_reporting.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

class CNight final : public CLineEvents {
public:
    CNight(CScanSink& sink, const SScanRequest& request);

    void OnDieAnnouncement(std::string_view stamp) override;
    void OnRoll(const SRollRecord& roll, std::string_view headerStamp, const SLineAt& at,
                bool bTypedIntoChat) override;
    void OnCurrentFormLeftOut(ECurrentForm form) override;
    void OnSeparator(const SLineAt& at, bool bTypedIntoChat) override;
    void OnLoot(const SLootRecord& record) override;
    void OnHandOut(const SLootRecord& handOut, EHandOutLine line, const SLineAt& at) override;
    bool AwaitsWinnersWord() const override { return m_pAwards && m_pAwards->AwaitsWinnersWord(); }
    void OnAwardChat(std::string_view line, const SChatForAwards& chat,
                     const SLinePlace& place) override;

    // The end of the scan, Cancel, or a move to another log: the open roll
    // sets close and are reported, if they hold rolls.
    void CloseRollSets();
    // A follow of the newest log reads logPath from now on: whose log it is.
    void LogSwitched(const std::filesystem::path& logPath);
    // For a night of several logs: whom each line's "You" is, unless the
    // request names the character (CAwardBook::SetCharacterOfLine).
    void SetCharacterOfLine(CAwardBook::CCharacterOfLine characterOf);
    // A follow has read all there is, at now: the sets whose pause or timer
    // ran out on the clock close, the user's corrections of awards are
    // applied, and the open sets are shown if they changed.
    void CaughtUp(std::chrono::steady_clock::time_point now);

    // The award book, for the corrections made once the scan has ended; null
    // when the request asked for no awards.
    CAwardBookPtr TakeAwardBook() { return std::move(m_pAwards); }
    // The open roll sets.
    CRollSetBuilder& RollSets() { return m_rollSets.RollSets(); }

private:
    // Sets closed at closeStamp (none: each at its last roll, as a pause or
    // timer closes it) go to the awards.
    void Closed(const std::vector<SClosedRollSet>& closed,
                std::optional<std::optional<std::int64_t>> closeStamp);
    void NoteStamp(std::optional<std::int64_t> stamp);
    // What was left out, if it grew since the sink last heard.
    void ReportLeftOut();
    void Report(const std::vector<SAward>& awards);

    CScanSink& m_sink;
    CRollSetReporting m_rollSets;
    CAwardBookPtr m_pAwards;      // null without awards
    const bool m_bCharacterOfLog; // the log's "You" is the character its name gives
    // The log's clock: the last readable stamp of a roll, /who line or
    // hand-out, which dates a close at the end of the scan.
    std::optional<std::int64_t> m_lastStamp;
    SCurrentFormsLeftOut m_leftOut;
    SCurrentFormsLeftOut m_leftOutReported;
};
