/*
 * Notices new rolls by a changed count, and each such look restarts the wait from its own time.
 */
#include "roll_pause.h"

bool CRollPauseClock::PauseOver(const CRollSetBuilder& rollSets, CTime now) {
    if (m_pause.count() <= 0) {
        return false;
    }
    if (rollSets.RollsRead() != m_nRollsSeen) {
        m_nRollsSeen = rollSets.RollsRead();
        m_lastRollRead = now;
        return false;
    }
    return rollSets.HasRolls() && now - m_lastRollRead > m_pause;
}
