/*
 * Feeds a log to the line source and keeps the place to go on from. Open starts at a read window
 * and OpenAtEnd at the file's present end; after that, each ReadNew hands on what has been added,
 * first checking whether the log was cut or replaced. m_nPosition moves on by the bytes taken, and
 * m_nFile goes up whenever another file's lines begin, after EndOfFile has closed the old one's
 * last line. Archives go through ReadArchive, entry by entry, and skip those checks.
 */
#include "log_reader.h"

#include "opened_log.h"

std::error_code CLogReader::Open(const SScanRequest& request) {
    m_logPath = request.m_logPath;
    SOpenedLog opened;
    if (std::error_code error = OpenLogAt(m_logPath, request.m_readWindow, opened)) {
        return error;
    }
    m_source.StartProgress(opened.WindowSize());
    // Attach clears the archive and the entry number, so both are set after it.
    Attach(std::move(opened.m_pFile));
    if (opened.m_pArchive) {
        m_pArchive = std::move(opened.m_pArchive);
        m_nEntry = opened.m_archiveStart.m_nEntry;
        m_nPosition = opened.m_archiveStart.m_nOffset;
    } else {
        m_nPosition = opened.m_span.m_nOffset;
    }
    return m_pFile->Identity(m_identity);
}

std::error_code CLogReader::OpenAtEnd(const std::filesystem::path& logPath,
                                      std::uint32_t nFilesRead) {
    m_logPath = logPath;
    auto file = std::make_unique<CLogFile>();
    std::uint64_t length = 0;
    if (std::error_code error = file->Open(m_logPath)) {
        return error;
    }
    if (std::error_code error = file->Length(length)) {
        return error;
    }
    Attach(std::move(file));
    // Numbering goes on after the files already read, so places in this log do not clash with
    // theirs.
    m_nFile = nFilesRead;
    m_nPosition = length;
    return m_pFile->Identity(m_identity);
}

std::error_code CLogReader::ReadArchive() {
    while (m_nEntry < m_pArchive->EntryCount() && !m_source.Cancelled()) {
        // An entry still open was left by a cancel or an error; reading goes on in it at
        // m_nPosition.
        if (!m_pEntryBytes) {
            if (std::error_code error = m_pArchive->OpenEntry(m_nEntry, m_pEntryBytes)) {
                return error;
            }
        }
        std::uint64_t bytesRead = 0;
        const std::error_code error =
            m_source.ReadAvailable(*m_pEntryBytes, m_nFile, m_nPosition, bytesRead);
        m_nPosition += bytesRead;
        if (error || m_source.Cancelled()) {
            return error;
        }
        // This log of the archive is over (at its end or at a Ctrl-Z); the
        // next one is the next file of the scan.
        m_pEntryBytes.reset();
        // After the last entry EndOfFile is not called here, so an unfinished last line stays held
        // in the line source.
        if (++m_nEntry < m_pArchive->EntryCount()) {
            m_source.EndOfFile();
            ++m_nFile;
            m_nPosition = 0;
        }
    }
    return {};
}

std::error_code CLogReader::ReadNew() {
    if (m_pArchive) {
        return ReadArchive();
    }
    // The cut test comes first because a replacement reads the old file to its end from
    // m_nPosition, which must not lie beyond that end.
    if (std::error_code error = StartOverIfCut()) {
        return error;
    }
    if (std::error_code error = SwitchIfReplaced()) {
        return error;
    }
    return ReadToEnd();
}

std::error_code CLogReader::ReadToEnd() {
    if (m_pArchive) {
        return ReadArchive();
    }
    std::uint64_t bytesRead = 0;
    const std::error_code error =
        m_source.ReadAvailable(*m_pBytes, m_nFile, m_nPosition, bytesRead);
    // Counted even after an error, so that bytes already taken are not read twice.
    m_nPosition += bytesRead;
    // Until the next look, no thread reads on.
    m_pBytes->StopReadingAhead();
    return error;
}

std::error_code CLogReader::StartOverIfCut() {
    std::uint64_t length = 0;
    if (std::error_code error = m_pFile->Length(length)) {
        return error;
    }
    // With 5000 bytes read and a length of 1200, the log is read again from 0 as a new file. An
    // equal length only means that nothing was added.
    if (length < m_nPosition) {
        // The held line still goes out under the old number, since the line source keeps its own
        // copy until the next ReadAvailable.
        ++m_nFile;
        m_source.EndOfFile();
        m_nPosition = 0;
    }
    return {};
}

std::error_code CLogReader::SwitchIfReplaced() {
    auto current = std::make_unique<CLogFile>();
    SFileIdentity identity;
    // No file at the path just now: the game is between two logs.
    if (current->Open(m_logPath) || current->Identity(identity) || identity == m_identity) {
        return {};
    }
    return Replace(std::move(current), identity, 0);
}

std::error_code CLogReader::MoveTo(const std::filesystem::path& logPath, std::uint64_t nFrom,
                                   bool& bMoved) {
    auto next = std::make_unique<CLogFile>();
    SFileIdentity identity;
    std::uint64_t length = 0;
    bMoved = false;
    // Everything about the new log is asked before any state changes: if a step fails, the current
    // log stays, and bMoved, not an error, tells the caller.
    if (next->Open(logPath) || next->Identity(identity) || next->Length(length)) {
        return {};
    }
    // A log cut shorter since is one the game began anew: all of it is new.
    const std::uint64_t position = nFrom <= length ? nFrom : 0;
    if (std::error_code error = Replace(std::move(next), identity, position)) {
        return error;
    }
    m_logPath = logPath;
    bMoved = true;
    return {};
}

// The order matters: the old log is read out and its last line closed before the number, file and
// position change. If that read fails, the old log stays attached.
std::error_code CLogReader::Replace(std::unique_ptr<CLogFile> file, const SFileIdentity& identity,
                                    std::uint64_t position) {
    // What the old log gained before it was left is still part of it.
    if (std::error_code error = ReadToEnd()) {
        return error;
    }
    m_source.EndOfFile();
    ++m_nFile;
    Attach(std::move(file));
    m_identity = identity;
    m_nPosition = position;
    return {};
}

// Readers go before what they read: m_pBytes was built on the old *m_pFile, so it is dropped
// before m_pFile changes. Position, identity and file number are left to the caller.
void CLogReader::Attach(std::unique_ptr<CLogFile> file) {
    m_pEntryBytes.reset();
    m_pArchive.reset();
    m_nEntry = 0;
    m_pBytes.reset();
    m_pFile = std::move(file);
    m_pBytes = std::make_unique<CByteReader>(*m_pFile, m_readAhead);
}
