// Classifies each log line by the first marker text it contains and cuts its
// fields out between further markers. A marker a line lacks has position -1;
// the field arithmetic runs on with it and Cut's clamping decides the field.
// Current servers' lines are classified by the text right after the time stamp.
#include "current_loot.h"
#include "log_analysis.h"
#include "log_markers.h"
#include "night/award_feed.h"
#include "night/close_rule.h"
#include "text_ops.h"
#include "time_stamp.h"

#include <optional>
#include <string>
#include <utility>

namespace lm = log_markers;

namespace {

constexpr std::ptrdiff_t Len(std::string_view marker) {
    return static_cast<std::ptrdiff_t>(marker.size());
}

// The seconds of the stamp a roll's line starts with, read only while a pause
// or a timer can close sets.
std::optional<std::int64_t> RollStamp(const SReportOptions& options, std::string_view line) {
    return CCloseRule(options.m_closeRollSets).ClosesByTime() ? LineStampSeconds(line)
                                                              : std::nullopt;
}

// The roll that a result line's words give, rolled by roller. With
// bResultToEnd, a result without its final "." runs to the text's end, as a
// current server's one-line roll may.
SRollRecord CutRoll(std::string_view line, const std::string& roller, bool bResultToEnd) {
    const std::ptrdiff_t lowStart = Pos(line, lm::kLowStart) + Len(lm::kLowStart);
    const std::ptrdiff_t highMarker = Pos(line, lm::kHighStart);
    const std::ptrdiff_t highStart = highMarker + Len(lm::kHighStart);
    const std::ptrdiff_t resultStart = Pos(line, lm::kResultStart) + Len(lm::kResultStart);

    SRollRecord record;
    record.m_strName = roller;
    std::ptrdiff_t resultEnd = Pos(line, lm::kFieldEnd);
    if (resultEnd == -1 && bResultToEnd) {
        resultEnd = static_cast<std::ptrdiff_t>(line.size());
    }
    record.m_nResult = Number(Cut(line, resultStart, resultEnd - resultStart));
    record.m_nLow = Number(Cut(line, lowStart, highMarker - lowStart));
    record.m_nHigh = Number(Cut(line, highStart, Pos(line, lm::kHighEnd) - highStart));
    return record;
}

// A roll joins the open set, which a pause may close first; headerStamp
// heads the set if it has no heading yet.
void AddRoll(CScanSink& sink, const SReportOptions& options, std::string_view resultText,
             std::optional<std::int64_t> rollStamp, std::string_view headerStamp,
             SParseState& state) {
    ReportClosedSets(sink, options, state,
                     state.m_rollSets.AddRoll(
                         CutRoll(resultText, state.m_strCurrentRoller, options.m_bCurrentForms),
                         rollStamp, headerStamp));
    // After the sets that the roll closed: it belongs to the next.
    if (state.m_pAwards != nullptr) {
        state.m_pAwards->OnRoll(rollStamp);
    }
}

// The result words that a one-line roll carries after the name's "." at
// nameEnd, or an empty view.
std::string_view OneLineResult(std::string_view text, std::ptrdiff_t nameEnd) {
    if (nameEnd == -1) {
        return {};
    }
    // The result fields are cut from the result's own words: the text holds
    // the name's "." and " by " ahead of them.
    const std::string_view afterName = text.substr(static_cast<std::size_t>(nameEnd) + 1);
    const std::ptrdiff_t result = Pos(afterName, lm::kOneLineRollResult);
    return result == -1 ? std::string_view{} : afterName.substr(static_cast<std::size_t>(result));
}

// Sets the current roller from a die announcement's text, the whole line or
// the text after the stamp; returns where the name's "." is, or -1.
std::ptrdiff_t TakeRoller(std::string_view text, SParseState& state) {
    const std::ptrdiff_t nameStart = Pos(text, lm::kRollerStart) + Len(lm::kRollerStart);
    const std::ptrdiff_t nameEnd = Pos(text, lm::kFieldEnd);
    state.m_strCurrentRoller = Cut(text, nameStart, nameEnd - nameStart);
    return nameEnd;
}

// The time stamp heads the roll set, and one that a pause opens.
void OnDieAnnouncement(CScanSink& sink, const SReportOptions& options, std::string_view stamp,
                       std::string_view line, SParseState& state) {
    const std::ptrdiff_t nameEnd = TakeRoller(line, state);
    state.m_rollSets.Announce(stamp);
    const std::string_view result =
        options.m_bClassicOneLineRolls ? OneLineResult(line, nameEnd) : std::string_view{};
    if (!result.empty()) {
        AddRoll(sink, options, result, RollStamp(options, line), stamp, state);
    }
}

void OnTwoLineResult(CScanSink& sink, const SReportOptions& options, std::string_view line,
                     SParseState& state) {
    AddRoll(sink, options, line, RollStamp(options, line), {}, state);
}

// A counted roll; its stamp heads the set if it is the first.
void OnCurrentRoll(CScanSink& sink, const SReportOptions& options, std::string_view stamp,
                   std::string_view resultText, SParseState& state) {
    AddRoll(sink, options, resultText, RollStamp(options, stamp), stamp, state);
}

// A one-line roll counts at once; otherwise the next line may give the result.
void OnCurrentDieAnnouncement(CScanSink& sink, const SReportOptions& options,
                              std::string_view stamp, std::string_view text, SParseState& state) {
    const std::string_view result = OneLineResult(text, TakeRoller(text, state));
    if (!result.empty()) {
        OnCurrentRoll(sink, options, stamp, result, state);
    } else {
        state.m_strAnnouncedStamp = stamp;
    }
}

void OnLoot(CScanSink& sink, std::string_view line) {
    const std::ptrdiff_t looterStart = Pos(line, lm::kLooterStart) + Len(lm::kLooterStart);
    std::ptrdiff_t verb = Pos(line, lm::kOthersLoot);
    std::ptrdiff_t itemStart = verb + Len(lm::kOthersLoot);
    if (verb == -1) {
        verb = Pos(line, lm::kOwnLoot);
        itemStart = verb + Len(lm::kOwnLoot);
    }
    SLootRecord record;
    record.m_strLooter = Cut(line, looterStart, verb - looterStart);
    record.m_strItem = Cut(line, itemStart, Pos(line, lm::kItemEnd) - itemStart);
    ReportLoot(sink, std::move(record));
}

// Current servers' lines: "[...] " and then a marker at the text's start. A
// result line counts only right after its own announcement, stamped alike: one
// without it (a read that starts between the two, a trimmed log) has no name.
void ParseCurrentFormLine(CScanSink& sink, const SReportOptions& options, std::string_view line,
                          SParseState& state) {
    const std::string announced = std::exchange(state.m_strAnnouncedStamp, {});
    const std::ptrdiff_t stampEnd = Pos(line, lm::kTimeStampEnd);
    if (!line.starts_with(lm::kTimeStampStart) || stampEnd == -1) {
        return;
    }
    const std::string_view stamp = line.substr(0, static_cast<std::size_t>(stampEnd) + 1);
    std::string_view text = line.substr(stamp.size());
    if (!text.starts_with(lm::kTextStart)) {
        return;
    }
    text.remove_prefix(lm::kTextStart.size());
    if (text.starts_with(lm::kSeparator)) {
        FlushRollSet(sink, options, state);
    } else if (text.starts_with(lm::kDieAnnouncement)) {
        OnCurrentDieAnnouncement(sink, options, stamp, text, state);
    } else if (text.starts_with(lm::kRollResult)) {
        if (announced == stamp) {
            OnCurrentRoll(sink, options, stamp, text, state);
        }
    } else if (std::optional<SLootRecord> loot = CutCurrentLoot(text)) {
        // A win's own loot line tells of the same hand-out: the win stands.
        if (!state.m_winEcho.IsEcho(*loot, LineStampSeconds(stamp))) {
            ReportLoot(sink, std::move(*loot));
        }
    }
}

} // namespace

