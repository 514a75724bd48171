// Archived logs through the real scan: a gzip file or a zip of logs reads as
// the logs inside would, told by content, with the same panes, progress and
// read windows; a damaged archive is a read error that says what is wrong,
// after the panes of what could be read.
#include "archive_maker.h"
#include "evening_log.h"
#include "reading/time_stamp.h"
#include "recording_sink.h"
#include "scan_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// The evening cut after its first roll, at a line end.
const std::size_t kCut = kEvening.find("[Mon Feb 16 21:30:00");
const std::string kFirstPart = kEvening.substr(0, kCut);
const std::string kSecondPart = kEvening.substr(kCut);

struct SArchiveCase {
    const char* m_szName;
    std::string m_strArchive;
};

TEST(ArchiveScan, EachArchiveFormReadsAsThePlainLog) {
    const auto plain = ScanContent(kEvening);
    ASSERT_FALSE(plain->m_strLootPane.empty());
    const std::vector<SArchiveCase> cases = {
        {"gzip", GzipOf({kEvening})},
        {"zip, one log deflated", ZipOf({{"eqlog_Zudada_test.txt", kEvening}})},
        {"zip, one log stored", ZipOf({{"eqlog_Zudada_test.txt", kEvening, true}})},
        {"zip, the night in two logs",
         ZipOf({{"part1.txt", kFirstPart}, {"part2.txt", kSecondPart}})},
        {"zip64, the night in two logs",
         ZipOf({{"part1.txt", kFirstPart}, {"part2.txt", kSecondPart}}, true)},
        {"zip, a folder beside the log",
         ZipOf({{"logs/", ""}, {"logs/eqlog_Zudada_test.txt", kEvening}})},
    };
    for (const SArchiveCase& c : cases) {
        SCOPED_TRACE(c.m_szName);
        const auto sink = ScanContent(c.m_strArchive);
        EXPECT_EQ(sink->m_calls, plain->m_calls) << sink->m_readError.message();
    }
}

TEST(ArchiveScan, AGzipOfSeveralMembersReadsThemAll) {
    // Only the last member's length is in the file's trailer: the figure is
    // an estimate, the panes are not.
    const auto plain = ScanContent(kEvening);
    const auto sink = ScanContent(GzipOf({kFirstPart, kSecondPart}));
    EXPECT_EQ(sink->m_strRollPane, plain->m_strRollPane);
    EXPECT_EQ(sink->m_strLootPane, plain->m_strLootPane);
    EXPECT_EQ(std::count(sink->m_calls.begin(), sink->m_calls.end(), "error"), 0);
}

TEST(ArchiveScan, TheLogsOfAZipAreReadInItsOrder) {
    const auto inOrder = ScanContent(ZipOf({{"b.txt", kFirstPart}, {"a.txt", kSecondPart}}));
    const auto swapped = ScanContent(ZipOf({{"a.txt", kSecondPart}, {"b.txt", kFirstPart}}));
    EXPECT_EQ(inOrder->m_strLootPane, "Ring - Early\r\nCap - Late\r\n");
    EXPECT_EQ(swapped->m_strLootPane, "Cap - Late\r\nRing - Early\r\n");
}

TEST(ArchiveScan, ALogNamedLikeAnArchiveIsReadByItsContent) {
    // The name says nothing: only the first bytes do.
    const auto plain = ScanContent(kEvening);
    const std::string looksZipped = "PK is what the raid called it\r\n" + kEvening;
    const auto sink = ScanContent(looksZipped);
    EXPECT_EQ(sink->m_strLootPane, plain->m_strLootPane);
    EXPECT_EQ(std::count(sink->m_calls.begin(), sink->m_calls.end(), "error"), 0);
}

// A log of more than a megabyte, so that a tail of one megabyte is a part of
// it: chatter, with a loot line every so often, and the evening at its end.
std::string LongNight() {
    std::string log;
    for (int i = 0; log.size() < 1'600'000; ++i) {
        log += "[Mon Feb 16 20:" + std::to_string(10 + i / 1000 % 50) +
               ":00 2009] Kallix tells the guild, 'pulling in two'\r\n";
        if (i % 997 == 0) {
            log += "[Mon Feb 16 20:" + std::to_string(10 + i / 1000 % 50) + ":00 2009] --Looter" +
                   std::to_string(i) + " has looted a Gem.--\r\n";
        }
    }
    return log + kEvening;
}

