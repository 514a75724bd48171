// Several logs read as one night: their lines merged by time stamp, line by
// line, stable within a second (the logs' order decides between lines of one
// second), and a line that another log already gave in the same second with
// the same key (line_key.h) read once. A line without a stamp goes with the
// stamp before it in its log. The merged lines reach the line source as the
// runs of bytes they are in their logs, so that its rules, its handler and
// the progress figure (over all the logs' read windows) work as for one log;
// their places follow the merged order. Where one log's lines come before
// every other log's next line, they go on as the runs they are, a block at a
// time, as long as the last line of the block does (logs whose clock goes
// forward, as the game's does). Short runs, as logs that interleave second
// by second give, are gathered into a block of their own first: the line
// source reads a large block much faster than many small runs.
#pragma once

#include "day_stamps.h"
#include "line_key.h"
#include "line_source.h"
#include "log_lines.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

class CNightMerge {
public:
    CNightMerge(CLineSource& source, const CLineKey& key) : m_source(source), m_key(key) {}

    // Opens every log at window; the progress figure counts towards all of
    // them. The character of each log comes from its file name.
    std::error_code Open(const std::vector<std::filesystem::path>& logs, const CReadWindow& window);

    // Reads the logs to their ends, or until cancelled.
    std::error_code Read();

    // The log that the last error came from.
    const std::filesystem::path& ErrorLog() const { return m_paths[m_nErrorLog]; }

private:
    struct SLog {
        CLogLines m_lines;
        std::string m_strCharacter;
        bool m_bHasLine = false;
        SLogLine m_line;                  // the log's next line, when it has one
        std::int64_t m_nSeconds = 0;      // its stamp, or the one before it
        std::int64_t m_nGivenSeconds = 0; // of the last line it gave
        CDayStamps m_stamps;
    };
    // A key given in the second being merged, and by how many lines of each log.
    struct SGivenKey {
        std::string m_strKey;
        std::vector<std::uint32_t> m_counts;
    };

    // The log whose line comes next: the first by stamp, of one second the
    // first log's; none once all have ended.
    std::size_t NextLog() const;
    // Moves log on to its next line.
    std::error_code Advance(std::size_t log);
    // Whether another log gave or may yet give a line of nSeconds.
    bool SecondShared(std::size_t log, std::int64_t nSeconds) const;
    // The log's line goes on, with the whole lines after it that come before
    // every other log's next line.
    std::error_code Give(std::size_t log);
    // Whether the line of log at nSeconds was already given by another log.
    bool GivenBefore(std::size_t log, std::int64_t nSeconds);
    // The run goes on no further: it joins the gathered block, which goes to
    // the line source once it is large, or goes there itself when it is.
    std::error_code EndRun();
    // Hands the bytes gathered so far, and the run, to the line source.
    std::error_code Flush();
    // Hands bytes to the line source as the next merged bytes.
    std::error_code Serve(std::string_view bytes);

    CLineSource& m_source;
    const CLineKey& m_key;
    std::vector<std::filesystem::path> m_paths;
    std::vector<SLog> m_logs;
    std::size_t m_nErrorLog = 0;
    // The run of bytes of one log that goes to the line source next, after
    // the short runs gathered before it.
    std::size_t m_nRunLog = 0;
    std::string_view m_run;
    std::string m_gathered;
    std::uint64_t m_nServed = 0; // bytes handed on so far: the merged lines' places
    // The keys given in the second being merged, where another log shares it:
    // the first m_nKeys of m_keys (kept, with their memory, for the next).
    std::int64_t m_nKeySecond = 0;
    std::vector<SGivenKey> m_keys;
    std::size_t m_nKeys = 0;
    std::string m_strKey;
};
