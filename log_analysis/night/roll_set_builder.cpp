/*
 * Keeps the open roll sets in one vector, oldest first, and moves each out as a value when it
 * closes. A roll first closes the sets its stamp shows over, then finds or opens its own set and
 * joins it. The rule decides whether one set gathers everything or each range has its own.
 * Announcements wait as a heading for a later set, and each step updates the change that
 * TakeChange hands out and resets.
 */
#include "roll_set_builder.h"

#include <algorithm>
#include <chrono>
#include <utility>

CRollSetBuilder::CRollSetBuilder(const SReportOptions& options) : m_rule(options.m_closeRollSets) {}

void CRollSetBuilder::Announce(std::string_view stamp) {
    if (m_rule.ClosesByTime()) {
        m_strAnnouncedSinceRoll = stamp;
    }
    if (m_rule.SetPerRange()) {
        return; // the roll's range tells which set it heads
    }
    SOpenRollSet& set = m_sets.empty() ? Open({}) : m_sets.front();
    // The first announcement keeps the heading, while m_strAnnouncedSinceRoll takes the latest
    // one.
    if (set.m_strHeader.empty()) {
        set.m_strHeader = stamp;
    }
}

std::vector<SClosedRollSet> CRollSetBuilder::AddRoll(SRollRecord roll,
                                                     std::optional<std::int64_t> rollStamp,
                                                     std::string_view headerStamp) {
    std::vector<SClosedRollSet> closed;
    // CloseAt erases the set at i, so i moves on only past a set that stays. An empty set that
    // CloseAt opens at the end is passed over, since TimeCloses is false without rolls.
    for (std::size_t i = 0; i < m_sets.size();) {
        if (TimeCloses(m_sets[i], rollStamp)) {
            closed.push_back(CloseAt(i, true));
        } else {
            ++i;
        }
    }
    // Taken after the closes and before the roll joins: a second range's first roll counts as Grew
    // while another set holds rolls.
    const bool bHadRolls = HasRolls();
    SOpenRollSet& set = SetFor(roll);
    if (set.m_strHeader.empty()) {
        set.m_strHeader = headerStamp;
    }
    switch (m_change) {
    case EOpenSetChange::None:
    case EOpenSetChange::Grew:
        m_change = bHadRolls ? EOpenSetChange::Grew : EOpenSetChange::Opened;
        break;
    case EOpenSetChange::Closed:
        m_change = EOpenSetChange::ClosedAndReopened;
        break;
    case EOpenSetChange::Opened:
    case EOpenSetChange::ClosedAndReopened:
        break; // the sets that the next look finds are new either way
    }
    set.m_rolls.push_back(std::move(roll));
    if (rollStamp) {
        if (!set.m_firstRollStamp) {
            set.m_firstRollStamp = rollStamp;
        }
        set.m_lastRollStamp = rollStamp;
    }
    ++m_nRollsRead;
    // Cleared only after SetFor, which may head a new set with it. An announcement followed by a
    // roll that joins the old set is dropped here, so it cannot head a later one.
    m_strAnnouncedSinceRoll.clear();
    return closed;
}

std::vector<SClosedRollSet> CRollSetBuilder::Close() {
    std::vector<SClosedRollSet> closed;
    for (std::size_t i = 0; i < m_sets.size();) {
        if (m_sets[i].m_rolls.empty()) {
            ++i;
        } else {
            closed.push_back(CloseAt(i, false));
        }
    }
    return closed;
}

std::optional<SClosedRollSet> CRollSetBuilder::CloseOnClock(std::uint64_t nId) {
    // Looked up by id, since indexes shift as earlier sets are erased.
    const auto set = std::find_if(m_sets.begin(), m_sets.end(),
                                  [nId](const SOpenRollSet& s) { return s.m_nId == nId; });
    if (set == m_sets.end() || set->m_rolls.empty()) {
        return std::nullopt;
    }
    return CloseAt(static_cast<std::size_t>(set - m_sets.begin()), true);
}

EOpenSetChange CRollSetBuilder::TakeChange() {
    return std::exchange(m_change, EOpenSetChange::None);
}

const CRollSet& CRollSetBuilder::OpenRolls() const {
    // Gives the reference something to refer to when no set is open. Otherwise it points into
    // m_sets and lasts only until a set is opened or closed.
    static const CRollSet kNone;
    return m_sets.empty() ? kNone : m_sets.front().m_rolls;
}

const std::string& CRollSetBuilder::OpenHeader() const {
    static const std::string kNone;
    return m_sets.empty() ? kNone : m_sets.front().m_strHeader;
}

bool CRollSetBuilder::HasRolls() const {
    return std::any_of(m_sets.begin(), m_sets.end(),
                       [](const SOpenRollSet& set) { return !set.m_rolls.empty(); });
}

SOpenRollSet& CRollSetBuilder::SetFor(const SRollRecord& roll) {
    if (!m_rule.SetPerRange()) {
        return m_sets.empty() ? Open({}) : m_sets.front();
    }
    const auto set = std::find_if(m_sets.begin(), m_sets.end(), [&roll](const SOpenRollSet& s) {
        // front() needs a roll in every set. With a set per range that holds, because sets are
        // then opened only here, and AddRoll adds the roll at once.
        return s.m_rolls.front().m_nLow == roll.m_nLow && s.m_rolls.front().m_nHigh == roll.m_nHigh;
    });
    return set != m_sets.end() ? *set : Open(m_strAnnouncedSinceRoll);
}

SOpenRollSet& CRollSetBuilder::Open(std::string header) {
    SOpenRollSet& set = m_sets.emplace_back();
    // Ids are never reused, so one kept by a clock cannot come to mean a later set.
    set.m_nId = ++m_nSetsOpened;
    set.m_strHeader = std::move(header);
    return set;
}

bool CRollSetBuilder::TimeCloses(const SOpenRollSet& set,
                                 std::optional<std::int64_t> rollStamp) const {
    // The first and last stamps are set together, by the set's first
    // stamped roll.
    if (set.m_rolls.empty() || !rollStamp || !set.m_firstRollStamp || !set.m_lastRollStamp) {
        return false;
    }
    using std::chrono::seconds;
    return m_rule.Over(
        SRollTimes<seconds>{seconds(*set.m_firstRollStamp), seconds(*set.m_lastRollStamp)},
        seconds(*rollStamp));
}

SClosedRollSet CRollSetBuilder::CloseAt(std::size_t index, bool bByTime) {
    SClosedRollSet closed{std::move(m_sets[index].m_strHeader), std::move(m_sets[index].m_rolls),
                          m_sets[index].m_lastRollStamp};
    m_sets.erase(m_sets.begin() + static_cast<std::ptrdiff_t>(index));
    m_change = EOpenSetChange::Closed;
    // On a pause, a die announcement read since the last roll belongs to the
    // next set, which it heads, as it would after /who.
    if (bByTime && !m_rule.SetPerRange() && !m_strAnnouncedSinceRoll.empty()) {
        Open(m_strAnnouncedSinceRoll);
    }
    return closed;
}
