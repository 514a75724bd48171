// Several logs read as one night through the real scan: each table row's logs
// must read as the one log that holds the night, merged by time stamp, each
// line once.
#include "archive_maker.h"
#include "evening_log.h"
#include "recording_sink.h"
#include "scan_fixture.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The cut falls on the bracket that opens the first line stamped 21:30:00, so neither part holds a
// piece of a line and the two joined give kEvening again. If the evening has no such stamp, find
// gives npos and the substr for kSecondPart throws before a test runs.
const std::size_t kCut = kEvening.find("[Mon Feb 16 21:30:00");
const std::string kFirstPart = kEvening.substr(0, kCut);
const std::string kSecondPart = kEvening.substr(kCut);

// The date is the same for every line, so the time alone orders the lines of these logs. The line
// end is two bytes, which the progress figures below count on.
std::string Line(const std::string& time, const std::string& text) {
    return "[Mon Feb 16 " + time + " 2009] " + text + "\r\n";
}

// The result line does not name the roller, so it belongs to a die only by following its
// announcement. Two rolls of one second with the same value would also give two equal result
// lines.
std::string Roll(const std::string& time, const std::string& roller, int value) {
    return Line(time, "**A Magic Die is rolled by " + roller + ".") +
           Line(time,
                "**It could have been any number from 1 to 100, but this time it turned up a " +
                    std::to_string(value) + ".");
}

// Zudada's log and Riviro's of one raid: each saw a roll the other did not,
// both saw Kallix's, and Zudada's loot is "You" in his own log.
const std::string kZudadasLog = Line("22:00:00", "Zudada tells the raid, 'roll for Cap'") +
                                Roll("22:00:05", "Kallix", 40) + Roll("22:00:07", "Zudada", 77) +
                                Line("22:00:30", "--You have looted a Cap.--") +
                                Line("22:00:40", "---------------------------");
// It differs from Zudada's log in two places: the roll at 22:00:06 stands in place of the one at
// 22:00:07, and the loot line of 22:00:30 names Zudada where his own log says You.
const std::string kRivirosLog = Line("22:00:00", "Zudada tells the raid, 'roll for Cap'") +
                                Roll("22:00:05", "Kallix", 40) + Roll("22:00:06", "Riviro", 12) +
                                Line("22:00:30", "--Zudada has looted a Cap.--") +
                                Line("22:00:40", "---------------------------");
// What both logs hold stands here once: the call, Kallix's 40 and the separator. The rolls of
// 22:00:06 and 22:00:07 come one from each log. The Cap also stands once, in the words of the log
// given first, although the two loot lines differ in text.
const std::string kRaidNight = Line("22:00:00", "Zudada tells the raid, 'roll for Cap'") +
                               Roll("22:00:05", "Kallix", 40) + Roll("22:00:06", "Riviro", 12) +
                               Roll("22:00:07", "Zudada", 77) +
                               Line("22:00:30", "--You have looted a Cap.--") +
                               Line("22:00:40", "---------------------------");

// Works on its own copy, so the caller's log keeps its line ends. Each line gets one byte shorter,
// while the progress figure still counts two for its end.
std::string LineFeedsOnly(std::string log) {
    std::erase(log, '\r');
    return log;
}

// The content is written to the file as it stands, so it can be the bytes of a gzip archive as
// well as text.
struct SLogFile {
    std::string m_strName;
    std::string m_strContent;
};

// The order of m_logs matters: the first becomes the request's main log and the rest its further
// logs, and lines of one second follow that order.
struct SNightCase {
    const char* m_szName;
    std::vector<SLogFile> m_logs;
    std::string m_strNight; // the one log that the logs make
    bool m_bSameProgress;   // each line read once: the figure runs as for the night
};

