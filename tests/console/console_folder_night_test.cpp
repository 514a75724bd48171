// brindle-scan --since TIME DIR and --last N DIR: the folder's night, the
// parts of the log of the character who played last and its live log read
// as one, each log named on stderr; a folder without a live log is an error.
#include "archive_maker.h"
#include "evening_log.h"
#include "run_scan.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The first part is everything before the first line of 21:30:00 and the second everything from it
// on, so the two joined are kEvening again. If the time were missing from the text, find would
// give npos and substr would throw before a test had run.
const std::size_t kCut = kEvening.find("[Mon Feb 16 21:30:00");
const std::string kFirstPart = kEvening.substr(0, kCut);
const std::string kSecondPart = kEvening.substr(kCut);
// This position counts from the start of kSecondPart, not of kEvening.
const std::size_t kRollCut = kSecondPart.find("[Mon Feb 16 21:30:02");
// A decoy for files that must not be read: its time lies within the nights asked for, so a wrong
// choice of file would add a Gem to the looted pane.
const std::string kOtherLoot = "[Mon Feb 16 21:10:00 2009] --Other has looted a Gem.--\r\n";

// The age is handed to the folder with the name and the content; the content may also be the bytes
// of an archive.
struct SFolderFile {
    std::string m_strName;
    std::chrono::seconds m_age;
    std::string m_strContent;
};

struct SFolderCase {
    const char* m_szName;
    std::vector<SFolderFile> m_files;
    std::string m_strOptions;
    std::string m_strOut;
    std::vector<std::string> m_read; // the logs named on stderr, in order
};

// The live log with the smallest age picks the character: Zudada's at 10 seconds beats Riviro's at
// 30 minutes. His log of another server stays out too, and so do names with a date of seven
// digits, a letter in the time or the ending .log. A part from before the time asked for is still
// named as read, but its Ring is not listed.
TEST(BrindleScanFolderNight, AFolderFromATimeReadsItsCharactersNight) {
    const std::string live = "eqlog_Zudada_test.txt";
    const std::string part = "eqlog_Zudada_test_20090216_210000.txt";
    const std::vector<SFolderCase> cases = {
        {"a rotated part and the live log",
         {{part, 3h, kFirstPart}, {live, 1h, kSecondPart}},
         "--since '2009-02-16 20:00' --pane looted",
         "Ring - Early\r\nCap - Late\r\n",
         {part, live}},
        {"a part archived and the live part",
         {{part + ".gz", 3h, GzipOf({kFirstPart})}, {live, 1h, kSecondPart}},
         "--since '2009-02-16 20:00' --pane looted",
         "Ring - Early\r\nCap - Late\r\n",
         {part + ".gz", live}},
        {"a part zipped, a part plain and the live log, in the order of their names",
         {{"eqlog_Zudada_test_20090216_213000.txt", 2h, kSecondPart.substr(0, kRollCut)},
          {part + ".zip", 3h, ZipOf({{part, kFirstPart}})},
          {live, 1h, kSecondPart.substr(kRollCut)}},
         "--last 1 --pane random",
         "\r\n[Mon Feb 16 21:00:05 2009]\r\n1) Riviro rolled 91 (1 - 100).\r\n"
         "2) Zudada rolled 64 (1 - 100).\r\n",
         {part + ".zip", "eqlog_Zudada_test_20090216_213000.txt", live}},
        {"from the time on, the parts before it read nothing",
         {{part, 3h, kFirstPart}, {live, 1h, kSecondPart}},
         "--since '2009-02-16 21:30' --pane looted",
         "Cap - Late\r\n",
         {part, live}},
        {"the character who played last, not the others",
         {{"eqlog_Riviro_test.txt", 30min, kOtherLoot},
          {"eqlog_Riviro_test_20090216_210000.txt", 4h, kOtherLoot},
          {"eqlog_Zudada_other_20090216_210000.txt", 4h, kOtherLoot},
          {part, 3h, kFirstPart},
          {live, 10s, kSecondPart}},
         "--since '2009-02-16 20:00' --pane looted",
         "Ring - Early\r\nCap - Late\r\n",
         {part, live}},
        {"names that only look like a part's",
         {{"eqlog_Zudada_test_2009021_210000.txt", 3h, kOtherLoot},
          {"eqlog_Zudada_test_20090216_210000.log", 3h, kOtherLoot},
          {"eqlog_Zudada_test_20090216_21000x.txt", 3h, kOtherLoot},
          {live, 1h, kEvening}},
         "--since '2009-02-16 20:00' --pane looted",
         "Ring - Early\r\nCap - Late\r\n",
         {live}},
    };
    for (const SFolderCase& c : cases) {
        SCOPED_TRACE(c.m_szName);
        const CTempFolder folder;
        for (const SFolderFile& file : c.m_files) {
            folder.File(file.m_strName, file.m_age, file.m_strContent);
        }
        const SScanRun run = RunScan(c.m_strOptions + " " + Quoted(folder.Path().string()));
        // This is the whole of stderr, one line for each log in the order of reading, so a log
        // read too many fails the test even if it adds nothing to the pane.
        std::string read;
        for (const std::string& name : c.m_read) {
            read += "brindle-scan: reading '" + (folder.Path() / name).string() + "'\n";
        }
        EXPECT_EQ(run.m_nStatus, 0);
        EXPECT_EQ(run.m_strOut, c.m_strOut);
        EXPECT_EQ(run.m_strErr, read);
    }
}

// A part alone is not enough, though it holds the whole evening: without a live log the run stops
// with status 1 and prints no pane.
TEST(BrindleScanFolderNight, AFolderWithoutALiveLogIsAnError) {
    const CTempFolder folder;
    folder.File("eqlog_Zudada_test_20090216_210000.txt", 1h, kEvening);
    const SScanRun run = RunScan("--since 1h " + Quoted(folder.Path().string()));
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_EQ(run.m_strOut, "");
    EXPECT_EQ(run.m_strErr, "brindle-scan: no live log (eqlog_<Character>_<server>.txt) is in '" +
                                folder.Path().string() + "'\n");
}

} // namespace
