// The raid leader's corrections of awards: what each leaves of an award, how
// two of one award join, and their file read back as it was written.
#include "night/award_corrections.h"
#include "night/corrected_awards.h"
#include "sample_awards.h"
#include "writers/correction_records.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The log stamp that stands for a roll set in these tests. It is the set part of an award's key,
// so two awards built on it with the same range and copy number count as one award, whatever their
// ids.
const std::string kSet = "[Fri Mar 20 21:10:05 2026]";

// Builds a correction that changes nothing: the key and the night come from the award, the
// optional item, looter and status stay unset, and it is not a removal. The braces fill the
// members by position, so a change of their order in SAwardCorrection has to be followed here. The
// tests then set the one or two fields they are about.
SAwardCorrection Of(const SAward& award) {
    return {AwardKeyOf(award), award.m_nNight, {}, {}, {}, false};
}

// Each case puts one correction on one award and checks status, looter and item together, so that
// a field the correction leaves unset is seen to keep the award's value.
TEST(AwardCorrection, EachLeavesTheAwardAsTheRaidLeaderSaid) {
    const SAward cloak = LootedCloak(1, kSet); // Elyssa won and took it
    // The tie is the same cloak with two winners and nobody holding it. Its key is still the
    // cloak's, since set, range and copy are untouched, so a correction made from the cloak fits
    // it too.
    SAward tie = cloak;
    tie.m_winners = {"Elyssa", "Tashen"};
    tie.m_status = EAwardStatus::Tie;
    tie.m_strLootedBy.clear();
    struct SCase {
        const char* m_pszName;
        SAward m_award;
        SAwardCorrection m_correction;
        EAwardStatus m_status;
        std::string m_strLooter;
        std::string m_strItem;
    };
    // Makes a fresh correction of the cloak for each case and lets the given function set fields
    // on it. The copy is returned by value, so no case sees the changes of another.
    const auto with = [&](auto change) {
        SAwardCorrection correction = Of(cloak);
        change(correction);
        return correction;
    };
    // The status follows from the looter unless it is set itself. For the cloak won by Elyssa, a
    // looter "Tashen" turns Looted into LootedByOther, while "elyssa" stays Looted, because the
    // names compare without regard to case, and is shown as typed. A looter set to an empty string
    // means that nobody took it and gives NotLooted, which is not the same as a looter left unset.
    // A status set alone leaves Elyssa as the looter, even with NotLooted.
    const SCase cases[] = {
        {"nothing set", cloak, Of(cloak), EAwardStatus::Looted, "Elyssa", "Cloak of Flames"},
        {"item", cloak, with([](SAwardCorrection& c) { c.m_item = "Cloak of Embers"; }),
         EAwardStatus::Looted, "Elyssa", "Cloak of Embers"},
        {"another looter", cloak, with([](SAwardCorrection& c) { c.m_looter = "Tashen"; }),
         EAwardStatus::LootedByOther, "Tashen", "Cloak of Flames"},
        {"the winner, in small letters", cloak,
         with([](SAwardCorrection& c) { c.m_looter = "elyssa"; }), EAwardStatus::Looted, "elyssa",
         "Cloak of Flames"},
        {"no looter", cloak, with([](SAwardCorrection& c) { c.m_looter = ""; }),
         EAwardStatus::NotLooted, "", "Cloak of Flames"},
        {"a tie's looter keeps the tie", tie,
         with([](SAwardCorrection& c) { c.m_looter = "Tashen"; }), EAwardStatus::Tie, "Tashen",
         "Cloak of Flames"},
        {"status", cloak, with([](SAwardCorrection& c) { c.m_status = EAwardStatus::NotLooted; }),
         EAwardStatus::NotLooted, "Elyssa", "Cloak of Flames"},
        {"status over the looter's", cloak, with([](SAwardCorrection& c) {
             // This looter alone would give LootedByOther, as in the case "another looter". The
             // status set beside it has the last word, so the award reads Looted with Tashen as
             // its looter.
             c.m_looter = "Tashen";
             c.m_status = EAwardStatus::Looted;
         }),
         EAwardStatus::Looted, "Tashen", "Cloak of Flames"},
    };
    for (const SCase& c : cases) {
        // The empty last argument is the list of raid characters: without it only the names
        // themselves decide whether looter and winner are the same player.
        const std::optional<SAward> corrected = Corrected(c.m_award, c.m_correction, {});
        // The result is empty for a removed award, so this has to stop the test before the lines
        // below look into it.
        ASSERT_TRUE(corrected) << c.m_pszName;
        EXPECT_EQ(corrected->m_status, c.m_status) << c.m_pszName;
        EXPECT_EQ(corrected->m_strLootedBy, c.m_strLooter) << c.m_pszName;
        EXPECT_EQ(corrected->m_strItem, c.m_strItem) << c.m_pszName;
        // A correction is tied to the key and carries no id; the award has to keep the id that its
        // scan gave it.
        EXPECT_EQ(corrected->m_nId, 1) << c.m_pszName;
    }
}

