// brindle-scan --awards: the night's awards in place of the panes, as an
// aligned table at the end, a CSV table, or a JSON record each time an award
// is made or changes.
#include "night_lines.h"
#include "run_scan.h"
#include "strict_json.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// A call and a roll set looted by its winner after the set closed; then a tie
// called in a tell to the player (no call), never looted.
const std::string kNight =
    At("21:10:00", "You tell your raid, 'Cloak of Flames 333'") +
    Roll("21:10:05", "Elyssa", 333, 301) + Roll("21:10:07", "Tashen", 333, 214) +
    At("21:11:00", "---------------------------") +
    At("21:11:30", "--Elyssa has looted a Cloak of Flames.--") +
    At("21:12:00", "Morwen tells you, 'Mithril Greaves 321'") +
    Roll("21:12:05", "Morwen", 321, 290) + Roll("21:12:06", "Quillan", 321, 290) +
    At("21:13:00", "---------------------------");

TEST(BrindleScanAwards, EachFormatWritesTheNightsAwards) {
    const CTempFile log(kNight);
    // The table and the JSON end their lines in \n, the CSV in \r\n after a UTF-8 byte order mark.
    // The CSV quotes the cell "Quillan, Morwen" because the comma in it would otherwise start a
    // new column. In the JSON case the \n stands in ordinary literals of its own, as a raw string
    // would keep it as a backslash and an n. Two awards give three records there: id 1 comes
    // twice, and only its status and looted_by differ.
    const SOutputCase cases[] = {
        {"--current-forms --awards",
         "Time                      Item             Range  Winner           Roll  Runner-up   "
         "Looted By  Status\n"
         "------------------------  ---------------  -----  ---------------  ----  ----------  "
         "---------  ------\n"
         "Fri Mar 20 21:10:05 2026  Cloak of Flames  0-333  Elyssa           301   Tashen 214  "
         "Elyssa     looted\n"
         "Fri Mar 20 21:12:05 2026                   0-321  Quillan, Morwen  290                "
         "          tie\n"},
        {"--current-forms --awards --csv",
         "\xEF\xBB\xBFid,set,item,named_by,low,high,winners,roll,runner_up,runner_up_roll,status,"
         "looted_by,looted_for,confirmed,night,wins_tonight,copy,copies,lowest_wins,settled_by,"
         "tier,declared,flags,not_counted\r\n"
         "1,[Fri Mar 20 21:10:05 2026],Cloak of Flames,call,0,333,Elyssa,301,Tashen,214,looted,"
         "Elyssa,,true,1,1,1,1,false,,,,,\r\n"
         "2,[Fri Mar 20 21:12:05 2026],,,0,321,\"Quillan, Morwen\",290,,,tie,,,true,1,0,1,1,false,"
         ",,,,\r\n"},
        // Made as its set closes (not looted yet), then again once the item
        // is handed out.
        {"--current-forms --awards --json",
         R"({"type":"award","id":1,"set":"[Fri Mar 20 21:10:05 2026]","item":"Cloak of Flames",)"
         R"("named_by":"call","low":0,"high":333,"winners":["Elyssa"],"roll":301,)"
         R"("runner_up":{"name":"Tashen","roll":214},"status":"not_looted","looted_by":"","looted_for":"",)"
         R"("confirmed":true,"night":1,"wins_tonight":1,"lowest_wins":false,"copy":1,"copies":1,"settled_by":"","tier":"","tiers":[],"declared":"","flags":[],"not_counted":[]})"
         "\n"
         R"({"type":"award","id":1,"set":"[Fri Mar 20 21:10:05 2026]","item":"Cloak of Flames",)"
         R"("named_by":"call","low":0,"high":333,"winners":["Elyssa"],"roll":301,)"
         R"("runner_up":{"name":"Tashen","roll":214},"status":"looted","looted_by":"Elyssa","looted_for":"",)"
         R"("confirmed":true,"night":1,"wins_tonight":1,"lowest_wins":false,"copy":1,"copies":1,"settled_by":"","tier":"","tiers":[],"declared":"","flags":[],"not_counted":[]})"
         "\n"
         R"({"type":"award","id":2,"set":"[Fri Mar 20 21:12:05 2026]","item":"","named_by":"",)"
         R"("low":0,"high":321,"winners":["Quillan","Morwen"],"roll":290,"runner_up":null,)"
         R"("status":"tie","looted_by":"","looted_for":"",)"
         R"("confirmed":true,"night":1,"wins_tonight":0,"lowest_wins":false,"copy":1,"copies":1,"settled_by":"","tier":"","tiers":[],"declared":"","flags":[],"not_counted":[]})"
         "\n"},
    };
    ExpectOutputs(cases, log.Path().string());

    // The expected text above is typed by hand and could itself be malformed JSON, so the records
    // are printed once more and parsed.
    const SScanRun json = RunScan("--current-forms --awards --json " + Quoted(log.Path().string()));
    std::istringstream records(json.m_strOut);
    // One record to a line is part of the format: a record broken over two lines would fail here,
    // as each half is parsed alone.
    for (std::string record; std::getline(records, record);) {
        EXPECT_TRUE(IsStrictJson(record)) << record;
    }
}

