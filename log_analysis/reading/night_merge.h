// Several logs read as one night: their lines merged by time stamp, stable
// within a second (the logs' order decides between lines of one second), and
// a line that another log already gave in the same second with the same key
// (line_key.h) read once. A line without a stamp goes with the stamp before
// it in its log; each log's clock goes forward, as the game's does.
//
// Most lines of a night are plain: the handler reads none of them, and where
// they lie among the other logs' lines changes nothing. So only the lines
// that the handler places (CLineHandler::NextLineToPlace) are merged one by
// one, each with the plain lines before it in its log, which only count
// towards the progress figure. Where the handler may wait on the line after
// one it reads, each second that holds a line to place is merged whole, line
// by line, so that a plain line parts the two as in one log. Where one log's
// lines come before every other log's next line, they go on whole, as the
// runs they are, a block at a time. What goes on reaches the line source as
// merged bytes, so that its rules, its handler and the progress figure (over
// all the logs' read windows) work as for one log; their places follow the
// merged order. Short runs are gathered into a block of their own first: the
// line source reads a large block much faster than many small runs.
#pragma once

#include "day_stamps.h"
#include "line_handler.h"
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
    CNightMerge(CLineSource& source, CLineHandler& handler, const CLineKey& key)
        : m_source(source), m_handler(handler), m_key(key) {}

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
        std::int64_t m_nSeconds = 0;      // its stamp, or the one before it
        std::int64_t m_nGivenSeconds = 0; // of the last line it gave
        CDayStamps m_stamps;
        // From m_line on, up to and with the next line the handler places,
        // once sought: whether that is m_line itself, else how many bytes
        // of the lines at hand come before it and its size (0: none of them
        // is one), and the seconds the merge orders these lines by.
        bool m_bPlaceSought = false;
        bool m_bLinePlaced = false;
        std::size_t m_nPlainAtHand = 0;
        std::size_t m_nPlacedSize = 0;
        std::int64_t m_nPlaceSeconds = 0;
    };
    // A line given in the second being merged, by its key, and whether a
    // line of another log was read as it (and so not given again).
    struct SGivenLine {
        std::string m_strKey;
        std::size_t m_nLog = 0;
        bool m_bMatched = false;
    };

    // The log whose lines come next: one whose lines at hand go straight on,
    // else the first by the seconds of its next line to place, of one second
    // the first log's; none once all have ended.
    struct SNextLog {
        std::size_t m_nLog;
        bool m_bStraightOn;
    };
    SNextLog NextLog();
    // Finds the log's next line to place, from its m_line on.
    void SeekPlace(std::size_t log);
    // Whether the log's line and the lines at hand after it come before
    // every other log's next line and share no second another log gave.
    bool GoesStraightOn(std::size_t log);
    // Then they go on, as the run they are.
    std::error_code GiveStraightOn(std::size_t log);
    // The log's lines up to its next line to place go by, and it goes on or
    // is passed over as given; or, where the handler may wait on a line,
    // the second of that line is merged whole.
    std::error_code Step(std::size_t log);
    // Moves log on to its next line.
    std::error_code Advance(std::size_t log);
    // The log's lines before nSeconds go by.
    std::error_code PassLinesBefore(std::size_t log, std::int64_t nSeconds);
    // Every log's lines before nSeconds go by; then the lines of that second
    // go on, or are passed over as given, one by one.
    std::error_code MergeSecond(std::int64_t nSeconds);
    // Whether m_line of log is one the handler places.
    bool LinePlaced(const SLog& log);
    // The log's line goes on.
    std::error_code Give(std::size_t log);
    // Whether lines of log from nFirstSeconds to nLastSeconds come before
    // every other log's next line and share no second another log gave.
    bool GoesStraightOn(std::size_t log, std::int64_t nFirstSeconds,
                        std::int64_t nLastSeconds) const;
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
    CLineHandler& m_handler;
    const CLineKey& m_key;
    std::vector<std::filesystem::path> m_paths;
    std::vector<SLog> m_logs;
    std::size_t m_nErrorLog = 0;
    // The handler may wait on the line after one it reads: each second that
    // holds a line to place is merged whole, line by line.
    bool m_bWholeSeconds = false;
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
    // The lines given in the second being merged: the first m_nGiven of
    // m_given (kept, with their memory, for the next).
    std::int64_t m_nGivenSecond = 0;
    std::vector<SGivenLine> m_given;
    std::size_t m_nGiven = 0;
    std::string m_strKeyScratch; // for a key that is not the line itself
};
