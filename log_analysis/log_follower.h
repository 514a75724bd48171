// Follows a log that the game keeps writing: reads it from the start of the
// read window to its end, then, call by call, what the game has appended since.
// A log cut shorter than what was read, or a path that now names another file
// (the game started a new log), is read anew from its start; the parse state
// carries on across it.
#pragma once

#include "line_feeder.h"
#include "log_analysis.h"
#include "log_file.h"
#include "progress_meter.h"

#include <cstdint>
#include <memory>
#include <system_error>

class CLogFollower {
public:
    CLogFollower(CScanHost& owner, SParseState& state);

    // Opens the owner's log at the start of the read window its inputs choose.
    std::error_code Open();

    // Reads what is new and hands on its complete lines. The first call reads
    // the read window, moving the owner's progress figure and setting it back
    // to 0 at the end. Returns early once the owner cancels.
    std::error_code ReadNew();

private:
    std::error_code ReadToEnd();
    std::error_code StartOverIfCut();
    // Reads the rest of the old log and moves to the new one.
    std::error_code SwitchIfReplaced();

    CScanHost& m_owner;
    CLineFeeder m_feeder;
    std::unique_ptr<CLogFile> m_pFile;
    SFileIdentity m_identity;
    std::uint64_t m_nPosition = 0; // where the next read of m_pFile starts
    CProgressMeter m_progress{0};  // through the read window, on the first pass
    bool m_bFirstPass = true;
    std::uint64_t m_nFirstPassBytes = 0;
    std::unique_ptr<char[]> m_pBlock;
};
