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

    // The character of the log whose line lies at nOffset of the merged
    // bytes that the line source reads now, or read last (empty when the
    // log's name gives none).
    std::string_view CharacterAt(std::uint64_t nOffset) const;

private:
    struct SLog {
        CLogLines m_lines;
        std::string m_strCharacter;
        bool m_bHasLine = false;
        SLogLine m_line;                  // the log's next line, when it has one
        bool m_bLineAtHand = false;       // m_line is next already: no Advance reads it
        std::int64_t m_nSeconds = 0;      // its stamp, or the one before it
        std::int64_t m_nGivenSeconds = 0; // of the last line it gave
        CDayStamps m_stamps;
    };
    // A line given in the second being merged, by its key, and whether a
    // line of another log was read as it (and so not given again).
    struct SGivenLine {
        std::string m_strKey;
        std::size_t m_nLog = 0;
        bool m_bMatched = false;
    };

    // The log whose line comes next: the first by stamp, of one second the
    // first log's; none once all have ended.
    std::size_t NextLog() const;
    // Moves log on to its next line.
    std::error_code Advance(std::size_t log);
    // Whether another log gave or may yet give a line of nSeconds.
    bool SecondShared(std::size_t log, std::int64_t nSeconds) const;
    // The log's line goes on, with the whole lines after it that come before
    // every other log's next line, in seconds that no other log gave.
    std::error_code Give(std::size_t log);
    // The lines at hand go on, or are passed over as given, while each comes
    // next: logs that interleave take no round of the merge for each line.
    std::error_code GiveWhileNext(std::size_t log, std::string_view lines);
    // Whether lines of log from nFirstSeconds to nLastSeconds come before
    // every other log's next line and share no second another log gave.
    bool GoesStraightOn(std::size_t log, std::int64_t nFirstSeconds,
                        std::int64_t nLastSeconds) const;
    // Whether a line of log at nSeconds comes before every other log's next
    // line (of one second, the first log's first).
    bool ComesNext(std::size_t log, std::int64_t nSeconds) const;
    // Whether line, of log at nSeconds, was already given by another log.
    bool GivenBefore(std::size_t log, std::string_view line, std::int64_t nSeconds);
    // The bytes [begin, end) of the run's log, right after the run, join it.
    void JoinRun(const char* begin, const char* end);
    // The run goes on no further: it joins the gathered block, which goes to
    // the line source once it is large, or goes there itself when it is.
    std::error_code EndRun();
    // The run joins the gathered block.
    void Gather();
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
    // Where each run of the bytes served last begins, and its log.
    struct SRunStart {
        std::uint64_t m_nOffset;
        std::size_t m_nLog;
    };
    std::vector<SRunStart> m_runStarts;
    std::uint64_t m_nServed = 0; // bytes handed on so far: the merged lines' places
    // The lines given in the second being merged, where another log shares
    // it: the first m_nGiven of m_given (kept, with their memory, for the
    // next).
    std::int64_t m_nGivenSecond = 0;
    std::vector<SGivenLine> m_given;
    std::size_t m_nGiven = 0;
    std::string m_strKeyScratch; // for a key that is not the line itself
};
