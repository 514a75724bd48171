/*
 * Joins the roll-set builder to the sink and the closing clock. Closed sets are reported the same
 * way whether a roll, a flush or the clock closed them, and then go back to the caller. While a
 * follow waits, CloseOnClock comes before ShowOpenSets, because it shows the clock the sets whose
 * seconds left are then asked for.
 */
#include "roll_set_reporting.h"

#include "reports.h"

CRollSetReporting::CRollSetReporting(CScanSink& sink, const SReportOptions& options)
    : m_sink(sink), m_options(options), m_rollSets(options), m_closeClock(options.m_closeRollSets) {
}

std::vector<SClosedRollSet> CRollSetReporting::Reported(std::vector<SClosedRollSet> closed) {
    for (const SClosedRollSet& set : closed) {
        ReportRollSet(m_sink, m_options, set.m_strHeader, set.m_rolls);
    }
    return closed;
}

std::vector<SClosedRollSet> CRollSetReporting::AddRoll(const SRollRecord& roll,
                                                       std::string_view headerStamp,
                                                       std::optional<std::int64_t> rollStamp) {
    return Reported(m_rollSets.AddRoll(roll, rollStamp, headerStamp));
}

std::vector<SClosedRollSet> CRollSetReporting::FlushRollSet() {
    return Reported(m_rollSets.Close());
}

std::vector<SClosedRollSet>
CRollSetReporting::CloseOnClock(std::chrono::steady_clock::time_point now) {
    // The game may write nothing more for a long while: a set the players
    // have stopped rolling into, or whose time is over, closes by itself.
    std::vector<SClosedRollSet> closed;
    // Look comes first, so that the clock knows the current sets before it is asked which are
    // over.
    m_closeClock.Look(m_rollSets, now);
    for (const std::uint64_t nId : m_closeClock.SetsOver(now)) {
        closed.push_back(*m_rollSets.CloseOnClock(nId));
    }
    return Reported(std::move(closed));
}

void CRollSetReporting::ShowOpenSets(std::chrono::steady_clock::time_point now) {
    std::vector<std::int32_t> countdown;
    for (const SOpenRollSet& set : m_rollSets.OpenSets()) {
        if (const auto secondsLeft = m_closeClock.SecondsLeft(set.m_nId, now)) {
            countdown.push_back(*secondsLeft);
        }
    }
    // Taken on every call, even when nothing is shown, so that an old change does not cause a
    // report later.
    const bool bChanged = m_rollSets.TakeChange() != EOpenSetChange::None;
    // A countdown going from 5 to 4 is reported again without a new roll; one still at 4 is not.
    if (m_rollSets.HasRolls() && (bChanged || countdown != m_shownCountdown)) {
        std::vector<SRollSetReport> reports;
        for (const SOpenRollSet& set : m_rollSets.OpenSets()) {
            if (!set.m_rolls.empty()) {
                reports.push_back(MakeRollSetReport(m_options, set.m_strHeader, set.m_rolls, true));
                reports.back().m_nClosesIn = m_closeClock.SecondsLeft(set.m_nId, now);
            }
        }
        m_sink.OnOpenRollSets(reports);
    }
    m_shownCountdown = std::move(countdown);
}
