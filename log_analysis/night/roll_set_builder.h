// The open roll sets, from their first roll to their close, in one place:
// rolls join them, and they close at a /who line, on a pause between rolls or
// a fixed time after their first roll (by the log's stamps, or by the clock
// while a follow waits), and at the end of a scan or on Cancel. Each close
// hands the set back as a value to report, and the builder itself keeps what
// happened to the open sets since the front end last looked, so that a follow
// shows a new open set even when it holds as many rolls as the one just
// closed.
//
// At /who only and on a pause one set gathers every range; on a timer each
// roll range has a set of its own, opened by its first roll and closed by its
// own timer, so that items rolled at once over different ranges close apart.
#pragma once

#include "close_rule.h"
#include "records.h"
#include "scan_request.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A roll set that has closed: its heading stamp, its rolls in log order and
// the seconds of its last roll's stamp, when readable and read.
struct SClosedRollSet {
    std::string m_strHeader;
    CRollSet m_rolls;
    std::optional<std::int64_t> m_lastRollStamp{};
};

// A roll set still open.
struct SOpenRollSet {
    std::uint64_t m_nId = 0; // counts the sets opened, from 1: a clock tells them apart by it
    // The stamp of the set's first die announcement; with current servers'
    // lines, of its first counted roll.
    std::string m_strHeader;
    CRollSet m_rolls;
    std::optional<std::int64_t> m_firstRollStamp; // the seconds of readable stamps
    std::optional<std::int64_t> m_lastRollStamp;
};

// What became of the open sets since the last look, the later event winning
// where two came between looks.
enum class EOpenSetChange {
    None,
    Opened,            // none held rolls, and one does now
    Grew,              // they held rolls and have more now
    Closed,            // a set closed and nothing has joined since
    ClosedAndReopened, // a set closed, and rolls have joined since
};

class CRollSetBuilder {
public:
    // Closes sets as options.m_closeRollSets says: on a pause, or a fixed
    // time after their first roll, besides /who.
    explicit CRollSetBuilder(const SReportOptions& options = {});

    // A die announcement stamped so: it heads the open set if that has no
    // heading yet, and the set that a pause or timer opens before its roll.
    void Announce(std::string_view stamp);
    // A roll: closes first the sets whose pause or timer the roll's stamp
    // shows over (returned, oldest first), then joins its open set, which
    // headerStamp heads if it has no heading yet (empty: the announcement's
    // heading stands). rollStamp: the seconds of the roll's stamp, when
    // readable; a roll without one, or stamped earlier (a clock turned back),
    // never closes a set, and stamps carry the date, so midnight is no
    // boundary.
    std::vector<SClosedRollSet> AddRoll(SRollRecord roll, std::optional<std::int64_t> rollStamp,
                                        std::string_view headerStamp);
    // A /who line, the end of the scan or Cancel: every open set that holds
    // rolls closes, oldest first. An empty set keeps its heading.
    std::vector<SClosedRollSet> Close();
    // The clock ran out while the log was quiet: closes the set nId as a
    // pause or its timer does.
    std::optional<SClosedRollSet> CloseOnClock(std::uint64_t nId);

    // What became of the open sets since the last call; the next call starts
    // from None.
    EOpenSetChange TakeChange();

    // The open sets, oldest first; only those that hold rolls are sets to
    // show (at /who or a pause, the one set may wait empty with its heading).
    const std::vector<SOpenRollSet>& OpenSets() const { return m_sets; }
    // At /who or a pause, the one open set's rolls and heading.
    const CRollSet& OpenRolls() const;
    const std::string& OpenHeader() const;
    bool HasRolls() const;
    // Every roll that has joined a set so far: a change tells a follow's
    // clock that a roll was read.
    std::uint64_t RollsRead() const { return m_nRollsRead; }

private:
    // The open set that roll joins, opened if it has none.
    SOpenRollSet& SetFor(const SRollRecord& roll);
    // A new set, headed so, after the others.
    SOpenRollSet& Open(std::string header);
    // Whether a roll stamped rollStamp shows the set's pause or timer over.
    bool TimeCloses(const SOpenRollSet& set, std::optional<std::int64_t> rollStamp) const;
    // Hands over the set at index; a pause or timer passes the announcement
    // read since the last roll on to the next set.
    SClosedRollSet CloseAt(std::size_t index, bool bByTime);

    CCloseRule m_rule;
    std::vector<SOpenRollSet> m_sets;
    // Only while a pause or timer can close sets: the stamp of a die
    // announcement read since the last roll, which heads the set that opens
    // next.
    std::string m_strAnnouncedSinceRoll;
    std::uint64_t m_nRollsRead = 0;
    std::uint64_t m_nSetsOpened = 0;
    EOpenSetChange m_change = EOpenSetChange::None;
};
