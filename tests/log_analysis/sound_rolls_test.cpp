// Current servers' rolls read soundly (m_bCurrentForms): a result line counts
// only right after its own announcement, stamped alike; the set is headed by
// its first counted roll; a byte-order mark does not hide the log's first
// line; a loot count may have thousands separators. Whole scans, so that the
// lines the block search passes over count as lines too.
#include "recording_sink.h"
#include "scan_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::unique_ptr<CRecordingSink> Scan(const std::string& log, bool bCurrentForms) {
    return ScanContent(log, [bCurrentForms](CRecordingSink& sink) {
        sink.m_request.m_reports.m_bCurrentForms = bCurrentForms;
    });
}

constexpr std::string_view kAnnounce = "**A Magic Die is rolled by ";
constexpr std::string_view kResult =
    "**It could have been any number from 1 to 1000, but this time it turned up a ";

std::string Announce(std::string_view stamp, std::string_view name) {
    return std::string(stamp) + " " + std::string(kAnnounce) + std::string(name) + ".\r\n";
}
std::string Result(std::string_view stamp, int result) {
    return std::string(stamp) + " " + std::string(kResult) + std::to_string(result) + ".\r\n";
}
const std::string kWho = "[Mon Apr 05 19:50:00 2021] ---------------------------\r\n";

struct SRollCase {
    const char* what;
    std::string log;
    std::string current; // the roll pane with m_bCurrentForms
    std::string classic; // and without it
};

TEST(SoundRolls, AResultCountsOnlyRightAfterItsAnnouncement) {
    const std::string_view t1 = "[Mon Apr 05 19:42:01 2021]";
    const std::string_view t2 = "[Mon Apr 05 19:42:02 2021]";
    const std::string_view t3 = "[Mon Apr 05 19:42:03 2021]";
    const SRollCase cases[] = {
        {"announcement and result", Announce(t1, "Hacket") + Result(t1, 996) + kWho,
         "\r\n[Mon Apr 05 19:42:01 2021]\r\n1) Hacket rolled 996 (1 - 1000).\r\n",
         "\r\n[Mon Apr 05 19:42:01 2021]\r\n1) Hacket rolled 996 (1 - 1000).\r\n"},
        // A read that starts between the two lines of a roll.
        {"result without announcement", Result(t1, 999) + Announce(t2, "Aldryn") + Result(t2, 5),
         "\r\n[Mon Apr 05 19:42:02 2021]\r\n1) Aldryn rolled 5 (1 - 1000).\r\n",
         "\r\n[Mon Apr 05 19:42:02 2021]\r\n1)  rolled 999 (1 - 1000).\r\n"
         "2) Aldryn rolled 5 (1 - 1000).\r\n"},
        {"another stamp",
         Announce(t1, "Hacket") + Result(t2, 999) + Announce(t3, "Dude") + Result(t3, 7),
         "\r\n[Mon Apr 05 19:42:03 2021]\r\n1) Dude rolled 7 (1 - 1000).\r\n",
         "\r\n[Mon Apr 05 19:42:01 2021]\r\n1) Hacket rolled 999 (1 - 1000).\r\n"
         "2) Dude rolled 7 (1 - 1000).\r\n"},
        // A chat line between, which the block search passes over unseen.
        {"a chat line between",
         Announce(t1, "Hacket") + std::string(t1) + " Bob says, 'go'\r\n" + Result(t1, 999) +
             Announce(t2, "Dude") + Result(t2, 7),
         "\r\n[Mon Apr 05 19:42:02 2021]\r\n1) Dude rolled 7 (1 - 1000).\r\n",
         "\r\n[Mon Apr 05 19:42:01 2021]\r\n1) Hacket rolled 999 (1 - 1000).\r\n"
         "2) Dude rolled 7 (1 - 1000).\r\n"},
        {"an empty line between", Announce(t1, "Hacket") + "\r\n" + Result(t1, 999), "",
         "\r\n[Mon Apr 05 19:42:01 2021]\r\n1) Hacket rolled 999 (1 - 1000).\r\n"},
        // A result line twice: only the first follows the announcement.
        {"a second result", Announce(t1, "Hacket") + Result(t1, 3) + Result(t1, 999),
         "\r\n[Mon Apr 05 19:42:01 2021]\r\n1) Hacket rolled 3 (1 - 1000).\r\n",
         "\r\n[Mon Apr 05 19:42:01 2021]\r\n1) Hacket rolled 999 (1 - 1000).\r\n"
         "2) Hacket rolled 3 (1 - 1000).\r\n"},
        // The header is the first counted roll's stamp, not an announcement's
        // that gave no roll.
        {"header from the first counted roll",
         Announce(t1, "Hacket") + Announce(t2, "Dude") + Result(t2, 7) + kWho,
         "\r\n[Mon Apr 05 19:42:02 2021]\r\n1) Dude rolled 7 (1 - 1000).\r\n",
         "\r\n[Mon Apr 05 19:42:01 2021]\r\n1) Dude rolled 7 (1 - 1000).\r\n"},
        {"header from a one-line roll",
         Announce(t1, "Hacket") + std::string(t2) + " " + std::string(kAnnounce) +
             "Dude. It could have been any number from 1 to 1000, but this time it turned up a "
             "7.\r\n",
         "\r\n[Mon Apr 05 19:42:02 2021]\r\n1) Dude rolled 7 (1 - 1000).\r\n", ""},
    };
    for (const SRollCase& c : cases) {
        EXPECT_EQ(Scan(c.log, true)->m_strRollPane, c.current) << c.what;
        EXPECT_EQ(Scan(c.log, false)->m_strRollPane, c.classic) << c.what;
    }
}

