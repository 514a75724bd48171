// The reader of every scan, followed or not: reads the log through the line
// source, first its read window to the end, then, call by call, what the game
// has appended since. A log cut shorter than what was read, or a path that now
// names another file (the game started a new log), is read anew from its
// start; the parse state carries on across it. Following the newest log, it
// moves to another log from where that log stood (MoveTo). An archive
// (archive_log.h) is read the same way, each log inside it one file of the
// scan after another; it never grows, so a follow only waits after it.
#pragma once

#include "archive_log.h"
#include "byte_reader.h"
#include "line_source.h"
#include "log_file.h"
#include "scan_request.h"

#include <cstdint>
#include <memory>
#include <system_error>

class CLogReader {
public:
    explicit CLogReader(CLineSource& source, EReadAhead readAhead = EReadAhead::kWhenItPays)
        : m_source(source), m_readAhead(readAhead) {}

    // Opens the request's log at the start of its read window, which the
    // progress figure counts towards.
    std::error_code Open(const SScanRequest& request);

    // Goes on with the log at logPath from its end, as a file of the scan
    // after nFilesRead others: a follow after a merged night.
    std::error_code OpenAtEnd(const std::filesystem::path& logPath, std::uint32_t nFilesRead);

    // Reads what is new to the end of the log as it is now, handing its
    // complete lines on. Returns early once cancelled.
    std::error_code ReadNew();

    // Reads the rest of the log followed so far and goes on with the log at
    // logPath from position nFrom, or from its start when it is shorter than
    // that now (bMoved true); keeps the old log when the new one cannot be
    // opened just now.
    std::error_code MoveTo(const std::filesystem::path& logPath, std::uint64_t nFrom, bool& bMoved);
    // The log that is read now.
    const std::filesystem::path& LogPath() const { return m_logPath; }

private:
    std::error_code ReadToEnd();
    // Reads the archive's logs from where reading stands to the last one's end.
    std::error_code ReadArchive();
    std::error_code StartOverIfCut();
    // Reads the rest of the old log and moves to the new one.
    std::error_code SwitchIfReplaced();
    // Reads the rest of the current file, then file from position on.
    std::error_code Replace(std::unique_ptr<CLogFile> file, const SFileIdentity& identity,
                            std::uint64_t position);
    // Reads file from its start from now on.
    void Attach(std::unique_ptr<CLogFile> file);

    CLineSource& m_source;
    EReadAhead m_readAhead;
    std::filesystem::path m_logPath;
    std::unique_ptr<CLogFile> m_pFile;
    std::unique_ptr<CByteReader> m_pBytes; // reads m_pFile; goes before it
    std::uint32_t m_nFile = 0;             // which of the scan's files m_pFile is (SLinePlace)
    SFileIdentity m_identity;
    std::uint64_t m_nPosition = 0; // where the next read starts: the one truth of it
    // When m_pFile is an archive: its logs, the one read now and its bytes.
    std::unique_ptr<CArchiveLog> m_pArchive;
    std::size_t m_nEntry = 0;
    std::unique_ptr<CArchiveEntryBytes> m_pEntryBytes; // reads m_pFile; goes before it
};