// The 4 rolls are the two of each set in kNight, and the 1 hand-out is the greed win added here;
// the line of Elyssa's looting is not in the count.
TEST(BrindleScanAwards, SaysOnceWhatClassicLinesLeaveOut) {
    // kNight's one-line rolls are today's servers'; a greed win is a hand-out
    // that the classic looted pane does not list.
    const CTempFile log(kNight + At("21:14:00",
                                    "Tashen won the greed roll on 1 item(s): Bone Chips with a "
                                    "roll of 12."));
    // m_args leaves out the log, which the loop appends. m_err is the whole of stderr, so a notice
    // given twice would fail as well as a missing one.
    const struct {
        const char* m_args;
        std::string m_err;
    } cases[] = {
        {"--awards",
         "brindle-scan: This log has 4 rolls and 1 hand-out of today's servers that are left "
         "out: --current-forms reads them.\n"},
        {"--current-forms --awards", ""},
        {"", ""}, // the panes alone say nothing of it
    };
    for (const auto& c : cases) {
        // Progress is turned off because stderr is compared as a whole.
        const SScanRun run =
            RunScan(std::string(c.m_args) + " --no-progress " + Quoted(log.Path().string()));
        // Lines left out are worth a notice but are no failure: the status stays 0.
        EXPECT_EQ(run.m_nStatus, 0) << c.m_args;
        EXPECT_EQ(run.m_strErr, c.m_err) << c.m_args;
    }
}

// Elyssa wins and Elybank loots. With the list the status is "looted" and not "looted_by_other";
// looted_by keeps the name that the log gives, and looted_for names the winner.
TEST(BrindleScanAwards, TheCharactersListCountsAnAltsLootAsHisMains) {
    const CTempFile list("Elyssa: Elybank\n");
    const CTempFile log(At("21:10:00", "You tell your raid, 'Cloak of Flames 333'") +
                        Roll("21:10:05", "Elyssa", 333, 301) +
                        Roll("21:10:07", "Tashen", 333, 214) +
                        At("21:11:00", "---------------------------") +
                        At("21:11:30", "--Elybank has looted a Cloak of Flames.--"));
    const SScanRun run = RunScan("--current-forms --awards --json --characters " +
                                 Quoted(list.Path().string()) + " " + Quoted(log.Path().string()));
    EXPECT_EQ(run.m_nStatus, 0);
    // The output also holds the award's earlier record, made as the set closed, so a part is
    // searched for. The three fields stand in one string so that they must come from the same
    // record.
    EXPECT_NE(run.m_strOut.find(R"("status":"looted","looted_by":"Elybank","looted_for":"Elyssa")"),
              std::string::npos)
        << run.m_strOut;

    const CTempFile bad("Elyssa: Elybank\nMorwen Morwenalt\n");
    // This test makes no a.log: the fault in the options has to be reported without the log being
    // there.
    const SUsageCase cases[] = {
        {"--awards --characters " + Quoted(bad.Path().string()) + " a.log",
         "--characters: " + bad.Path().string() +
             ", line 2: write a player, a colon and his "
             "other characters"},
        {"--awards --characters /nonexistent-brindle-list a.log",
         "--characters: /nonexistent-brindle-list cannot be read"},
    };
    ExpectUsageErrors(cases);
}

// Both orders are tried, so that the refusal can't depend on which option is read first.
TEST(BrindleScanAwards, NotWithPane) {
    const SUsageCase cases[] = {
        {"--awards --pane random a.log", "--awards and --pane both choose what is printed"},
        {"--pane looted --awards a.log", "--awards and --pane both choose what is printed"},
    };
    ExpectUsageErrors(cases);
}

} // namespace
