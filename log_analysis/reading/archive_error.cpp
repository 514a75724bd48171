/*
 * Gives each way an archived log can be damaged its own std::error_code, in a category whose
 * message() supplies the text for people. A code holds just the enumerator's number and a pointer
 * to that category, so the text is looked up when someone asks for it.
 */
#include "archive_error.h"

#include <string>

namespace {

class CArchiveCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "archived log"; }
    std::string message(int value) const override {
        switch (static_cast<EArchiveError>(value)) {
        case EArchiveError::kTruncatedGzip:
            return "truncated gzip data";
        case EArchiveError::kBadGzipData:
            return "damaged gzip data";
        case EArchiveError::kBadGzipChecksum:
            return "bad gzip checksum";
        case EArchiveError::kTruncatedZip:
            return "truncated zip archive";
        case EArchiveError::kBadZipDirectory:
            return "damaged zip directory";
        case EArchiveError::kZipHoldsNoLog:
            return "zip holds no log";
        case EArchiveError::kZipMethodUnread:
            return "zip entry compressed by a method other than deflate";
        case EArchiveError::kZipEntryEncrypted:
            return "zip entry is encrypted";
        case EArchiveError::kBadZipData:
            return "damaged zip entry data";
        case EArchiveError::kZipEntryShort:
            return "zip entry holds less than its directory claims";
        case EArchiveError::kZipEntryLong:
            return "zip entry holds more than its directory claims";
        case EArchiveError::kBadZipChecksum:
            return "bad zip entry checksum";
        case EArchiveError::kOutOfMemory:
            return "not enough memory to inflate the archive";
        }
        // Reached by a number that no case names, so a new enumerator without its own case reads
        // as this text.
        return "damaged archive";
    }
};

} // namespace

std::error_code MakeArchiveError(EArchiveError error) {
    // One object for the program's life: codes point at it, and categories compare equal by
    // address.
    static const CArchiveCategory category;
    // The enumerators start at 1 because a code of 0 tests as no error.
    return {static_cast<int>(error), category};
}