// A removal outweighs whatever else the correction sets: the new item name here does not bring the
// award back, and the result is empty.
TEST(AwardCorrection, ARemovedAwardIsNone) {
    SAwardCorrection removal = Of(LootedCloak(1, kSet));
    removal.m_bRemoved = true;
    removal.m_item = "Cloak of Embers";
    EXPECT_FALSE(Corrected(LootedCloak(1, kSet), removal, {}));
}

TEST(AwardCorrections, AnAwardIsKnownByItsSetRangeAndCopy) {
    const SAward cloak = LootedCloak(4, kSet);
    SAwardCorrection looter = Of(cloak);
    looter.m_looter = "Tashen";
    SAwardCorrection item = Of(cloak);
    item.m_item = "Cloak of Embers";
    // The removal stays out of the first collection, which is to show the looter and the item
    // joined on an award that is still there. It is used at the end of the test.
    SAwardCorrection removal = Of(cloak);
    removal.m_bRemoved = true;
    // Two corrections of one key become one entry. The first sets the looter and the second the
    // item, and neither clears the field that it leaves unset itself.
    const CAwardCorrections corrections({looter, item});
    ASSERT_EQ(corrections.All().size(), 1u);
    const SAwardCorrection* pJoined = corrections.Find(AwardKeyOf(cloak));
    // Find answers with a null pointer for a key that has no correction, so the pointer is checked
    // before the fields are read.
    ASSERT_NE(pJoined, nullptr);
    EXPECT_EQ(pJoined->m_looter, "Tashen");
    EXPECT_EQ(pJoined->m_item, "Cloak of Embers");
    EXPECT_FALSE(pJoined->m_bRemoved);

    // Another scan counts ids otherwise: the key alone finds it.
    EXPECT_NE(corrections.Find(AwardKeyOf(LootedCloak(9, kSet))), nullptr);
    // Each of the three awards differs from the cloak in one part of the key: the copy number, the
    // low end of the range, or the stamp of the set. One differing part is enough for Find to
    // return null.
    SAward secondCopy = cloak;
    secondCopy.m_nCopy = 2;
    SAward otherRange = cloak;
    otherRange.m_nLow = 1;
    SAward otherSet = LootedCloak(4, "[Fri Mar 20 21:12:00 2026]");
    for (const SAward& other : {secondCopy, otherRange, otherSet}) {
        EXPECT_EQ(corrections.Find(AwardKeyOf(other)), nullptr) << other.m_strSet;
    }

    // The order matters here: the item comes after the removal, and joining it must not clear the
    // removed flag that the entry already has.
    CAwardCorrections removed({looter, removal, item});
    EXPECT_TRUE(removed.Find(AwardKeyOf(cloak))->m_bRemoved) << "a later item undoes no removal";
}

