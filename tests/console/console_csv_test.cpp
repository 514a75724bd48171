// brindle-scan --csv: the table that the window's File > Save Results As...
// writes, byte for byte.
#include "run_scan.h"
#include "saved_results_log.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each expected table is joined from the same three constants, so the cases differ only in which
// row groups follow the header.
TEST(BrindleScanCsv, TheHeaderThenEveryRollRowThenEveryLootRow) {
    const CTempFile log(kSavedResultsLog);
    const std::string path = Quoted(log.Path().string());
    const SScanRun both = RunScan("--csv " + path);
    EXPECT_EQ(both.m_nStatus, 0);
    EXPECT_EQ(both.m_strOut,
              kSavedResultsTableHead + kSavedResultsRollRows + kSavedResultsLootRows);
    // With one pane chosen, the header stays and the other pane's rows go. The two runs also put
    // --pane on either side of --csv.
    EXPECT_EQ(RunScan("--csv --pane random " + path).m_strOut,
              kSavedResultsTableHead + kSavedResultsRollRows);
    EXPECT_EQ(RunScan("--pane looted --csv " + path).m_strOut,
              kSavedResultsTableHead + kSavedResultsLootRows);
}

TEST(BrindleScanCsv, AnEmptyLogIsTheHeaderAloneAndAMissingOneNothing) {
    const CTempFile log("");
    EXPECT_EQ(RunScan("--csv " + Quoted(log.Path().string())).m_strOut, kSavedResultsTableHead);
    // The status tells a missing log from an empty one, and stdout stays empty: not even the
    // header is written.
    const SScanRun missing = RunScan("--csv /no/such/eqlog.txt");
    EXPECT_EQ(missing.m_nStatus, 1);
    EXPECT_EQ(missing.m_strOut, "");
}

TEST(BrindleScanCsv, NotWithJson) {
    ExpectUsageError(RunScan("--csv --json x.txt"), "--json and --csv");
}

} // namespace