TEST(NightMerge, SeveralLogsReadAsTheOneLogOfTheNight) {
    // Within a second the first log's lines come first, then those of the next log that are not
    // yet given. With A, B in one log and C, B in the other, the night reads A, B, C. A line
    // repeated inside one log stays repeated: C stands once in a.txt and twice in b.txt at
    // 21:00:03, and the night holds it twice, neither once nor three times.
    const std::vector<SNightCase> cases = {
        {"a night split at a rotation",
         {{"eqlog_Zudada_test.txt", kFirstPart}, {"eqlog_Zudada_test_1.txt", kSecondPart}},
         kEvening,
         true},
        {"the parts given the other way round",
         {{"eqlog_Zudada_test.txt", kSecondPart}, {"eqlog_Zudada_test_1.txt", kFirstPart}},
         kEvening,
         true},
        {"a part that ends without its line end",
         {{"eqlog_Zudada_test.txt", kFirstPart.substr(0, kFirstPart.size() - 2)},
          {"eqlog_Zudada_test_1.txt", kSecondPart}},
         kEvening,
         false}, // the window is two bytes shorter
        {"a part archived and the live part",
         {{"eqlog_Zudada_test_1.txt.gz", GzipOf({kFirstPart})},
          {"eqlog_Zudada_test.txt", kSecondPart}},
         kEvening,
         true},
        {"a log given twice",
         {{"eqlog_Zudada_test.txt", kEvening}, {"eqlog_Zudada_copy.txt", kEvening}},
         kEvening,
         false},
        {"two characters' logs of one raid",
         {{"eqlog_Zudada_test.txt", kZudadasLog}, {"eqlog_Riviro_test.txt", kRivirosLog}},
         kRaidNight,
         false},
        {"lines of one second in the logs' order",
         {{"a.txt", Line("21:00:00", "--A has looted a Ring.--") +
                        Line("21:00:00", "--B has looted a Cap.--")},
          {"b.txt", Line("20:59:59", "--D has looted a Gem.--") +
                        Line("21:00:00", "--C has looted a Hat.--")}},
         Line("20:59:59", "--D has looted a Gem.--") +
             Line("21:00:00", "--A has looted a Ring.--") +
             Line("21:00:00", "--B has looted a Cap.--") +
             Line("21:00:00", "--C has looted a Hat.--"),
         false},
        {"a second's lines again after another log gave them",
         {{"b.txt", Line("21:00:00", "--A has looted a Ring.--") +
                        Line("21:00:00", "--B has looted a Cap.--") +
                        Line("21:00:10", "--E has looted a Bow.--")},
          {"a.txt", Line("21:00:00", "--C has looted a Hat.--") +
                        Line("21:00:00", "--B has looted a Cap.--") +
                        Line("21:00:01", "--D has looted a Gem.--")}},
         Line("21:00:00", "--A has looted a Ring.--") +
             Line("21:00:00", "--B has looted a Cap.--") +
             Line("21:00:00", "--C has looted a Hat.--") +
             Line("21:00:01", "--D has looted a Gem.--") +
             Line("21:00:10", "--E has looted a Bow.--"),
         false},
        {"lines given again among lines of their own",
         {{"a.txt", Line("21:00:00", "--A has looted a Ring.--") +
                        Line("21:00:01", "--B has looted a Cap.--") +
                        Line("21:00:03", "--C has looted a Hat.--") +
                        Line("21:00:05", "--D has looted a Gem.--")},
          {"b.txt", Line("21:00:00", "--A has looted a Ring.--") +
                        Line("21:00:02", "--F has looted a Bow.--") +
                        Line("21:00:03", "--C has looted a Hat.--") +
                        Line("21:00:03", "--C has looted a Hat.--") +
                        Line("21:00:04", "--G has looted a Orb.--")}},
         Line("21:00:00", "--A has looted a Ring.--") +
             Line("21:00:01", "--B has looted a Cap.--") +
             Line("21:00:02", "--F has looted a Bow.--") +
             Line("21:00:03", "--C has looted a Hat.--") +
             Line("21:00:03", "--C has looted a Hat.--") +
             Line("21:00:04", "--G has looted a Orb.--") +
             Line("21:00:05", "--D has looted a Gem.--"),
         false},
    };
    for (const SNightCase& c : cases) {
        SCOPED_TRACE(c.m_szName);
        // Each case gets a folder of its own, as the cases use the same file names again with
        // other content.
        const CTempFolder folder;
        CRecordingSink sink;
        for (const SLogFile& log : c.m_logs) {
            const std::filesystem::path path = folder.File(log.m_strName, 1h, log.m_strContent);
            // The path is still empty only for the first log, so this picks the main log without a
            // counter.
            if (sink.m_request.m_logPath.empty()) {
                sink.m_request.m_logPath = path;
            } else {
                sink.m_request.m_moreLogs.push_back(path);
            }
        }
        sink.Scan();
        // The expected panes are not written out by hand: the single log of the night goes through
        // a scan too, and the two outcomes are compared.
        const auto night = ScanContent(c.m_strNight);
        // Two empty panes would be equal as well, so the night must have given some loot before
        // the comparison means anything.
        ASSERT_FALSE(night->m_strLootPane.empty());
        EXPECT_EQ(sink.m_strRollPane, night->m_strRollPane);
        EXPECT_EQ(sink.m_strLootPane, night->m_strLootPane);
        // Comparing all calls also compares the progress reports between them. That holds only
        // where the logs have as many bytes as the night; a log given twice doubles the bytes, and
        // the steps of the figure fall elsewhere.
        if (c.m_bSameProgress) {
            EXPECT_EQ(sink.m_calls, night->m_calls);
        }
        ASSERT_FALSE(sink.m_progress.empty());
        EXPECT_EQ(sink.m_progress.back(), 100);
    }
}