TEST(ArchiveScan, ReadWindowsStartWhereThePlainLogsDo) {
    const std::string night = LongNight();
    const std::string zipped = GzipOf({night});
    const std::string inTwoLogs =
        ZipOf({{"a.txt", night.substr(0, 700'000 + night.substr(700'000).find('\n') + 1)},
               {"b.txt", night.substr(700'000 + night.substr(700'000).find('\n') + 1)}});
    const std::vector<std::pair<const char*, CReadWindow>> windows = {
        {"the last megabyte", SLastMegabytes{1}},
        {"the last two megabytes: all", SLastMegabytes{2}},
        {"since nine", SSinceTime{false, CalendarSeconds(2009, 2, 16, 21, 0, 0)}},
        {"since twenty to nine", SSinceTime{false, CalendarSeconds(2009, 2, 16, 20, 40, 0)}},
        {"the last ten seconds", SSinceTime{true, 10}},
        {"since a time after the last", SSinceTime{false, CalendarSeconds(2009, 2, 17, 0, 0, 0)}},
        {"since long before", SSinceTime{false, CalendarSeconds(2008, 1, 1, 0, 0, 0)}},
    };
    for (const auto& [szName, window] : windows) {
        SCOPED_TRACE(szName);
        const auto setWindow = [&window](CRecordingSink& h) { h.m_request.m_readWindow = window; };
        const auto plain = ScanContent(night, setWindow);
        ASSERT_EQ(std::count(plain->m_calls.begin(), plain->m_calls.end(), "error"), 0);
        EXPECT_EQ(ScanContent(zipped, setWindow)->m_calls, plain->m_calls);
        // Two logs make two files of the scan: the panes agree, while the
        // figure follows the first log's claimed size.
        const auto split = ScanContent(inTwoLogs, setWindow);
        EXPECT_EQ(split->m_strLootPane, plain->m_strLootPane);
        EXPECT_EQ(split->m_strRollPane, plain->m_strRollPane);
    }
}

struct SDamageCase {
    const char* m_szName;
    std::string m_strArchive;
    const char* m_szMessage;
    // The loot pane of what could be read before the damage.
    std::string m_strLootBefore;
};

SZipMember Claiming(SZipMember member, std::optional<std::uint32_t> size,
                    std::optional<std::uint32_t> crc) {
    member.m_claimedSize = size;
    member.m_claimedCrc = crc;
    return member;
}

std::string Cut(std::string text, std::size_t bytes) {
    text.resize(text.size() - bytes);
    return text;
}

std::string WithByte(std::string text, std::size_t at, char value) {
    text[at] = value;
    return text;
}

TEST(ArchiveScan, ADamagedArchiveIsAReadErrorThatSaysWhatIsWrong) {
    const std::string gzip = GzipOf({kEvening});
    const std::string zip = ZipOf({{"eqlog_Zudada_test.txt", kEvening}});
    // A member after a whole one: what the first held is read before the error.
    const std::string twoMembers = GzipOf({kFirstPart, kSecondPart});
    const std::string firstMember = GzipOf({kFirstPart});
    const std::string all = "Ring - Early\r\nCap - Late\r\n";
    const std::vector<SDamageCase> cases = {
        {"gzip cut short in its second member", twoMembers.substr(0, firstMember.size() + 12),
         "truncated gzip data", "Ring - Early\r\n"},
        {"gzip without its trailer", Cut(gzip, 8), "truncated gzip data", all},
        {"gzip with a wrong CRC", WithByte(gzip, gzip.size() - 8, ~gzip[gzip.size() - 8]),
         "bad gzip checksum", all},
        {"gzip with a wrong length", WithByte(gzip, gzip.size() - 4, ~gzip[gzip.size() - 4]),
         "bad gzip checksum", all},
        // Block type 3 is reserved.
        {"gzip with damaged data", WithByte(gzip, 10, static_cast<char>(gzip[10] | 0x06)),
         "damaged gzip data", ""},
        {"zip cut short", Cut(zip, 10), "truncated zip archive", ""},
        {"zip with a wrong CRC", ZipOf({Claiming({"a.txt", kEvening}, std::nullopt, 0x12345678u)}),
         "bad zip entry checksum", all},
        {"zip whose entry claims gigabytes",
         ZipOf({Claiming({"a.txt", kEvening}, 0xfffffff0u, std::nullopt)}),
         "zip entry holds less than its directory claims", all},
        {"zip whose entry holds more than it claims",
         ZipOf({{"a.txt", kFirstPart}, Claiming({"b.txt", kSecondPart}, 10u, std::nullopt)}),
         "zip entry holds more than its directory claims", "Ring - Early\r\n"},
        {"zip of a folder", ZipOf({{"logs/", ""}}), "zip holds no log", ""},
        {"zip of nothing", ZipOf({}), "zip holds no log", ""},
    };
    for (const SDamageCase& c : cases) {
        SCOPED_TRACE(c.m_szName);
        const auto sink = ScanContent(c.m_strArchive);
        ASSERT_EQ(std::count(sink->m_calls.begin(), sink->m_calls.end(), "error"), 1);
        EXPECT_EQ(sink->m_readError.message(), c.m_szMessage);
        EXPECT_EQ(sink->m_strLootPane, c.m_strLootBefore);
    }
}

} // namespace
