// Archiving a log's old lines: the archive and the kept log together are the
// old log byte for byte, and read back as one night; a log the game may be
// writing is refused, and a failure at any step leaves both files as they
// were, with nothing left beside them.
#include "archive_maker.h"
#include "evening_log.h"
#include "reading/archive_old_lines.h"
#include "reading/time_stamp.h"
#include "recording_sink.h"
#include "scan_fixture.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const SSinceTime kHalfPast{false, CalendarSeconds(2009, 2, 16, 21, 30, 0)};
// Where the old log splits: the byte offset of the first line stamped 21:30:00. Bytes before it
// belong in the archive; that line and what follows stay in the log.
const std::size_t kCut = kEvening.find("[Mon Feb 16 21:30:00");
const char* const kLogName = "eqlog_Zudada_test.txt";
// The log's name with a stamp before its extension, then .gz. The stamp reads 21:00:00, so it is
// not the cut's time, 21:30:00.
const char* const kArchiveName = "eqlog_Zudada_test_20090216_210000.txt.gz";

// Read in binary, so that line ends compare byte for byte. A file that cannot be opened reads as
// empty text.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no set order. Sorted by bytes, the log comes before its archive,
    // since '.' sorts before '_'.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ArchiveOldLines, ArchiveAndKeptLogAreTheOldLogAndReadAsItsNight) {
    const CTempFolder folder;
    const fs::path log = folder.File(kLogName, 1h, kEvening);
    // Taken before the archiving, which rewrites the log and could give it a new write time.
    const fs::file_time_type written = fs::last_write_time(log);
    SArchived archived;
    ASSERT_FALSE(ArchiveOldLines(log, kHalfPast, archived));
    EXPECT_EQ(archived.m_archivePath, folder.Path() / kArchiveName);
    EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{kLogName, kArchiveName}));
    const std::string archive = Contents(archived.m_archivePath);
    EXPECT_EQ(Gunzipped(archive), kEvening.substr(0, kCut));
    EXPECT_EQ(Contents(log), kEvening.substr(kCut));
    // Both counts are of log text: the archive's is its inflated length, not the size of the gzip
    // file.
    EXPECT_EQ(archived.m_nArchivedBytes, kCut);
    EXPECT_EQ(archived.m_nKeptBytes, kEvening.size() - kCut);
    // Not written by the game since: the log's old write time stays.
    EXPECT_EQ(fs::last_write_time(log), written);

    CRecordingSink sink;
    // The older part goes first and the kept log follows. The recorded calls include the clear and
    // the progress steps, so the two files must scan as one log, not merely fill the panes alike.
    sink.m_request.m_logPath = archived.m_archivePath;
    sink.m_request.m_moreLogs = {log};
    sink.Scan();
    EXPECT_EQ(sink.m_calls, ScanContent(kEvening)->m_calls);
}

// Each case departs in one respect from a log that would be archived: an hour old, closed, with
// lines before 21:30:00 and no archive beside it.
struct SRefusalCase {
    const char* m_szName;
    std::chrono::seconds m_age; // of the log's last write
    SSinceTime m_before;
    bool m_bHeldOpen;
    bool m_bArchiveThere;
    EArchivingError m_reason;
};

TEST(ArchiveOldLines, RefusesAndChangesNothing) {
    const SRefusalCase cases[] = {
        {"a log written just now", 0s, kHalfPast, false, false, EArchivingError::kWrittenLately},
        {"a log written nine minutes ago", 9min, kHalfPast, false, false,
         EArchivingError::kWrittenLately},
        {"a log held open", 1h, kHalfPast, true, false, EArchivingError::kHeldOpen},
        {"no line before the time", 1h, SSinceTime{false, CalendarSeconds(2009, 2, 16, 20, 0, 0)},
         false, false, EArchivingError::kNothingBefore},
        {"the archive there already", 1h, kHalfPast, false, true, EArchivingError::kArchiveExists},
    };
    for (const SRefusalCase& c : cases) {
        SCOPED_TRACE(c.m_szName);
        const CTempFolder folder;
        const fs::path log = folder.File(kLogName, c.m_age, kEvening);
        if (c.m_bArchiveThere) {
            folder.File(kArchiveName, 1h, "an older archive");
        }
        // Listed after the set-up, so an archive put there beforehand counts as unchanged.
        const std::vector<std::string> before = FileNames(folder.Path());
        // Declared outside the branch so that the file stays open during the call; opening it for
        // reading is enough to be refused.
        std::ifstream holder;
        if (c.m_bHeldOpen) {
            holder.open(log, std::ios::binary);
        }
        SArchived archived;
        EXPECT_EQ(ArchiveOldLines(log, c.m_before, archived), MakeArchivingError(c.m_reason));
        holder.close();
        EXPECT_EQ(Contents(log), kEvening);
        EXPECT_EQ(FileNames(folder.Path()), before);
    }
}

TEST(ArchiveOldLines, AFailureAtAnyStepLeavesBothFilesAsTheyWere) {
    // As a full disk or an unwritable folder would fail it.
    for (const std::string_view failing :
         {kStepWriteArchive, kStepReadBack, kStepWriteTail, kStepReplaceLog}) {
        SCOPED_TRACE(failing);
        const CTempFolder folder;
        const fs::path log = folder.File(kLogName, 1h, kEvening);
        SArchivingSeams seams;
        // Fails just the step under test; an empty error code lets the others go ahead.
        seams.m_beforeStep = [failing](std::string_view step) {
            return step == failing ? std::make_error_code(std::errc::no_space_on_device)
                                   : std::error_code{};
        };
        SArchived archived;
        EXPECT_EQ(ArchiveOldLines(log, kHalfPast, archived, seams), std::errc::no_space_on_device);
        EXPECT_EQ(Contents(log), kEvening);
        // Only the log may remain: a step that fails once the archive is written must take the
        // archive away too.
        EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{kLogName});
    }
}

} // namespace
