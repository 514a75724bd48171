// Which names in a folder are parts cut from a character's log.
#include "reading/folder_night.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct SPartNameCase {
    const char* m_szName;
    bool m_bPart;
};

// A part's name starts with eqlog_ and ends in eight digits, an underscore, six digits and .txt,
// with .gz or .zip allowed after it, in either case of letters. So 2009021 fails for having seven
// digits, and a dash between date and time fails too.
TEST(FolderNight, PartsAreLogsNamedForTheTimeTheyStart) {
    const SPartNameCase cases[] = {
        {"eqlog_Zudada_test_20090216_210000.txt", true},
        {"eqlog_Zudada_test_20090216_210000.txt.gz", true},
        {"eqlog_Zudada_test_20090216_210000.txt.zip", true},
        {"EQLOG_Zudada_test_20090216_210000.TXT.GZ", true},
        {"eqlog_Zudada_test.txt", false},
        {"eqlog_Zudada_test.txt.gz", false},
        {"eqlog_Zudada_test_2009021_210000.txt", false},
        {"eqlog_Zudada_test_20090216-210000.txt", false},
        {"eqlog_Zudada_test_20090216_21000x.txt", false},
        {"eqlog_Zudada_test_20090216_210000.log", false},
        {"eqlog_Zudada_test_20090216_210000.txt.bz2", false},
        {"log_Zudada_test_20090216_210000.txt", false},
        {"_20090216_210000.txt", false},
    };
    for (const SPartNameCase& c : cases) {
        SCOPED_TRACE(c.m_szName);
        // native() hands over the platform's own string type, wide on Windows and narrow
        // elsewhere.
        EXPECT_EQ(IsLogPartName(std::filesystem::path(c.m_szName).native()), c.m_bPart);
    }
}

} // namespace
