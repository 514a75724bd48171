#include "roll_pause.h"

bool PauseClosesRollSet(std::int32_t nPauseSeconds, const SParseState& state,
                        std::optional<std::int64_t> rollStamp) {
    return nPauseSeconds > 0 && !state.m_rollSet.empty() && rollStamp && state.m_nLastRollStamp &&
           *rollStamp - *state.m_nLastRollStamp > nPauseSeconds;
}

void ClosePausedRollSet(CScanSink& sink, const SReportOptions& options, SParseState& state) {
    FlushRollSet(sink, options, state);
    state.m_strRollSetHeader = state.m_strRollerStamp;
}

bool CRollPauseClock::PauseOver(const SParseState& state, CTime now) {
    if (m_pause.count() <= 0) {
        return false;
    }
    if (state.m_nRollsRead != m_nRollsSeen) {
        m_nRollsSeen = state.m_nRollsRead;
        m_lastRollRead = now;
        return false;
    }
    return !state.m_rollSet.empty() && now - m_lastRollRead > m_pause;
}