// Three records between them use the fields of a correction: item and looter, then status with an
// unusual key, then a removal. Written one after the other and read in one go, they must compare
// equal to the originals, in the same order.
TEST(CorrectionRecords, ReadBackAsWritten) {
    SAwardCorrection bytes = Of(LootedCloak(1, kSet));
    // Quotes and backslashes need escaping in JSON, and bytes above 0x7F are not UTF-8 by
    // themselves, so the writer has to convert them and the reader has to turn them back. In C++ a
    // hex escape swallows the hex digits that follow it, so a new character put right after one of
    // these must not be 0-9 or a-f.
    bytes.m_item = "Zo\xEB's \"Band\"\x99 \\ \x81";
    // An empty looter is a correction of its own, "nobody took it". The comparison at the end
    // tells it from an unset one, so the writer may not leave the field out just because the text
    // is empty.
    bytes.m_looter = "";
    bytes.m_nNight = 3;
    SAwardCorrection status = Of(LootedCloak(2, "[Sat Mar 21 01:00:00 2026]"));
    // A negative low end and a second copy show that the key is written as it is and not rebuilt
    // from usual values on reading.
    status.m_key.m_nLow = -5;
    status.m_key.m_nCopy = 2;
    status.m_status = EAwardStatus::LootedByOther;
    SAwardCorrection removal = Of(LootedCloak(3, kSet));
    removal.m_key.m_nHigh = 100;
    removal.m_bRemoved = true;
    const std::vector<SAwardCorrection> written = {bytes, status, removal};
    std::string text;
    // CorrectionRecord ends its record with a newline, so joining the records gives a file of one
    // record a line and no separator is added here.
    for (const SAwardCorrection& correction : written) {
        text += CorrectionRecord(correction);
    }
    std::vector<SAwardCorrection> read;
    std::size_t nDamagedLine = 0;
    // On failure the message prints the number of the line that the reader stopped at.
    ASSERT_TRUE(ReadCorrectionRecords(text, read, nDamagedLine)) << nDamagedLine;
    EXPECT_EQ(read, written);
    // Pins the text itself, which a round trip alone would not: a change of key names or order
    // made in both writer and reader would pass the check above. Item, looter and status are unset
    // and so are left out of the record, while the copy number is written even when it is 1.
    EXPECT_EQ(CorrectionRecord(removal),
              R"({"type":"correction","night":1,"set":"[Fri Mar 20 21:10:05 2026]",)"
              R"("low":0,"high":100,"copy":1,"removed":true})"
              "\n");
}

// Runs all 256 byte values through one item name, among them the zero byte, the line feed and the
// quote, which would end a string, a line or a JSON text if they were written raw.
TEST(CorrectionRecords, EveryByteOfAnItemComesBack) {
    SAwardCorrection correction = Of(LootedCloak(1, kSet));
    // Makes the item a set but empty string first; reaching through an unset optional in the loop
    // would be undefined behaviour.
    correction.m_item.emplace();
    // The counter is an int because a char cannot hold 256: the loop condition would then stay
    // true for ever.
    for (int byte = 0; byte < 256; ++byte) {
        correction.m_item->push_back(static_cast<char>(byte));
    }
    std::vector<SAwardCorrection> read;
    std::size_t nDamagedLine = 0;
    ASSERT_TRUE(ReadCorrectionRecords(CorrectionRecord(correction), read, nDamagedLine));
    // One record read shows that the line feed inside the name was escaped and did not cut the
    // record in two.
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].m_item, correction.m_item);
}

// The reader takes more than the writer produces: blank lines, lines of spaces, CR LF ends, spaces
// around colons and a key that it does not know, here "note", which is passed over.
TEST(CorrectionRecords, WrittenByHandWithCrLfAndBlankLines) {
    const std::string text = "\r\n"
                             "{ \"type\" : \"correction\", \"set\": \"[x]\", \"low\": 1, "
                             "\"high\": 50, \"looter\": \"Vo\", \"note\": \"seen\" }\r\n"
                             "   \n";
    std::vector<SAwardCorrection> read;
    std::size_t nDamagedLine = 0;
    ASSERT_TRUE(ReadCorrectionRecords(text, read, nDamagedLine));
    ASSERT_EQ(read.size(), 1u);
    // The line gives no copy number, and the key gets 1 for it. The night is missing too and also
    // reads as 1.
    EXPECT_EQ(read[0].m_key, (SAwardKey{"[x]", 1, 50, 1}));
    EXPECT_EQ(read[0].m_looter, "Vo");
    EXPECT_EQ(read[0].m_nNight, 1);
}

