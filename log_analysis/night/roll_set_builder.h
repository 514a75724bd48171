// The open roll set, from its first roll to its close, in one place: rolls
// join it, and it closes at a /who line, on a pause between rolls (by the
// log's stamps, or by the clock while a follow waits), and at the end of a
// scan or on Cancel. Each close hands the set back as a value to report, and
// the builder itself keeps what happened to the open set since the front end
// last looked, so that a follow shows a new open set even when it holds as
// many rolls as the one just closed.
#pragma once

#include "records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A roll set that has closed: its heading stamp and its rolls in log order.
struct SClosedRollSet {
    std::string m_strHeader;
    CRollSet m_rolls;
};

// What became of the open set since the last look, the later event winning
// where two came between looks.
enum class EOpenSetChange {
    None,
    Opened,            // it was empty and has rolls now
    Grew,              // it had rolls and has more now
    Closed,            // it closed and nothing has joined since
    ClosedAndReopened, // it closed, and a new set opened with the rolls since
};

class CRollSetBuilder {
public:
    // nPauseSeconds > 0: a roll stamped more than this after the open set's
    // last roll with a readable stamp closes that set before it joins.
    explicit CRollSetBuilder(std::int32_t nPauseSeconds = 0) : m_nPauseSeconds(nPauseSeconds) {}

    // A die announcement stamped so: it heads the open set if that has no
    // heading yet, and the set that a pause opens before its roll comes.
    void Announce(std::string_view stamp);
    // A roll: closes the open set first when the pause between the two has
    // passed (the closed set is returned), then joins the open set, which
    // headerStamp heads if it has no heading yet (empty: the announcement's
    // heading stands). rollStamp: the seconds of the roll's stamp, when
    // readable.
    std::optional<SClosedRollSet> AddRoll(SRollRecord roll, std::optional<std::int64_t> rollStamp,
                                          std::string_view headerStamp);
    // A /who line, the end of the scan or Cancel: the open set closes if it
    // holds rolls. An empty set keeps its heading.
    std::optional<SClosedRollSet> Close();
    // The clock ran out while the log was quiet: closes the open set as a
    // pause does.
    std::optional<SClosedRollSet> CloseOnPause();

    // What became of the open set since the last call; the next call starts
    // from None.
    EOpenSetChange TakeChange();

    const CRollSet& OpenRolls() const { return m_rolls; }
    const std::string& OpenHeader() const { return m_strHeader; }
    // Every roll that has joined a set so far: a change tells a follow's
    // clock that a roll was read.
    std::uint64_t RollsRead() const { return m_nRollsRead; }

private:
    bool PauseCloses(std::optional<std::int64_t> rollStamp) const;
    // Hands over the open set; the next heading starts as nextHeader.
    std::optional<SClosedRollSet> CloseWith(std::string nextHeader);

    std::int32_t m_nPauseSeconds;
    CRollSet m_rolls;
    // The stamp of the set's first die announcement; with current servers'
    // lines, of its first counted roll.
    std::string m_strHeader;
    // Only while a pause can close sets: the stamp of a die announcement read
    // since the last roll, which heads the set a pause opens.
    std::string m_strAnnouncedSinceRoll;
    std::optional<std::int64_t> m_lastRollStamp;
    std::uint64_t m_nRollsRead = 0;
    EOpenSetChange m_change = EOpenSetChange::None;
};
