/*
 * Splits a log at the first line of a given time: the bytes before it go into a gzip file beside
 * the log, the bytes after it become the new log. ArchiveOldLines runs the steps in a fixed order:
 * refuse if in use, find the split, write and rename the archive, read it back, write the tail,
 * confirm the log is unchanged, and only then replace it. The archive and the tail are each held
 * by a CNewFile until both Keep() calls at the end, so an early return from any step undoes the
 * work so far. The length measured at the start bounds every later read of the log.
 */
#include "archive_old_lines.h"

#include "archive_log.h"
#include "log_file.h"
#include "log_in_use.h"
#include "new_file.h"
#include "probe_reader.h"
#include "since_search.h"
#include "time_stamp.h"

#include <cstring>
#include <memory>
#include <string>
#include <zlib.h>

namespace {

// The texts for refusals and failures of archiving itself; errors of the file system and of the
// archive reader pass through with their own categories.
class CArchivingCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "archiving"; }
    std::string message(int value) const override {
        switch (static_cast<EArchivingError>(value)) {
        case EArchivingError::kWrittenLately:
            return "the log was written in the last 10 minutes: the game may be writing it";
        case EArchivingError::kHeldOpen:
            return "a program has the log open: the game may be writing it";
        case EArchivingError::kNothingBefore:
            return "no line of the log comes before that time";
        case EArchivingError::kArchiveExists:
            return "the archive's file already exists";
        case EArchivingError::kReadBackDiffers:
            return "the archive read back differs from the log";
        case EArchivingError::kLogChanged:
            return "the log changed while it was archived";
        }
        return "cannot archive";
    }
};

// 15 asks for zlib's largest window, 32 KiB; the added 16 makes zlib write a gzip header and
// trailer instead of its own format.
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kGzipLevel = 6;
constexpr std::string_view kArchiveSuffix = ".gz";
// Beside the file it becomes, until it is put in its place.
constexpr std::string_view kPartSuffix = ".brindle-part";

std::error_code Step(const SArchivingSeams& seams, std::string_view step) {
    // An empty std::function throws when called, so the default seams, which hold none, are passed
    // over here.
    return seams.m_beforeStep ? seams.m_beforeStep(step) : std::error_code{};
}

// Reads the bytes [from, to) of file a block at a time into onBlock.
template <typename OnBlock>
std::error_code ReadSpanOf(const CLogFile& file, std::uint64_t from, std::uint64_t to,
                           OnBlock onBlock) {
    auto block = std::make_unique_for_overwrite<char[]>(kReadAheadBlockSize);
    for (std::uint64_t at = from; at < to;) {
        // Cut to what is left, so that the last block never reads past to: bytes appended to the
        // log since it was measured stay out.
        const auto ask =
            static_cast<std::size_t>(std::min<std::uint64_t>(kReadAheadBlockSize, to - at));
        std::size_t got = 0;
        if (std::error_code error = file.ReadAt(at, block.get(), ask, got)) {
            return error;
        }
        // Nothing read before to means the file is now shorter than measured. Without this the
        // loop would ask at the same offset for ever.
        if (got == 0) {
            return MakeArchivingError(EArchivingError::kLogChanged);
        }
        if (std::error_code error = onBlock(std::string_view(block.get(), got))) {
            return error;
        }
        // Moves by what was read, not what was asked, so a short read is simply continued.
        at += got;
    }
    return {};
}