// Every line of every log counts towards the figure once, its length plus 2,
// whether it is read, passed over as plain or read once for two logs: the
// figure ends where the logs' lines make it.
TEST(NightMerge, TheProgressFigureCountsEveryLineOfEveryLog) {
    std::string plain;
    // Starting at 10 keeps the seconds at two digits without padding. The 50 lines come before the
    // raid's first stamp and are the same in both logs, so they must count twice though the night
    // has them once.
    for (int second = 10; second < 60; ++second) {
        plain += Line("21:59:" + std::to_string(second), "Auto attack is on.");
    }
    const std::string zudadas = plain + kZudadasLog;
    const std::string rivirosLog = plain + kRivirosLog;
    // The rows cover a two-byte line end, a one-byte line end, and a mix whose last line has
    // neither a stamp nor a line end.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {zudadas, rivirosLog},
        {LineFeedsOnly(zudadas), LineFeedsOnly(rivirosLog)},
        {zudadas, LineFeedsOnly(rivirosLog) + "Riviro says, 'no line end'"},
    };
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(first + second);
        const CTempFolder folder;
        CRecordingSink sink;
        sink.m_request.m_logPath = folder.File("eqlog_Zudada_test.txt", 1h, first);
        sink.m_request.m_moreLogs = {folder.File("eqlog_Riviro_test.txt", 1h, second)};
        sink.Scan();
        std::size_t counted = 0;
        for (const std::string& log : {first, second}) {
            std::size_t lines = 0;
            for (std::size_t start = 0; start < log.size(); ++lines) {
                const std::size_t lineFeed = log.find('\n', start);
                const std::size_t end = lineFeed == std::string::npos ? log.size() : lineFeed;
                // The carriage return is taken off and 2 added, whatever the line end was:
                // "ab\r\n" gives 3 - 1 + 2 = 4, "ab\n" gives 2 + 2 = 4, and "ab" at the end of the
                // log also 4. The test of end against start keeps an empty line from looking at
                // the byte before it.
                counted += end - start - (end > start && log[end - 1] == '\r' ? 1 : 0) + 2;
                // Without a line feed, end is the log's size, so start passes it and the loop
                // stops after the last line.
                start = end + 1;
            }
        }
        // The window is the bytes of both files, not the counted lengths. With two-byte line ends
        // they agree and the figure is 100; with line feeds alone each line counts one more than
        // its bytes, so 5100 counted over 5000 bytes would give 102. The figure is cut to a whole
        // number, not rounded.
        const double window = static_cast<double>(first.size() + second.size());
        ASSERT_FALSE(sink.m_progress.empty());
        EXPECT_EQ(sink.m_progress.back(),
                  static_cast<int>(static_cast<double>(counted) / window * 100.0));
    }
}

