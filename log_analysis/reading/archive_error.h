// What is wrong with an archived log, as a read error of its own category, so
// that each front end names the file and says what the archive lacks.
#pragma once

#include <system_error>

enum class EArchiveError {
    kTruncatedGzip = 1,
    kBadGzipData,
    kBadGzipChecksum,
    kTruncatedZip,
    kBadZipDirectory,
    kZipHoldsNoLog,
    kZipMethodUnread,
    kZipEntryEncrypted,
    kBadZipData,
    kZipEntryShort,
    kZipEntryLong,
    kBadZipChecksum,
    kOutOfMemory,
};

std::error_code MakeArchiveError(EArchiveError error);
