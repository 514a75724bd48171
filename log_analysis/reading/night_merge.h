// Several logs read as one night: their lines merged by time stamp, line by
// line, stable within a second (the logs' order decides between lines of one
// second), and a line that another log already gave in the same second with
// the same key (line_key.h) read once. A line without a stamp goes with the
// stamp before it in its log. The merged lines reach the line source as the
// runs of bytes they are in their logs, so that its rules, its handler and
// the progress figure (over all the logs' read windows) work as for one log;
// their places follow the merged order.
#pragma once

#include "line_key.h"
#include "line_source.h"
#include "log_lines.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <unordered_map>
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
        SLogLine m_line;             // the log's next line, when it has one
        std::int64_t m_nSeconds = 0; // its stamp, or the one before it
    };

    // Moves log on to its next line.
    std::error_code Advance(std::size_t log);
    // Whether the line of log at nSeconds was already given by another log.
    bool GivenBefore(std::size_t log, std::int64_t nSeconds);
    // Hands the run of bytes gathered so far to the line source.
    std::error_code Flush();

    CLineSource& m_source;
    const CLineKey& m_key;
    std::vector<std::filesystem::path> m_paths;
    std::vector<SLog> m_logs;
    std::size_t m_nErrorLog = 0;
    // The run of bytes of one log that goes to the line source next.
    std::size_t m_nRunLog = 0;
    std::string_view m_run;
    std::uint64_t m_nServed = 0; // bytes handed on so far: the merged lines' places
    // The keys of the second being merged: how many lines of each log had each.
    std::int64_t m_nKeySecond = 0;
    std::unordered_map<std::string, std::vector<std::uint32_t>> m_keys;
    std::string m_strKey;
};
