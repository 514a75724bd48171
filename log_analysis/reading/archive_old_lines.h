// Archiving a log's old lines, the size problem itself: the lines before the
// first one stamped at or after a time go into a gzip file beside the log,
// named by the first archived stamp so that archives sort by date; the rest
// stays as the log. Nothing may be lost: the archive is written beside as a
// part file, flushed, put in its place and read back against the log before
// the log is touched; the log is then replaced by its tail the way a save is
// (written beside it, flushed, then put in its place in one step), so at no
// moment does neither file hold a line. It refuses while the game may be
// writing the log (log_in_use.h). A refusal or a failure leaves both files as
// they were.
#pragma once

#include "scan_request.h"

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

enum class EArchivingError {
    kWrittenLately = 1,
    kHeldOpen,
    kNothingBefore,
    kArchiveExists,
    kReadBackDiffers,
    kLogChanged,
};

std::error_code MakeArchivingError(EArchivingError error);

// The steps, in order, at which a test may make archiving fail as a full disk
// or an unwritable folder would.
inline constexpr std::string_view kStepWriteArchive = "write archive";
inline constexpr std::string_view kStepReadBack = "read back";
inline constexpr std::string_view kStepWriteTail = "write tail";
inline constexpr std::string_view kStepReplaceLog = "replace log";

struct SArchivingSeams {
    // Called before each step; an error fails the step.
    std::function<std::error_code(std::string_view step)> m_beforeStep;
};

struct SArchived {
    std::filesystem::path m_archivePath;
    std::uint64_t m_nArchivedBytes = 0;
    std::uint64_t m_nKeptBytes = 0;
};

std::error_code ArchiveOldLines(const std::filesystem::path& logPath, const SSinceTime& before,
                                SArchived& archived, const SArchivingSeams& seams = {});
