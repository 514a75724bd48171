#include "night.h"

#include <iterator>

#include "close_rule.h"
#include "reading/log_character.h"
#include "reports.h"

namespace {

// The pause or timer that closes sets by time; 0 at /who only.
std::int32_t TimeSpanSeconds(const CCloseRollSets& closing) {
    if (const auto* pause = std::get_if<SCloseOnPause>(&closing)) {
        return pause->m_nSeconds;
    }
    if (const auto* timer = std::get_if<SCloseOnTimer>(&closing)) {
        return timer->m_nSeconds;
    }
    return 0;
}

} // namespace

CNight::CNight(CScanSink& sink, const SScanRequest& request)
    : m_sink(sink), m_rollSets(sink, request.m_reports),
      m_pAwards(request.m_bAwards
                    ? new CAwardBook(request.m_reports.m_bFirstRollOnly,
                                     CCloseRule(request.m_reports.m_closeRollSets).SetPerRange(),
                                     TimeSpanSeconds(request.m_reports.m_closeRollSets))
                    : nullptr),
      m_bCharacterOfLog(request.m_strCharacter.empty()) {
    if (m_pAwards) {
        if (!request.m_bKeepEveryNight) {
            m_pAwards->KeepLastNightsOnly();
        }
        m_pAwards->SetRaidCharacters(request.m_characters);
        m_pAwards->SetCharacter(m_bCharacterOfLog ? CharacterOfLog(request.m_logPath)
                                                  : request.m_strCharacter);
    }
}

void CNight::LogSwitched(const std::filesystem::path& logPath) {
    if (m_pAwards && m_bCharacterOfLog) {
        m_pAwards->SetCharacter(CharacterOfLog(logPath));
    }
}

void CNight::SetCharacterOfLine(CAwardBook::CCharacterOfLine characterOf) {
    if (m_pAwards && m_bCharacterOfLog) {
        m_pAwards->SetCharacterOfLine(std::move(characterOf));
    }
}

void CNight::OnAwardChat(std::string_view line, const SChatForAwards& chat,
                         const SLinePlace& place) {
    if (m_pAwards) {
        Report(m_pAwards->OnAwardChat(line, chat, place));
    }
}

void CNight::OnDieAnnouncement(std::string_view stamp) {
    m_rollSets.Announce(stamp);
}

void CNight::OnRoll(const SRollRecord& roll, std::string_view headerStamp, const SLineAt& at,
                    bool bTypedIntoChat) {
    // The sets that the roll closes by its stamp close before it: it belongs
    // to the next.
    Closed(m_rollSets.AddRoll(roll, headerStamp, at.m_nStamp, bTypedIntoChat), std::nullopt);
    NoteStamp(at.m_nStamp);
    if (m_pAwards) {
        m_pAwards->OnRoll(roll, at);
    }
}

void CNight::OnCurrentFormLeftOut(ECurrentForm form) {
    ++(form == ECurrentForm::OneLineRoll ? m_leftOut.m_nOneLineRolls : m_leftOut.m_nHandOuts);
}

void CNight::ReportLeftOut() {
    if (m_leftOut != m_leftOutReported) {
        m_leftOutReported = m_leftOut;
        m_sink.OnCurrentFormsLeftOut(m_leftOut);
    }
}

void CNight::OnSeparator(const SLineAt& at, bool bTypedIntoChat) {
    NoteStamp(at.m_nStamp);
    std::vector<SClosedRollSet> closed = m_rollSets.FlushRollSet();
    if (bTypedIntoChat && m_pAwards) {
        // Dashes typed into chat close the pane's set, never the award's:
        // its rolls go on in the next set the awards see close.
        for (SClosedRollSet& set : closed) {
            m_pAwards->HoldOpen(std::move(set));
        }
        return;
    }
    Closed(closed, m_lastStamp);
}

void CNight::OnLoot(const SLootRecord& record) {
    ReportLoot(m_sink, record);
}

void CNight::OnHandOut(const SLootRecord& handOut, EHandOutLine line, const SLineAt& at) {
    NoteStamp(at.m_nStamp);
    if (m_pAwards) {
        Report(m_pAwards->OnHandOut(handOut, line, at));
    }
}

void CNight::CloseRollSets() {
    std::vector<SClosedRollSet> closed = m_rollSets.FlushRollSet();
    if (m_pAwards) {
        // Sets a typed separator left open for the awards close now too.
        std::vector<SClosedRollSet> held = m_pAwards->TakeHeldOpen();
        std::move(closed.begin(), closed.end(), std::back_inserter(held));
        closed = std::move(held);
    }
    Closed(closed, m_lastStamp);
    ReportLeftOut();
}

void CNight::CaughtUp(std::chrono::steady_clock::time_point now) {
    Closed(m_rollSets.CloseOnClock(now), std::nullopt);
    if (m_pAwards) {
        for (SItemCorrection& correction : m_sink.TakeItemCorrections()) {
            Report(m_pAwards->CorrectItem(correction.m_nAwardId, std::move(correction.m_strItem)));
        }
    }
    m_rollSets.ShowOpenSets(now);
    ReportLeftOut();
}

void CNight::Closed(const std::vector<SClosedRollSet>& closed,
                    std::optional<std::optional<std::int64_t>> closeStamp) {
    if (!m_pAwards) {
        return;
    }
    for (const SClosedRollSet& set : closed) {
        // A set closed by time is dated by its own last roll, so that a
        // follow, whose clock closes it before the next line comes, dates it
        // as a read of the same log does.
        Report(m_pAwards->OnSetClosed(set, closeStamp ? *closeStamp : set.m_lastRollStamp,
                                      !closeStamp.has_value()));
    }
}

void CNight::NoteStamp(std::optional<std::int64_t> stamp) {
    if (stamp) {
        m_lastStamp = stamp;
    }
}

void CNight::Report(const std::vector<SAward>& awards) {
    for (const SAward& award : awards) {
        m_sink.OnAward(award);
    }
}