// Deflates the log's first length bytes into out as one gzip member.
std::error_code WriteGzip(const CLogFile& log, std::uint64_t length, CNewFile& out) {
    z_stream stream{};
    if (deflateInit2(&stream, kGzipLevel, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return std::make_error_code(std::errc::not_enough_memory);
    }
    // Frees zlib's state on every way out. It is made only once deflateInit2 has succeeded, and is
    // destroyed before the stream it points to.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> owner(&stream, deflateEnd);
    auto deflated = std::make_unique_for_overwrite<char[]>(kReadAheadBlockSize);
    const auto deflateAll = [&](std::string_view bytes, int flush) -> std::error_code {
        // zlib's next_in is not const in its default build, hence the cast; deflate does not write
        // to its input.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream.avail_in = static_cast<uInt>(bytes.size());
        int result = Z_OK;
        // A full output buffer may mean that zlib holds more, so it is called again with an empty
        // one. Room left over means that this input is used up. When finishing, that is not
        // enough: the loop goes on until zlib reports the end of the stream.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(deflated.get());
            stream.avail_out = static_cast<uInt>(kReadAheadBlockSize);
            result = deflate(&stream, flush);
            if (std::error_code error =
                    out.Write(deflated.get(), kReadAheadBlockSize - stream.avail_out)) {
                return error;
            }
        } while (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
        return {};
    };
    if (std::error_code error = ReadSpanOf(log, 0, length, [&](std::string_view bytes) {
            return deflateAll(bytes, Z_NO_FLUSH);
        })) {
        return error;
    }
    // Writes out what zlib still holds back and then the gzip trailer with its CRC and length. It
    // must run once, after the last block, even though it brings no new bytes.
    return deflateAll({}, Z_FINISH);
}

// Whether the archive at path inflates to the log's first length bytes.
std::error_code CheckArchive(const std::filesystem::path& path, const CLogFile& log,
                             std::uint64_t length) {
    // Opened anew by path, so that what is compared is the file in its final place. The archive
    // and the entry's stream below refer to this object and are declared after it, so they go
    // first.
    CLogFile archiveFile;
    if (std::error_code error = archiveFile.Open(path)) {
        return error;
    }
    CArchiveLog archive;
    if (std::error_code error = archive.Open(archiveFile, ArchiveKindOf(archiveFile))) {
        return error;
    }
    std::unique_ptr<CArchiveEntryBytes> bytes;
    // A freshly written archive must hold exactly one log. Failing to open that entry counts as a
    // difference too, whatever its own error was.
    if (archive.EntryCount() != 1 || archive.OpenEntry(0, bytes)) {
        return MakeArchivingError(EArchivingError::kReadBackDiffers);
    }
    std::uint64_t inflated = 0;
    if (std::error_code error = ReadSpanOf(log, 0, length, [&](std::string_view logBytes) {
            // Blocks of the log and inflated blocks need not end at the same place, so each turn
            // compares the part both hold. With 100 log bytes left and 60 inflated ones, it
            // compares 60, then fetches more at the new offset for the other 40.
            while (!logBytes.empty()) {
                std::string_view archived;
                if (std::error_code readError = bytes->BytesAt(inflated, archived)) {
                    return readError;
                }
                const std::size_t common = std::min(archived.size(), logBytes.size());
                // logBytes is not empty here, so nothing in common means that the archive ended
                // before the log's part did.
                if (common == 0 || std::memcmp(archived.data(), logBytes.data(), common) != 0) {
                    return MakeArchivingError(EArchivingError::kReadBackDiffers);
                }
                inflated += common;
                logBytes.remove_prefix(common);
            }
            return std::error_code{};
        })) {
        return error;
    }
    std::string_view rest;
    // One more request, just past the last byte compared: it must come back empty, or the archive
    // holds too much. It also makes the stream run to its end, so an error found there is still
    // reported before the log is touched.
    if (std::error_code error = bytes->BytesAt(inflated, rest)) {
        return error;
    }
    return rest.empty() ? std::error_code{} : MakeArchivingError(EArchivingError::kReadBackDiffers);
}

// The archive beside the log: the log's name, the first archived stamp, .gz.
std::filesystem::path ArchivePath(const std::filesystem::path& logPath, const CLogFile& log,
                                  std::uint64_t length) {
    // Looks from the top for the first line with a stamp, reading only a stamp's length at each
    // try. The search ends at length, the split, so a stamp among the kept lines cannot name the
    // archive.
    CProbeReader probe(log, length);
    std::string_view head;
    std::int64_t first = 0;
    for (std::uint64_t at = 0; at < length;) {
        // A read error only ends the search. The name is then made from time 0, as it is when no
        // line carries a stamp.
        if (probe.BytesAt(at, kTimeStampLength, head) || head.empty()) {
            break;
        }
        if (const auto seconds = LineStampSeconds(head)) {
            first = *seconds;
            break;
        }
        const std::size_t lineFeed = head.find('\n');
        // Steps to the byte after the line feed: found at index 2, it moves at on by 3. With none
        // in sight it moves on by all that was read, which is at least one byte, so the loop ends.
        at += lineFeed == std::string_view::npos ? head.size() : lineFeed + 1;
    }
    std::filesystem::path path = logPath;
    // For a log named combat.txt this gives combat_, the time, then .txt.gz; the log's own
    // extension stays inside the name.
    path.replace_filename(logPath.stem().string() + "_" + FileNameTime(first) +
                          logPath.extension().string() + std::string(kArchiveSuffix));
    return path;
}

// Whether the log at logPath is still the file of log, of length bytes.
bool LogUnchanged(const CLogFile& log, const std::filesystem::path& logPath, std::uint64_t length,
                  const SFileIdentity& identity) {
    // Two things are compared: the length through the handle already open, which shows lines
    // appended to the log, and the identity of whatever the path names now, which shows a log
    // replaced by another file. Any call that fails counts as a change, so doubt keeps the old
    // log.
    std::uint64_t lengthNow = 0;
    CLogFile atPath;
    SFileIdentity identityNow;
    return !log.Length(lengthNow) && lengthNow == length && !atPath.Open(logPath) &&
           !atPath.Identity(identityNow) && identityNow == identity;
}

std::error_code KeepWriteTime(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    // Both calls use the overload that reports through error, so a failure comes back as a code
    // and does not throw.
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(from, error);
    if (!error) {
        std::filesystem::last_write_time(to, written, error);
    }
    return error;
}

std::filesystem::path PartPath(const std::filesystem::path& path) {
    std::filesystem::path part = path;
    // += extends the file name itself, where /= would add a folder level. The part file thus lies
    // in the same folder as its target, so the rename need not cross volumes.
    part += std::string(kPartSuffix);
    return part;
}

} // namespace