// One bad line fails the whole read, even with good records before and after it, and the reader
// gives that line's number.
TEST(CorrectionRecords, ADamagedLineNamesItself) {
    const std::string good = CorrectionRecord(Of(LootedCloak(1, kSet)));
    const char* const damaged[] = {
        R"({"type":"correction","set":"[x]","low":1)",             // cut short
        R"({"type":"award","set":"[x]","low":1,"high":9})",        // another record
        R"({"type":"correction","low":1,"high":9})",               // no set
        R"({"type":"correction","set":"[x]","low":"1","high":9})", // a text for a number
        R"({"type":"correction","set":"[x]","low":1,"high":9,"status":"gone"})",
        R"({"type":"correction","set":"[x]","low":1,"high":9,"low":2})",         // a key twice
        R"({"type":"correction","set":"[x]","low":1,"high":9,"item":"\u4e00"})", // not the code
                                                                                 // page
        "{\"type\":\"correction\",\"set\":\"[x\xFF]\",\"low\":1,\"high\":9}",    // not UTF-8
        R"({"type":"correction","set":"[x]","low":1,"high":9,"item":{"a":1}})",
        R"({"type":"correction","set":"[x]","low":1,"high":99999999999})",
        R"({"type":"correction","set":"[x]","low":1,"high":9} trailing)",
        "\x1F\x8B\x08",
    };
    for (const char* pszLine : damaged) {
        // The list and the line number start anew for each damaged line, so a number left from the
        // case before cannot pass for this one's.
        std::vector<SAwardCorrection> read;
        std::size_t nDamagedLine = 0;
        EXPECT_FALSE(ReadCorrectionRecords(good + "\n" + pszLine + "\n" + good, read, nDamagedLine))
            << pszLine;
        EXPECT_EQ(nDamagedLine, 3u) << pszLine;
    }
}

} // namespace

