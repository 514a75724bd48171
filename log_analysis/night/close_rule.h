// The arithmetic of closing roll sets by time, in one place: the roll-set
// builder asks it with the log's stamps as a roll is read, and a follow's clock
// (close_clock.h) with the clock's time while the log is quiet, so that the
// two can never tell a pause or a timer apart differently.
#pragma once

#include "scan_request.h"

#include <chrono>
#include <cstdint>
#include <optional>

// When a set's first and last rolls came, on one time line: the seconds of
// the log's stamps, or the clock's time points.
template <class TTime> struct SRollTimes {
    TTime m_firstRoll;
    TTime m_lastRoll;
};

class CCloseRule {
public:
    explicit CCloseRule(const CCloseRollSets& closing);

    // A pause or a timer: sets also close by time, so the rolls' stamps and
    // the announcement since the last roll matter.
    bool ClosesByTime() const { return m_from != EFrom::Never; }
    // A timer: each roll range has an open set of its own.
    bool SetPerRange() const { return m_from == EFrom::FirstRoll; }

    // Whether at now the set's time has run out: more than the pause since
    // its last roll, or more than the timer since its first. A now before
    // that (a clock turned back) never has. Asked with a roll's stamp, it says
    // whether that roll closes the set before it joins one.
    template <class TTime> bool Over(const SRollTimes<TTime>& set, TTime now) const {
        return ClosesByTime() && now - From(set) > m_span;
    }
    // The whole seconds left on a timer's set at now, counted up (a set with
    // 0.2 s left has 1), 0 at its end and after; none without a timer, as a
    // pause starts again at every roll and shows no countdown.
    template <class TTime>
    std::optional<std::int32_t> SecondsLeft(const SRollTimes<TTime>& set, TTime now) const {
        if (!SetPerRange()) {
            return std::nullopt;
        }
        const auto left = From(set) + m_span - now;
        if (left <= decltype(left)::zero()) {
            return 0;
        }
        return static_cast<std::int32_t>(std::chrono::ceil<std::chrono::seconds>(left).count());
    }

private:
    enum class EFrom { Never, LastRoll, FirstRoll }; // the roll a set's time runs from

    template <class TTime> TTime From(const SRollTimes<TTime>& set) const {
        return m_from == EFrom::FirstRoll ? set.m_firstRoll : set.m_lastRoll;
    }

    EFrom m_from = EFrom::Never;
    std::chrono::seconds m_span{0};
};
