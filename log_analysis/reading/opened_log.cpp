/*
 * Opens a log and settles, by its kind, whether a read span or an archive start describes where
 * reading begins. The file and the archive move into the result only after each step has
 * succeeded, so an error leaves both pointers null.
 */
#include "opened_log.h"

std::error_code OpenLogAt(const std::filesystem::path& path, const CReadWindow& window,
                          SOpenedLog& opened) {
    opened = {};
    auto file = std::make_unique<CLogFile>();
    if (std::error_code error = file->Open(path)) {
        return error;
    }
    const EArchiveKind kind = ArchiveKindOf(*file);
    if (kind == EArchiveKind::kNone) {
        if (std::error_code error = FindReadSpan(*file, window, opened.m_span)) {
            return error;
        }
        opened.m_pFile = std::move(file);
        return {};
    }
    auto archive = std::make_unique<CArchiveLog>();
    if (std::error_code error = archive->Open(*file, kind)) {
        return error;
    }
    if (std::error_code error = FindArchiveStart(*archive, window, opened.m_archiveStart)) {
        return error;
    }
    // Moving the unique_ptr leaves the CLogFile at its address, where the archive opened on it
    // reads.
    opened.m_pFile = std::move(file);
    opened.m_pArchive = std::move(archive);
    return {};
}
