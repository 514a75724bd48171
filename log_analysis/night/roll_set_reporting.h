// The roll sets' side of the night: the roll-set builder, the clocks that
// close sets while a follow waits, and the reports of closed and open sets
// and of loot to the sink. Each close also hands the closed sets back, for
// the awards.
#pragma once

#include "close_clock.h"
#include "log_analysis.h"
#include "roll_set_builder.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class CRollSetReporting {
public:
    CRollSetReporting(CScanSink& sink, const SReportOptions& options);

    void Announce(std::string_view stamp) { m_rollSets.Announce(stamp); }
    // A roll joins its set, which a pause or timer may close first by the
    // roll's stamp; returns the sets that closed, reported.
    std::vector<SClosedRollSet> AddRoll(const SRollRecord& roll, std::string_view headerStamp,
                                        std::optional<std::int64_t> rollStamp);
    // A /who line, the end of the scan, Cancel or a move to another log: the
    // open sets that hold rolls close and are reported.
    std::vector<SClosedRollSet> FlushRollSet();
    // A follow has read all there is, at now: closes the open sets whose
    // pause or timer has run out on the clock and returns them, reported.
    std::vector<SClosedRollSet> CloseOnClock(std::chrono::steady_clock::time_point now);
    // Then: reports the open sets to OnOpenRollSets if they changed since the
    // last look or their countdown moved on, so that a bulk read costs
    // nothing.
    void ShowOpenSets(std::chrono::steady_clock::time_point now);

    CRollSetBuilder& RollSets() { return m_rollSets; }

private:
    std::vector<SClosedRollSet> Reported(std::vector<SClosedRollSet> closed);

    CScanSink& m_sink;
    const SReportOptions m_options;
    CRollSetBuilder m_rollSets;
    CCloseClock m_closeClock;
    std::vector<std::int32_t> m_shownCountdown; // the seconds left that the sink has seen
};