std::error_code MakeArchivingError(EArchivingError error) {
    static const CArchivingCategory category;
    return {static_cast<int>(error), category};
}

std::error_code ArchiveOldLines(const std::filesystem::path& logPath, const SSinceTime& before,
                                SArchived& archived, const SArchivingSeams& seams) {
    // Emptied first and filled only after the last step, so a failed call reports no archive.
    archived = {};
    bool bInUse = false;
    if (std::error_code error =
            WrittenLately(logPath, std::filesystem::file_time_type::clock::now(), bInUse)) {
        return error;
    }
    if (bInUse) {
        return MakeArchivingError(EArchivingError::kWrittenLately);
    }
    if (std::error_code error = HeldOpen(logPath, bInUse)) {
        return error;
    }
    if (bInUse) {
        return MakeArchivingError(EArchivingError::kHeldOpen);
    }
    // Closed before the log is replaced: Windows renames over no open file.
    auto pLog = std::make_unique<CLogFile>();
    // Refers to the object pLog owns, so it must not be used after the reset below.
    const CLogFile& log = *pLog;
    std::uint64_t length = 0;
    SFileIdentity identity;
    std::uint64_t start = 0;
    if (std::error_code error = pLog->Open(logPath)) {
        return error;
    }
    if (std::error_code error = log.Length(length)) {
        return error;
    }
    if (std::error_code error = log.Identity(identity)) {
        return error;
    }
    // start is the byte offset of the first line to keep. In a log of 1000 bytes with start 700,
    // bytes 0 to 699 are archived and 700 to 999 stay. Should start equal length, everything is
    // archived and the tail is an empty file.
    if (std::error_code error = FindSinceStart(log, length, before, start)) {
        return error;
    }
    if (start == 0) {
        return MakeArchivingError(EArchivingError::kNothingBefore);
    }
    const std::filesystem::path archivePath = ArchivePath(logPath, log, start);
    std::error_code existsError;
    // exists() returns false when it cannot tell, so the error is tested as well. An archive of
    // the same name is refused here, before the rename below could replace it.
    if (std::filesystem::exists(archivePath, existsError) || existsError) {
        return existsError ? existsError : MakeArchivingError(EArchivingError::kArchiveExists);
    }

    // The archive, whole and checked, before the log is touched.
    CNewFile archive;
    if (std::error_code error = Step(seams, kStepWriteArchive)) {
        return error;
    }
    if (std::error_code error = archive.Create(PartPath(archivePath))) {
        return error;
    }
    if (std::error_code error = WriteGzip(log, start, archive)) {
        return error;
    }
    // Must come before the rename, so that the final name never stands for a half-written archive.
    if (std::error_code error = archive.Finish()) {
        return error;
    }
    if (std::error_code error = RenameOver(archive.Path(), archivePath)) {
        return error;
    }
    // From here on, a failure removes the archive again: the log still holds
    // every line.
    archive.MovedTo(archivePath);
    if (std::error_code error = Step(seams, kStepReadBack)) {
        return error;
    }
    if (std::error_code error = CheckArchive(archivePath, log, start)) {
        return error;
    }

    // The log's tail beside it, then in its place.
    CNewFile tail;
    if (std::error_code error = Step(seams, kStepWriteTail)) {
        return error;
    }
    if (std::error_code error = tail.Create(PartPath(logPath))) {
        return error;
    }
    // Copied from the log still open, up to the length measured at the start. Later lines are not
    // in the tail, which is why the length is compared again before the log is replaced.
    if (std::error_code error = ReadSpanOf(log, start, length, [&tail](std::string_view bytes) {
            return tail.Write(bytes.data(), bytes.size());
        })) {
        return error;
    }
    if (std::error_code error = tail.Finish()) {
        return error;
    }
    // The kept lines were last written when the log was: a log that looked
    // written just now would pass for the one being played.
    if (std::error_code error = KeepWriteTime(logPath, tail.Path())) {
        return error;
    }
    // A line the game wrote meanwhile would be lost with the old log.
    if (!LogUnchanged(log, logPath, length, identity)) {
        return MakeArchivingError(EArchivingError::kLogChanged);
    }
    pLog.reset();
    if (std::error_code error = Step(seams, kStepReplaceLog)) {
        return error;
    }
    // The first step that changes the log itself. Every return above leaves it as it was.
    if (std::error_code error = RenameOver(tail.Path(), logPath)) {
        return error;
    }
    // Only now may the new files outlive this call. Kept any earlier, a failed rename would leave
    // an archive of lines that the log still holds.
    tail.Keep();
    archive.Keep();
    archived = {archivePath, start, length - start};
    return {};
}
