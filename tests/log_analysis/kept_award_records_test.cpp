// The awards the Awards window keeps of the last night: read back to the same
// records, every field, and a damaged line named.
#include "sample_awards.h"
#include "writers/kept_award_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every field away from its default, texts with the code page's bytes.
SAward EveryField() {
    // Starts from the sample award and then changes it field by field. A field left at its default
    // would compare equal even if the record never held it, so a new field of SAward needs a line
    // here.
    SAward award = LootedCloak(7, "[Sat Mar 21 00:10:05 2026]");
    award.m_nLow = -3;
    award.m_winners = {"Elyssa", "Zo\xEB"};
    award.m_runnerUp.reset();
    // Quote marks and a byte above 0x7F must both survive the trip through the record. The hex
    // escape ends at the "m", which is no hex digit.
    award.m_strItem = "\"Cloak\" of Fl\x80mes";
    award.m_namedBy = EAwardNamedBy::HandOut;
    award.m_otherCalls = {{"Rusty Dagger", "Aldryn"}, {"Bone Chips", "Vo"}};
    award.m_strTier = "mains";
    award.m_tiers = {"mains", "alts"};
    award.m_notCounted = {{"Tashen", 90, 0, 333, ENotCounted::Late},
                          {"Vo", 12, 0, 100, ENotCounted::LowerTier}};
    // The damage test searches the written record for this status, the late reason, the tiers and
    // the 3 copies; change them in both places.
    award.m_status = EAwardStatus::Tie;
    award.m_strLootedBy = "Ely";
    award.m_strLootedFor = "Elyssa";
    award.m_bConfirmed = false;
    award.m_bTypedRollLeftOut = true;
    award.m_strDeclared = "Morwen";
    award.m_bLowestWins = true;
    award.m_bSettledByReroll = true;
    award.m_nNight = 3;
    award.m_nWinsTonight = 4;
    award.m_nCopy = 2;
    award.m_nCopies = 3;
    return award;
}

TEST(KeptAwardRecords, ReadBackToTheSameRecords) {
    const std::vector<SAward> kept = {LootedCloak(1, "[Fri Mar 20 21:00:10 2026]"), EveryField()};
    std::string text;
    for (const SAward& award : kept) {
        // Each record ends with its own line feed, so joining them gives one per line.
        text += KeptAwardRecord(award);
    }
    std::vector<SAward> read;
    std::size_t nDamagedLine = 0;
    ASSERT_TRUE(ReadKeptAwardRecords(text, read, nDamagedLine)) << nDamagedLine << "\n" << text;
    EXPECT_EQ(read, kept);
}

TEST(KeptAwardRecords, ADamagedLineNamesItself) {
    const std::string good = KeptAwardRecord(EveryField());
    const auto without = [&](const std::string& field) {
        std::string line = good.substr(0, good.size() - 1);
        // Cuts from the comma before the field to the next comma followed by a quote mark. If the
        // record lacks the field, erase throws std::out_of_range, so a misspelt name can't pass as
        // damage.
        const std::size_t at = line.find(",\"" + field + "\":");
        const std::size_t end = line.find(",\"", at + 1);
        return line.erase(at, end - at);
    };
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string line = good.substr(0, good.size() - 1);
        // Changes the first match only, and throws when there is none.
        return line.replace(line.find(from), from.size(), to);
    };
    const std::string damaged[] = {
        without("winners"),
        without("runner_up"),
        without("night"),
        replaced("\"status\":\"tie\"", "\"status\":\"gone\""),
        replaced("\"why\":\"late\"", "\"why\":\"early\""),
        replaced("\"copies\":3", "\"copies\":\"3\""),
        replaced("\"tiers\":[\"mains\",\"alts\"]", "\"tiers\":[\"mains\",1]"),
        replaced("kept_award", "award"),
        good.substr(0, good.size() / 2),
    };
    for (const std::string& line : damaged) {
        std::vector<SAward> read;
        std::size_t nDamagedLine = 0;
        // A good record stands before the damaged one, so the line named must be 2, counted from
        // 1. The good record isn't handed over either: one bad line leaves the result empty.
        EXPECT_FALSE(ReadKeptAwardRecords(good + line + "\n", read, nDamagedLine)) << line;
        EXPECT_EQ(nDamagedLine, 2u) << line;
        EXPECT_TRUE(read.empty());
    }
}

} // namespace