TEST(SoundRolls, AByteOrderMarkDoesNotHideTheFirstLine) {
    const std::string kBom = "\xEF\xBB\xBF";
    const std::string_view t1 = "[Mon Apr 05 19:42:01 2021]";
    const SRollCase cases[] = {
        {"announcement", kBom + Announce(t1, "Hacket") + Result(t1, 996),
         "\r\n[Mon Apr 05 19:42:01 2021]\r\n1) Hacket rolled 996 (1 - 1000).\r\n",
         "\r\n\xEF\xBB\xBF[Mon Apr 05 19:42:01 2021]\r\n1) Hacket rolled 996 (1 - 1000).\r\n"},
        // Only at the very start of the log: after a plain first line, or on
        // a later line, the mark is part of the text.
        {"after a plain line",
         std::string(t1) + " Hello\r\n" + kBom + Announce(t1, "Hacket") + Result(t1, 996), "",
         "\r\n\xEF\xBB\xBF[Mon Apr 05 19:42:01 2021]\r\n1) Hacket rolled 996 (1 - 1000).\r\n"},
    };
    for (const SRollCase& c : cases) {
        EXPECT_EQ(Scan(c.log, true)->m_strRollPane, c.current) << c.what;
        EXPECT_EQ(Scan(c.log, false)->m_strRollPane, c.classic) << c.what;
    }
    const std::string loot = kBom + std::string(t1) + " --Rumstil has looted a Cap.--\r\n";
    EXPECT_EQ(Scan(loot, true)->m_strLootPane, "Cap - Rumstil\r\n");
}

struct SCountCase {
    std::string text; // after the stamp
    std::string item;
    std::int32_t count;
};

TEST(SoundRolls, ALootCountMayHaveThousandsSeparators) {
    const SCountCase cases[] = {
        {"--Rumstil has looted 1,000 Energy Core.--", "1,000 Energy Core", 1000},
        {"--Rumstil has looted 12,345,678 Platinum.--", "12,345,678 Platinum", 12345678},
        {"--Rumstil has looted 1000 Energy Core.--", "1000 Energy Core", 1000},
        // Not grouped in threes: no count, as digits without a blank are none.
        {"--Rumstil has looted 1,00 Energy Core.--", "1,00 Energy Core", 1},
        {"--Rumstil has looted 1000,000 Energy Core.--", "1000,000 Energy Core", 1},
        {"--Rumstil has looted 1, Energy Core.--", "1, Energy Core", 1},
        {"--Rumstil has looted ,100 Energy Core.--", ",100 Energy Core", 1},
    };
    for (const SCountCase& c : cases) {
        const auto sink = Scan("[Mon Apr 05 19:42:01 2021] " + c.text + "\r\n", true);
        ASSERT_EQ(sink->m_loot.size(), 1u) << c.text;
        EXPECT_EQ(sink->m_loot[0].m_strItem, c.item) << c.text;
        EXPECT_EQ(sink->m_loot[0].m_nCount, c.count) << c.text;
    }
}

} // namespace