void ParseLogLine(CScanSink& sink, const SReportOptions& options, std::string_view line,
                  SParseState& state) {
    if (state.m_pAwards != nullptr) {
        state.m_pAwards->ReadLine(line);
    }
    if (options.m_bCurrentForms) {
        ParseCurrentFormLine(sink, options, line, state);
    } else if (Pos(line, lm::kSeparator) != -1) {
        FlushRollSet(sink, options, state);
    } else if (Pos(line, lm::kDieAnnouncement) != -1) {
        OnDieAnnouncement(sink, options, Cut(line, 0, Pos(line, lm::kTimeStampEnd) + 1), line,
                          state);
    } else if (Pos(line, lm::kRollResult) != -1) {
        OnTwoLineResult(sink, options, line, state);
    } else if (Pos(line, lm::kLoot) != -1) {
        OnLoot(sink, line);
    }
}

void FlushRollSet(CScanSink& sink, const SReportOptions& options, SParseState& state) {
    ReportClosedSets(sink, options, state, state.m_rollSets.Close());
}

void ReportClosedSets(CScanSink& sink, const SReportOptions& options, SParseState& state,
                      std::vector<SClosedRollSet> closed) {
    for (const SClosedRollSet& set : closed) {
        ReportRollSet(sink, options, set.m_strHeader, set.m_rolls);
        if (state.m_pAwards != nullptr) {
            state.m_pAwards->OnSetClosed(set);
        }
    }
}
