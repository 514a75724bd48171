// brindle-scan --csv: the table that the window's File > Save Results As...
// writes, byte for byte.
#include "run_scan.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kHead =
    "\xEF\xBB\xBFkind,set,rank,name,result,low,high,marks,item,looter,count,source,how\r\n";

// A roll set whose names hold a quote and a byte above 127, and loot lines
// with a comma, a quote and Windows-1252 letters, loot before the set closes.
const std::string kLog =
    "[Mon Feb 16 21:34:50 2009] **A Magic Die is rolled by \"Zo\xeb\".\r\n"
    "[Mon Feb 16 21:34:50 2009] **It could have been any number from 1 to 100, but this time it "
    "turned up a 64.\r\n"
    "[Mon Feb 16 21:34:53 2009] **A Magic Die is rolled by Riviro.\r\n"
    "[Mon Feb 16 21:34:53 2009] **It could have been any number from 1 to 100, but this time it "
    "turned up a 91.\r\n"
    "[Mon Feb 16 21:35:02 2009] --Riviro has looted a Shield of \"Ice\", Worn.--\r\n"
    "[Mon Feb 16 21:35:05 2009] --You have looted a Fl\xe2me Sword\x99.--\r\n"
    "[Mon Feb 16 21:35:10 2009] ---------------------------\r\n";

const std::string kRollRows =
    "roll,[Mon Feb 16 21:34:50 2009],1,Riviro,91,1,100,,,,,,\r\n"
    "roll,[Mon Feb 16 21:34:50 2009],2,\"\"\"Zo\xC3\xAB\"\"\",64,1,100,,,,,,\r\n";
const std::string kLootRows = "loot,,,,,,,,\"Shield of \"\"Ice\"\", Worn\",Riviro,,,\r\n"
                              "loot,,,,,,,,Fl\xC3\xA2me Sword\xE2\x84\xA2,You,,,\r\n";

TEST(BrindleScanCsv, TheHeaderThenEveryRollRowThenEveryLootRow) {
    const CTempFile log(kLog);
    const std::string path = Quoted(log.Path().string());
    const SScanRun both = RunScan("--csv " + path);
    EXPECT_EQ(both.m_nStatus, 0);
    EXPECT_EQ(both.m_strOut, kHead + kRollRows + kLootRows);
    EXPECT_EQ(RunScan("--csv --pane random " + path).m_strOut, kHead + kRollRows);
    EXPECT_EQ(RunScan("--pane looted --csv " + path).m_strOut, kHead + kLootRows);
}

TEST(BrindleScanCsv, AnEmptyLogIsTheHeaderAloneAndAMissingOneNothing) {
    const CTempFile log("");
    EXPECT_EQ(RunScan("--csv " + Quoted(log.Path().string())).m_strOut, kHead);
    const SScanRun missing = RunScan("--csv /no/such/eqlog.txt");
    EXPECT_EQ(missing.m_nStatus, 1);
    EXPECT_EQ(missing.m_strOut, "");
}

TEST(BrindleScanCsv, NotWithJson) {
    ExpectUsageError(RunScan("--csv --json x.txt"), "--json and --csv");
}

} // namespace