// With current servers' lines a die's result counts only on the line right
// after its announcement: a plain line parts them where the merged night has
// one between them, whichever log it comes from.
TEST(NightMerge, APlainLinePartsADiesResultFromItsAnnouncementAsInTheOneLog) {
    // Announcement, result and plain line share one second, so time cannot order them: only their
    // place in a log and the order of the logs decide what stands between them.
    const std::string announced = Line("22:00:05", "**A Magic Die is rolled by Kallix.");
    const std::string result =
        Line("22:00:05",
             "**It could have been any number from 1 to 100, but this time it turned up a 40.");
    const std::string plain = Line("22:00:05", "Riviro begins to cast a spell.");
    const std::string later = Line("22:00:06", "Auto attack is on.");
    const std::string separator = Line("22:00:40", "---------------------------");
    struct SWaitCase {
        const char* m_szName;
        SLogFile m_first, m_second;
        std::string m_strNight;
        bool m_bCounts; // the roll counts in the night
    };
    // In the last row a.txt goes from the announcement straight to a line of 22:00:06. The result
    // from b.txt belongs to 22:00:05 and so comes in before that line, right after the
    // announcement that both logs share, and the roll counts.
    const std::vector<SWaitCase> cases = {
        {"a plain line between them in their log",
         {"a.txt", announced + plain + result + separator},
         {"b.txt", later},
         announced + plain + result + later + separator,
         false},
        {"another log's line of their second after them",
         {"a.txt", announced + result + separator},
         {"b.txt", plain + later},
         announced + result + plain + later + separator,
         true},
        {"another log's lines of their second before them",
         {"a.txt", plain + later},
         {"b.txt", announced + result + separator},
         plain + announced + result + later + separator,
         true},
        {"the result only in the later log, a plain line after both",
         {"a.txt", announced + later + separator},
         {"b.txt", announced + result},
         announced + result + later + separator,
         true},
    };
    for (const SWaitCase& c : cases) {
        SCOPED_TRACE(c.m_szName);
        const CTempFolder folder;
        CRecordingSink sink;
        // Both scans need this setting, here and for the night below; with it on one side only,
        // the panes would be compared under different rules.
        sink.m_request.m_reports.m_bCurrentForms = true;
        sink.m_request.m_logPath = folder.File(c.m_first.m_strName, 1h, c.m_first.m_strContent);
        sink.m_request.m_moreLogs = {
            folder.File(c.m_second.m_strName, 1h, c.m_second.m_strContent)};
        sink.Scan();
        const auto night = ScanContent(c.m_strNight, [](CRecordingSink& one) {
            one.m_request.m_reports.m_bCurrentForms = true;
        });
        // This checks the row itself: if the night does not behave as m_bCounts says, the case
        // fails even when both scans agree. The next comparison then ties the merged logs to it.
        EXPECT_EQ(night->m_strRollPane.find("Kallix") != std::string::npos, c.m_bCounts);
        EXPECT_EQ(sink.m_strRollPane, night->m_strRollPane);
    }
}

// Logs long enough that the lines between those read are passed over a
// search at a time: every second with a roll is merged whole, each line once.
// No two rolls of one second turn up alike: a result line that another log
// gave in the same second is read once.
TEST(NightMerge, LongLogsOfTodaysServersReadAsTheOneLogOfTheNight) {
    // Pads both numbers to two digits: 65 gives 22:01:05. It holds up to 99 minutes, since a
    // number of three digits would make the count of zeros wrap round; the loop ends at 1799,
    // which is 22:29:59.
    const auto time = [](int second) {
        const std::string minute = std::to_string(second / 60);
        const std::string seconds = std::to_string(second % 60);
        return "22:" + std::string(2 - minute.size(), '0') + minute + ":" +
               std::string(2 - seconds.size(), '0') + seconds;
    };
    std::string zudadas;
    std::string rivirosLog;
    std::string night;
    // The rollers' steps 37, 41 and 53 meet only at second 0, with 1, 50 and 99, and at 1517,
    // where Kallix has 18 and Tashen 87. Changing a step, a value or the length can bring equal
    // results into one second, and the night built here would then be wrong.
    for (int second = 0; second < 1800; ++second) {
        std::string first = Line(time(second), "Zudada hits a gnoll for 10 points of damage.");
        std::string second2 = Line(time(second), "Riviro begins to cast a spell.");
        if (second % 37 == 0) {
            first += Roll(time(second), "Kallix", second % 100 + 1);
        }
        if (second % 41 == 0) {
            second2 += Roll(time(second), "Tashen", 50 + second % 40);
        }
        // This roll goes into both logs but only once into the night, so it shows whether a shared
        // roll is read twice.
        const std::string both = second % 53 == 0 ? Roll(time(second), "Nasti", 99) : "";
        if (second % 300 == 299) {
            first += Line(time(second), "---------------------------");
        }
        zudadas += first + both;
        rivirosLog += second2 + both;
        // Riviro's log has its own lines before the shared roll, yet the night has them after it:
        // the first log gives the whole second, and then only what is new in the second log
        // follows.
        night += first + both + second2;
    }
    const CTempFolder folder;
    CRecordingSink sink;
    sink.m_request.m_reports.m_bCurrentForms = true;
    sink.m_request.m_logPath = folder.File("eqlog_Zudada_test.txt", 1h, zudadas);
    sink.m_request.m_moreLogs = {folder.File("eqlog_Riviro_test.txt", 1h, rivirosLog)};
    sink.Scan();
    const auto one = ScanContent(
        night, [](CRecordingSink& scan) { scan.m_request.m_reports.m_bCurrentForms = true; });
    // Tashen's rolls stand only in the second log, so finding them in the night makes sure that
    // the equal panes below prove that log was read too.
    ASSERT_NE(one->m_strRollPane.find("Tashen"), std::string::npos);
    EXPECT_EQ(sink.m_strRollPane, one->m_strRollPane);
}

