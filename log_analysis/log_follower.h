// The log a scan reads, through the line source: first its read window to the
// end, then, call by call, what the game has appended since. A log cut shorter
// than what was read, or a path that now names another file (the game started
// a new log), is read anew from its start; the parse state carries on across
// it.
#pragma once

#include "line_source.h"
#include "log_file.h"
#include "scan_request.h"

#include <cstdint>
#include <memory>
#include <system_error>

class CLogFollower {
public:
    explicit CLogFollower(CLineSource& source) : m_source(source) {}

    // Opens the request's log at the start of its read window, which the
    // progress figure counts towards.
    std::error_code Open(const SScanRequest& request);

    // Reads what is new to the end of the log as it is now, handing its
    // complete lines on. Returns early once cancelled.
    std::error_code ReadNew();

private:
    std::error_code ReadToEnd();
    std::error_code StartOverIfCut();
    // Reads the rest of the old log and moves to the new one.
    std::error_code SwitchIfReplaced();

    CLineSource& m_source;
    std::filesystem::path m_logPath;
    std::unique_ptr<CLogFile> m_pFile;
    SFileIdentity m_identity;
    std::uint64_t m_nPosition = 0; // where the next read of m_pFile starts
};
