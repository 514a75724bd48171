// A log opened at the start of its read window, as every reader of a log
// needs it: the file, and, for an archive, its logs and where reading starts
// in them; for a plain log, the span to read.
#pragma once

#include "archive_log.h"
#include "archive_window.h"
#include "log_file.h"
#include "read_window.h"
#include "scan_request.h"

#include <filesystem>
#include <memory>
#include <system_error>

struct SOpenedLog {
    std::unique_ptr<CLogFile> m_pFile;
    std::unique_ptr<CArchiveLog> m_pArchive; // reads m_pFile; null for a plain log
    SArchiveStart m_archiveStart;            // with m_pArchive
    SReadSpan m_span;                        // without it

    // The bytes the reading of the window expects: the progress base.
    std::uint64_t WindowSize() const {
        return m_pArchive ? m_archiveStart.m_nSize : m_span.m_nSize;
    }
};

std::error_code OpenLogAt(const std::filesystem::path& path, const CReadWindow& window,
                          SOpenedLog& opened);
