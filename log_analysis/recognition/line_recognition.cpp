// Classifies each log line by the first marker text it contains and cuts its
// fields out between further markers. A marker a line lacks has position -1;
// the field arithmetic runs on with it and Cut's clamping decides the field.
// Current servers' lines are classified by the text right after the time stamp.
#include "line_recognition.h"

#include "award_chat.h"
#include "current_loot.h"
#include "log_markers.h"
#include "reading/time_stamp.h"
#include "stamp_text.h"
#include "text_ops.h"

#include <optional>
#include <string>
#include <utility>

namespace lm = log_markers;

namespace {

constexpr std::ptrdiff_t Len(std::string_view marker) {
    return static_cast<std::ptrdiff_t>(marker.size());
}

// Where the line lies, with the seconds of the stamp that stampText starts
// with while a consumer needs them.
SLineAt LineAt(const SLinePlace& place, std::string_view stampText, const SParseState& state) {
    return {place, state.m_bStamps ? LineStampSeconds(stampText) : std::nullopt};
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

// A roll of the current roller; headerStamp heads its set if it opens one.
void OnRoll(CLineEvents& events, const SReportOptions& options, std::string_view resultText,
            std::string_view headerStamp, const SLineAt& at, const SParseState& state,
            bool bTypedIntoChat = false) {
    events.OnRoll(CutRoll(resultText, state.m_strCurrentRoller, options.m_bCurrentForms),
                  headerStamp, at, bTypedIntoChat);
}

// Whether a classic line's marker text lies anywhere but right after its
// stamp, where the game writes it: chat put it there.
bool TypedIntoChat(std::string_view line, std::string_view marker) {
    const std::optional<std::string_view> text = TextAfterStamp(line);
    return !text || !text->starts_with(marker);
}

// The time stamp heads the roll set, and one that a pause opens.
void OnDieAnnouncement(CLineEvents& events, const SReportOptions& options, std::string_view stamp,
                       std::string_view line, const SLinePlace& place, SParseState& state) {
    const std::ptrdiff_t nameEnd = TakeRoller(line, state);
    state.m_bRollerTypedIntoChat = TypedIntoChat(line, lm::kDieAnnouncement);
    events.OnDieAnnouncement(stamp);
    const std::string_view result = OneLineResult(line, nameEnd);
    if (result.empty()) {
        return;
    }
    if (options.m_bClassicOneLineRolls) {
        OnRoll(events, options, result, stamp, LineAt(place, line, state), state,
               state.m_bRollerTypedIntoChat);
    } else if (!state.m_bRollerTypedIntoChat) {
        events.OnCurrentFormLeftOut(ECurrentForm::OneLineRoll);
    }
}

// A one-line roll counts at once; otherwise the next line may give the result.
void OnCurrentDieAnnouncement(CLineEvents& events, const SReportOptions& options,
                              std::string_view stamp, std::string_view text,
                              const SLinePlace& place, SParseState& state) {
    const std::string_view result = OneLineResult(text, TakeRoller(text, state));
    state.m_bRollerTypedIntoChat = false;
    if (!result.empty()) {
        OnRoll(events, options, result, stamp, LineAt(place, stamp, state), state);
    } else {
        state.m_strAnnouncedStamp = stamp;
    }
}

SLootRecord CutClassicLoot(std::string_view line) {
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
    return record;
}

// A hand-out as the game writes it, right after the stamp: the awards'
// reading of the line, whatever the panes read.
struct SHandOutLine {
    SLootRecord m_record;
    EHandOutLine m_line = EHandOutLine::GameOnly;
    std::optional<std::int64_t> m_nStamp; // the line's, read once for the echo and the awards
};
std::optional<SHandOutLine> StrictHandOut(std::string_view line, std::string_view text,
                                          SParseState& state) {
    std::optional<SLootRecord> handOut = CutCurrentLoot(text);
    if (!handOut) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> stamp = LineStampSeconds(line);
    EHandOutLine written = EHandOutLine::EmoteForm;
    if (state.m_winEcho.IsEcho(*handOut, stamp)) {
        written = EHandOutLine::WinsEcho;
    } else if (text.starts_with(lm::kLootStart) || text.starts_with(lm::kOwnLootedStart) ||
               handOut->m_how == ELootHow::Given) {
        written = EHandOutLine::GameOnly;
    }
    return SHandOutLine{std::move(*handOut), written, stamp};
}

// For the awards: a line that no other reading took may be chat that calls a
// roll.
void TellOfAwardChat(CLineEvents& events, std::string_view line, const SLinePlace& place,
                     const SParseState& state) {
    if (!state.m_bHandOuts) {
        return;
    }
    if (const SChatForAwards chat = ChatLineForAwards(line, events.AwaitsWinnersWord());
        chat.Matters()) {
        events.OnAwardChat(line, chat, place);
    }
}

// Current servers' lines: "[...] " and then a marker at the text's start. A
// result line counts only right after its own announcement, stamped alike: one
// without it (a read that starts between the two, a trimmed log) has no name.
void ParseCurrentFormLine(CLineEvents& events, const SReportOptions& options, std::string_view line,
                          const SLinePlace& place, SParseState& state) {
    const std::string announced = std::exchange(state.m_strAnnouncedStamp, {});
    const std::optional<std::string_view> text = TextAfterStamp(line);
    if (!text) {
        TellOfAwardChat(events, line, place, state);
        return;
    }
    const std::string_view stamp =
        line.substr(0, line.size() - text->size() - lm::kTextStart.size());
    if (text->starts_with(lm::kSeparator)) {
        events.OnSeparator(LineAt(place, stamp, state), false);
    } else if (text->starts_with(lm::kDieAnnouncement)) {
        OnCurrentDieAnnouncement(events, options, stamp, *text, place, state);
    } else if (text->starts_with(lm::kRollResult)) {
        if (announced == stamp) {
            OnRoll(events, options, *text, stamp, LineAt(place, stamp, state), state);
        }
    } else if (const std::optional<SHandOutLine> handOut = StrictHandOut(line, *text, state)) {
        // One reading serves the pane and the awards; the pane lists a win
        // alone, without its echo.
        if (handOut->m_line != EHandOutLine::WinsEcho) {
            events.OnLoot(handOut->m_record);
        }
        if (state.m_bHandOuts) {
            // The stamp's seconds are read from its first bytes alone.
            events.OnHandOut(handOut->m_record, handOut->m_line, {place, handOut->m_nStamp});
        }
    } else {
        TellOfAwardChat(events, line, place, state);
    }
}

void ParseClassicLine(CLineEvents& events, const SReportOptions& options, std::string_view line,
                      const SLinePlace& place, SParseState& state) {
    if (Pos(line, lm::kSeparator) != -1) {
        events.OnSeparator(LineAt(place, line, state), TypedIntoChat(line, lm::kSeparator));
    } else if (Pos(line, lm::kDieAnnouncement) != -1) {
        OnDieAnnouncement(events, options, Cut(line, 0, Pos(line, lm::kTimeStampEnd) + 1), line,
                          place, state);
    } else if (Pos(line, lm::kRollResult) != -1) {
        OnRoll(events, options, line, {}, LineAt(place, line, state), state,
               state.m_bRollerTypedIntoChat || TypedIntoChat(line, lm::kRollResult));
    } else if (Pos(line, lm::kLoot) != -1) {
        events.OnLoot(CutClassicLoot(line));
    }
}

} // namespace

void ParseLogLine(CLineEvents& events, const SReportOptions& options, std::string_view line,
                  const SLinePlace& place, SParseState& state) {
    if (options.m_bCurrentForms) {
        ParseCurrentFormLine(events, options, line, place, state);
        return;
    }
    // The awards read hand-outs as the game writes them, before the panes'
    // reading of the same line, as the lines come.
    if (state.m_bHandOuts) {
        const std::optional<std::string_view> text = TextAfterStamp(line);
        if (const std::optional<SHandOutLine> handOut =
                text ? StrictHandOut(line, *text, state) : std::nullopt) {
            events.OnHandOut(handOut->m_record, handOut->m_line, {place, handOut->m_nStamp});
            if (handOut->m_line != EHandOutLine::WinsEcho && Pos(line, lm::kLoot) == -1) {
                events.OnCurrentFormLeftOut(ECurrentForm::HandOut);
            }
        } else {
            TellOfAwardChat(events, line, place, state);
        }
    }
    ParseClassicLine(events, options, line, place, state);
}
