// The Awards window's kept corrections and last night: read back as
// written, none before the first, and a damaged file set aside whole rather
// than lost.
#include "awards_window/kept_corrections.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Binary mode keeps every byte as stored, with no line-end translation, so the comparison with the
// damaged text is exact. A file that can't be opened gives an empty string.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The temporary stream closes at the end of the statement, so the bytes can be read back by the
// next call. Opening truncates, which lets a test replace an earlier file's contents.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// One correction removes an award, the other sets a night and a looter, so the round trip covers
// both shapes. Each call builds an equal value afresh, which lets the tests use it both as input
// and as expectation.
CAwardCorrections TwoCorrections() {
    SAwardCorrection removal;
    removal.m_key = {"[Fri Mar 20 21:10:05 2026]", 0, 333, 1};
    removal.m_bRemoved = true;
    SAwardCorrection looter;
    looter.m_key = {"[Sat Mar 21 02:00:00 2026]", 1, 100, 2};
    looter.m_nNight = 2;
    // A single byte above ASCII, which is not valid UTF-8 on its own, must also survive writing
    // and reading.
    looter.m_looter = "Zo\xEB";
    return CAwardCorrections({removal, looter});
}

TEST(KeptCorrections, ReadBackAsWrittenForTheLogsName) {
    const CTempFolder folder;
    // Only the log's file name goes into the result: the C:/EQ/Logs part is dropped and the folder
    // given first takes its place.
    const std::filesystem::path file =
        KeptCorrectionsPath(folder.Path(), "C:/EQ/Logs/eqlog_Elyssa_tunare.txt");
    EXPECT_EQ(file, folder.Path() / "eqlog_Elyssa_tunare.txt.corrections.jsonl");

    // Nothing has been written yet, so a missing file must read as empty without counting as
    // damaged.
    const SKept<CAwardCorrections> none = ReadKeptCorrections(file, "20260320-211000");
    EXPECT_TRUE(none.m_kept.Empty());
    EXPECT_FALSE(none.m_setAside);

    WriteBytes(file, KeptCorrectionsText(TwoCorrections()));
    const SKept<CAwardCorrections> kept = ReadKeptCorrections(file, "20260320-211000");
    EXPECT_EQ(kept.m_kept.All(), TwoCorrections().All());
    EXPECT_FALSE(kept.m_setAside);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(KeptCorrections, ADamagedFileIsSetAsideWhole) {
    const CTempFolder folder;
    const std::filesystem::path file = KeptCorrectionsPath(folder.Path(), "eqlog_Vo_tunare.txt");
    // Complete text followed by a record that breaks off inside a string. The good part before it
    // must not be kept on its own, so the result below is empty.
    const std::string damaged = KeptCorrectionsText(TwoCorrections()) + "{\"type\":\"corr";
    WriteBytes(file, damaged);

    const SKept<CAwardCorrections> kept = ReadKeptCorrections(file, "20260320-211000");
    EXPECT_TRUE(kept.m_kept.Empty());
    ASSERT_TRUE(kept.m_setAside);
    // The stamp handed to the read becomes the suffix of the new name, after ".damaged-".
    EXPECT_EQ(*kept.m_setAside,
              folder.Path() / "eqlog_Vo_tunare.txt.corrections.jsonl.damaged-20260320-211000");
    EXPECT_EQ(FileBytes(*kept.m_setAside), damaged);
    EXPECT_FALSE(std::filesystem::exists(file)) << "the next save starts a new file";
    // The first read moved the file away, so this one finds none and has nothing to set aside.
    EXPECT_FALSE(ReadKeptCorrections(file, "20260320-211001").m_setAside) << "reported once";
}

TEST(KeptCorrections, TheLastNightsAwardsBesideThem) {
    const CTempFolder folder;
    const std::filesystem::path file = KeptNightPath(folder.Path(), "eqlog_Vo_tunare.txt");
    EXPECT_EQ(file, folder.Path() / "eqlog_Vo_tunare.txt.night.jsonl");
    SAward award;
    award.m_nId = 3;
    award.m_strSet = "[Fri Mar 20 21:10:05 2026]";
    award.m_winners = {"Vo"};
    WriteBytes(file, KeptNightText({award}));
    const SKept<std::vector<SAward>> kept = ReadKeptNight(file, "20260320-211000");
    EXPECT_EQ(kept.m_kept, std::vector<SAward>{award});
    EXPECT_FALSE(kept.m_setAside);

    // Well-formed text of the wrong kind is treated like a damaged file: no awards, and the file
    // set aside.
    WriteBytes(file, KeptCorrectionsText(TwoCorrections())); // not awards
    const SKept<std::vector<SAward>> damaged = ReadKeptNight(file, "20260320-211000");
    EXPECT_TRUE(damaged.m_kept.empty());
    EXPECT_TRUE(damaged.m_setAside);
}

} // namespace