namespace {

// The night as the scan counts it: Elyssa wins twice, Tashen once, Ely (her
// other character) once; the next night Elyssa once more.
std::vector<SAward> CountedNight() {
    // The wins are written as a scan would count them before any correction. Ely's award says 3
    // because she shares the count with Elyssa, who won twice before her; the award of the second
    // night starts again at 1.
    const struct {
        const char* m_pszSet;
        const char* m_pszWinner;
        std::int32_t m_nNight;
        std::int32_t m_nWins;
    } rows[] = {
        {"[Fri Mar 20 21:00:00 2026]", "Elyssa", 1, 1},
        {"[Fri Mar 20 21:05:00 2026]", "Elyssa", 1, 2},
        {"[Fri Mar 20 21:10:00 2026]", "Tashen", 1, 1},
        {"[Fri Mar 20 21:15:00 2026]", "Ely", 1, 3},
        {"[Sat Mar 21 20:00:00 2026]", "Elyssa", 2, 1},
    };
    std::vector<SAward> awards;
    for (const auto& row : rows) {
        // The ids run from 1 in the order of the rows, so the award at index k has the id k + 1.
        // The tests below rely on this when they remove by index and expect by id.
        SAward award = LootedCloak(static_cast<std::int32_t>(awards.size() + 1), row.m_pszSet);
        // Winner and looter are replaced together; otherwise the row would have an award looted by
        // the player whom LootedCloak names.
        award.m_winners = {row.m_pszWinner};
        award.m_strLootedBy = row.m_pszWinner;
        award.m_nNight = row.m_nNight;
        award.m_nWinsTonight = row.m_nWins;
        awards.push_back(award);
    }
    return awards;
}

// The key is the player's main character and the list holds the others, so wins of Ely count as
// Elyssa's.
const CRaidCharacters kElyssasCharacters = {{"Elyssa", {"Ely"}}};

SAwardCorrection Removal(const SAward& award) {
    SAwardCorrection removal = Of(award);
    removal.m_bRemoved = true;
    return removal;
}

// The wins shown by id, 0 for an award gone.
std::vector<std::int32_t> WinsShown(CCorrectedAwards& corrected,
                                    const std::vector<SAward>& awards) {
    // One slot more than there are awards lets an id serve as the index. The slots start at -1, so
    // an award that was never reported stands apart from one reported as gone, which gets 0.
    std::vector<std::int32_t> wins(awards.size() + 1, -1);
    for (const SAward& award : awards) {
        // Applying one award may report others as well, so a slot can be written more than once;
        // the last report stays, as it would for someone watching. The ids have to lie between 1
        // and the number of awards, as they index the slots unchecked.
        const SCorrectedChange change = corrected.Apply(award);
        for (const SAward& shown : change.m_shown) {
            wins[static_cast<std::size_t>(shown.m_nId)] = shown.m_nWinsTonight;
        }
        for (const std::int32_t nGone : change.m_gone) {
            wins[static_cast<std::size_t>(nGone)] = 0;
        }
    }
    // No award has the id 0, so its slot goes, and the result lines up with the awards by index.
    wins.erase(wins.begin());
    return wins;
}

// The same correction is applied twice, with and without the list of characters. With it, Ely
// taking what Elyssa won is still Looted and the award names Elyssa as the one it was looted for;
// without it, Ely is a stranger.
TEST(AwardCorrection, ALooterSetByHandIsTheWinnersWhenHeIsHerOtherCharacter) {
    SAwardCorrection looter = Of(LootedCloak(1, kSet));
    looter.m_looter = "Ely";
    const std::optional<SAward> taken = Corrected(LootedCloak(1, kSet), looter, kElyssasCharacters);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->m_status, EAwardStatus::Looted);
    EXPECT_EQ(taken->m_strLootedFor, "Elyssa");
    const std::optional<SAward> another = Corrected(LootedCloak(1, kSet), looter, {});
    ASSERT_TRUE(another);
    EXPECT_EQ(another->m_status, EAwardStatus::LootedByOther) << "without the list, another player";
    EXPECT_EQ(another->m_strLootedFor, "");
}

TEST(CorrectedAwards, ARemovedAwardLeavesTheNightsWinsCounted) {
    const std::vector<SAward> night = CountedNight();
    struct SCase {
        const char* m_pszName;
        std::vector<std::size_t> m_removed; // by index
        std::vector<std::int32_t> m_wins;
    };
    // Removing her first award takes one off each later win of the same player that night:
    // Elyssa's second goes from 2 to 1 and Ely's from 3 to 2. With both of hers gone Ely's falls
    // to 1. Tashen's count and the second night's stay as they are in both cases, since they
    // belong to another player or another night.
    const SCase cases[] = {
        {"none", {}, {1, 2, 1, 3, 1}},
        {"her first", {0}, {0, 1, 1, 2, 1}},
        {"her alt's", {3}, {1, 2, 1, 0, 1}},
        {"another's", {2}, {1, 2, 0, 3, 1}},
        {"both of hers", {0, 1}, {0, 0, 1, 1, 1}},
    };
    for (const SCase& c : cases) {
        CAwardCorrections corrections;
        for (const std::size_t k : c.m_removed) {
            // The removals are in place before the first award is applied, as with corrections
            // read from a file. The next test takes the other order.
            corrections.Add(Removal(night[k]));
        }
        CCorrectedAwards corrected(corrections, kElyssasCharacters);
        EXPECT_EQ(WinsShown(corrected, night), c.m_wins) << c.m_pszName;
    }
}

