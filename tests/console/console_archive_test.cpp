// brindle-scan given an archived log: the same output as the plain log, and a
// damaged archive's panes of what could be read, then one line naming the
// file and the damage, exit status 1.
#include "archive_maker.h"
#include "evening_log.h"
#include "run_scan.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(BrindleScanArchive, AnArchivedLogPrintsWhatThePlainLogDoes) {
    const CTempFile plain(kEvening);
    const SScanRun expected = RunScan(Quoted(plain.Path().string()));
    // Stops the test if the plain log cannot be read, since two failed runs could agree and prove
    // nothing.
    ASSERT_EQ(expected.m_nStatus, 0);
    const std::vector<std::string> archives = {GzipOf({kEvening}),
                                               ZipOf({{"eqlog_Zudada_test.txt", kEvening}})};
    for (const std::string& archive : archives) {
        const CTempFile log(archive);
        // The empty string is a run without options. The others end in a space because the quoted
        // path is joined straight on.
        for (const std::string options : {"", "--json ", "--last 1 "}) {
            SCOPED_TRACE(options);
            const SScanRun run = RunScan(options + Quoted(log.Path().string()));
            const SScanRun plainRun = RunScan(options + Quoted(plain.Path().string()));
            EXPECT_EQ(run.m_nStatus, 0);
            EXPECT_EQ(run.m_strErr, "");
            EXPECT_EQ(run.m_strOut, plainRun.m_strOut);
        }
    }
}

TEST(BrindleScanArchive, ADamagedArchivePrintsWhatWasReadAndSaysWhatIsWrong) {
    const std::size_t cut = kEvening.find("[Mon Feb 16 21:30:00");
    // A gzip file can hold several members in a row. The first is also made alone, so that its
    // size tells where the second begins in the joined archive.
    const std::string firstMember = GzipOf({kEvening.substr(0, cut)});
    const std::string both = GzipOf({kEvening.substr(0, cut), kEvening.substr(cut)});
    // Keeps the first member whole and 12 bytes of the second, so the damage falls after the lines
    // before 21:30.
    const CTempFile log(both.substr(0, firstMember.size() + 12));
    const SScanRun run = RunScan("--pane looted " + Quoted(log.Path().string()));
    EXPECT_EQ(run.m_nStatus, 1);
    // The loot line from the whole member is still printed, while the exit status and the error
    // line report that the rest is missing.
    EXPECT_EQ(run.m_strOut, "Ring - Early\r\n");
    EXPECT_EQ(run.m_strErr,
              "brindle-scan: cannot read '" + log.Path().string() + "': truncated gzip data\n");
}

} // namespace