// Each log's "You" is its own character: Riviro's loot, which only his log
// saw, is his in the awards, though the night is read as Zudada's first.
TEST(NightMerge, AwardsNameEachLogsYouAsItsCharacter) {
    const std::string call = "tells the raid,  'roll 100 for Cap'";
    // This log has the call and both rolls but no loot line, so whoever looted the Cap can be
    // learned only from the other log.
    const std::string zudadas = Line("22:00:00", "You tell your raid, 'roll 100 for Cap'") +
                                Roll("22:00:05", "Kallix", 40) + Roll("22:00:06", "Riviro", 99) +
                                Line("22:00:40", "---------------------------");
    const std::string riviros = Line("22:00:00", "Zudada " + call) +
                                Roll("22:00:05", "Kallix", 40) + Roll("22:00:06", "Riviro", 99) +
                                Line("22:00:30", "--You have looted a Cap.--") +
                                Line("22:00:40", "---------------------------");
    const CTempFolder folder;
    CRecordingSink sink;
    sink.m_request.m_bAwards = true;
    sink.m_request.m_logPath = folder.File("eqlog_Zudada_test.txt", 1h, zudadas);
    sink.m_request.m_moreLogs = {folder.File("eqlog_Riviro_test.txt", 1h, riviros)};
    sink.Scan();
    // The call and the rolls stand in both logs and must still make one award. The check stops the
    // test here if there is none, as front needs an element.
    ASSERT_EQ(sink.m_awards.Awards().size(), 1u);
    const SAward& award = sink.m_awards.Awards().front();
    EXPECT_EQ(award.m_strItem, "Cap");
    EXPECT_EQ(award.m_winners, std::vector<std::string>{"Riviro"});
    // The loot line says only You, and it comes from the log whose file name carries Riviro.
    // Taking the first log's character would give Zudada.
    EXPECT_EQ(award.m_strLootedBy, "Riviro");
    // The loot pane keeps the word of the line; only the awards put a name in its place.
    EXPECT_EQ(sink.m_strLootPane, "Cap - You\r\n");
}

// The first log can be read and the second is missing, so this shows that the failure of a further
// log ends the whole scan.
TEST(NightMerge, ALogThatCannotBeOpenedIsAReadErrorBeforeAnyPane) {
    const CTempFolder folder;
    CRecordingSink sink;
    sink.m_request.m_logPath = folder.File("eqlog_Zudada_test.txt", 1h, kEvening);
    sink.m_request.m_moreLogs = {folder.Path() / "eqlog_Gone_test.txt"};
    sink.Scan();
    // The whole list is compared: a progress report or a pane line from the readable log before
    // the error would fail here.
    EXPECT_EQ(sink.m_calls, std::vector<std::string>{"error"});
    EXPECT_EQ(sink.m_readError, std::errc::no_such_file_or_directory);
}

} // namespace