TEST(CorrectedAwards, ACorrectionAfterTheAwardShowsAtOnce) {
    const std::vector<SAward> night = CountedNight();
    CCorrectedAwards corrected({}, kElyssasCharacters);
    // The result is not needed; the call feeds the awards in, so that the corrections below have
    // something to change.
    WinsShown(corrected, night);

    // Elyssa's second award has the id 2. Its removal reports that id as gone and, besides, just
    // the awards whose count changes: Ely's, with the id 4, goes from 3 to 2, while Elyssa's first
    // keeps its 1 and is not reported.
    SCorrectedChange change = corrected.Correct(Removal(night[1]));
    EXPECT_EQ(change.m_gone, std::vector<std::int32_t>{2});
    ASSERT_EQ(change.m_shown.size(), 1u) << "her alt's award counts one less";
    EXPECT_EQ(change.m_shown[0].m_nId, 4);
    EXPECT_EQ(change.m_shown[0].m_nWinsTonight, 2);
    // The same removal again changes nothing and so reports nothing gone; a second report would
    // make a reader drop an award twice.
    EXPECT_TRUE(corrected.Correct(Removal(night[1])).m_gone.empty()) << "removed once";

    // Tashen won this award and Morwen is no character of his on the list, so the award comes back
    // with the status of a foreign looter.
    SAwardCorrection looter = Of(night[2]);
    looter.m_looter = "Morwen";
    change = corrected.Correct(looter);
    ASSERT_EQ(change.m_shown.size(), 1u);
    EXPECT_EQ(change.m_shown[0].m_strLootedBy, "Morwen");
    EXPECT_EQ(change.m_shown[0].m_status, EAwardStatus::LootedByOther);

    // A correction may name a set that has not been read. It must give an empty change and not
    // touch the awards already shown.
    SAwardCorrection unread = Of(LootedCloak(9, "[Sun Mar 22 20:00:00 2026]"));
    unread.m_bRemoved = true;
    change = corrected.Correct(unread);
    EXPECT_TRUE(change.m_shown.empty() && change.m_gone.empty()) << "no such award read";
}

TEST(CorrectedAwards, AReReadFindsTheAwardsByKeyAndNamesTheirItems) {
    const std::vector<SAward> night = CountedNight();
    CCorrectedAwards corrected({}, kElyssasCharacters);
    WinsShown(corrected, night);
    SAwardCorrection item = Of(night[3]);
    item.m_item = "Cloak of Embers";
    corrected.Correct(item);
    corrected.Correct(Removal(night[0]));
    // Of the two corrections only the one that renames an item is listed, under the id that the
    // award has in the present scan. The removal gives no name.
    EXPECT_EQ(corrected.ItemsToName(), (std::vector<SItemCorrection>{{4, "Cloak of Embers"}}));

    // Read again from the second award on: the ids count from 1 again.
    corrected.StartScan();
    // The first award is left out, so the ids 2 to 5 become 1 to 4. Elyssa's second award is the
    // first that the new scan sees of her, so its count goes from 2 to 1.
    std::vector<SAward> reRead(night.begin() + 1, night.end());
    for (SAward& award : reRead) {
        --award.m_nId;
        award.m_nWinsTonight = award.m_strSet == night[1].m_strSet ? 1 : award.m_nWinsTonight;
    }
    WinsShown(corrected, reRead);
    // The correction outlived the new scan and found its award by key: the same cloak of Ely's is
    // now named under the id 3 where it was 4.
    EXPECT_EQ(corrected.ItemsToName(), (std::vector<SItemCorrection>{{3, "Cloak of Embers"}}));
    // Index 2 is Ely's award in the shortened list. Once it arrives under the corrected name there
    // is nothing left to rename, and the list has to be empty, or the same name would be asked for
    // again.
    SAward named = reRead[2];
    named.m_strItem = "Cloak of Embers"; // the book's record once it took the name
    corrected.Apply(named);
    EXPECT_TRUE(corrected.ItemsToName().empty());
}

} // namespace
