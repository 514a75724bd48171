// What recognition carries from one line to the next during a scan.
#pragma once

#include "scan_request.h"
#include "win_echo.h"

#include <string>
#include <variant>

struct SParseState {
    explicit SParseState(const SReportOptions& options, bool bHandOuts = false)
        : m_bStamps(!std::holds_alternative<SCloseAtWho>(options.m_closeRollSets) || bHandOuts),
          m_bHandOuts(bHandOuts) {}

    // Rolls and separators carry their stamps' seconds: a pause or a timer
    // closes sets by them, and the awards date a set's close by them.
    const bool m_bStamps;
    // Every line is also read for hand-outs, strictly, for the awards.
    const bool m_bHandOuts;
    std::string m_strCurrentRoller; // name from the most recent die announcement
    // Current servers' lines: the stamp of a die announcement without a result
    // on the line just read, whose result the next line may give; else empty.
    std::string m_strAnnouncedStamp;
    // The wins whose own loot line tells of the same hand-out: the looted pane
    // with current servers' lines, and the awards, take the win alone.
    CWinEcho m_winEcho;
};
