#include "roll_set_builder.h"

#include <utility>

void CRollSetBuilder::Announce(std::string_view stamp) {
    if (m_nPauseSeconds > 0) {
        m_strAnnouncedSinceRoll = stamp;
    }
    if (m_strHeader.empty()) {
        m_strHeader = stamp;
    }
}

std::optional<SClosedRollSet> CRollSetBuilder::AddRoll(SRollRecord roll,
                                                       std::optional<std::int64_t> rollStamp,
                                                       std::string_view headerStamp) {
    std::optional<SClosedRollSet> closed;
    if (PauseCloses(rollStamp)) {
        closed = CloseOnPause();
    }
    if (m_strHeader.empty()) {
        m_strHeader = headerStamp;
    }
    switch (m_change) {
    case EOpenSetChange::None:
    case EOpenSetChange::Grew:
        m_change = m_rolls.empty() ? EOpenSetChange::Opened : EOpenSetChange::Grew;
        break;
    case EOpenSetChange::Closed:
        m_change = EOpenSetChange::ClosedAndReopened;
        break;
    case EOpenSetChange::Opened:
    case EOpenSetChange::ClosedAndReopened:
        break; // the set that the next look finds is new either way
    }
    m_rolls.push_back(std::move(roll));
    ++m_nRollsRead;
    m_strAnnouncedSinceRoll.clear();
    if (rollStamp) {
        m_lastRollStamp = rollStamp;
    }
    return closed;
}

std::optional<SClosedRollSet> CRollSetBuilder::Close() {
    return CloseWith({});
}

std::optional<SClosedRollSet> CRollSetBuilder::CloseOnPause() {
    // A die announcement read since the last roll belongs to the next set.
    return CloseWith(m_strAnnouncedSinceRoll);
}

EOpenSetChange CRollSetBuilder::TakeChange() {
    return std::exchange(m_change, EOpenSetChange::None);
}

bool CRollSetBuilder::PauseCloses(std::optional<std::int64_t> rollStamp) const {
    // A roll without a readable stamp, or one stamped earlier (a clock turned
    // back), never closes a set; stamps carry the date, so midnight is no
    // boundary.
    return m_nPauseSeconds > 0 && !m_rolls.empty() && rollStamp && m_lastRollStamp &&
           *rollStamp - *m_lastRollStamp > m_nPauseSeconds;
}

std::optional<SClosedRollSet> CRollSetBuilder::CloseWith(std::string nextHeader) {
    if (m_rolls.empty()) {
        return std::nullopt;
    }
    SClosedRollSet closed{std::exchange(m_strHeader, std::move(nextHeader)),
                          std::exchange(m_rolls, {})};
    m_lastRollStamp.reset();
    m_change = EOpenSetChange::Closed;
    return closed;
}
