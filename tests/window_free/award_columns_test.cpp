// The Awards window's columns: the status in words with its marks, the item
// with its copy and the other calls beside it, the declared winner, the mark
// of a row, and the status column's order.
#include "awards_window/award_columns.h"
#include "awards_window/award_order.h"
#include "writers/award_cells.h"

#include "sample_awards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The cases below lean on this sample being looted by the roll's winner and confirmed, a single
// copy, with no tier, no other call and no declared winner. Changing the sample shifts the
// expected texts and marks of many cases.
SAward Cloak() {
    return LootedCloak(1, "[Fri Mar 20 21:00:10 2026]");
}

// Each call changes a fresh award, so no case sees the edits of another, and a case names just the
// fields that differ. The fields are set directly, so a case that needs both a status and its
// looter has to set both.
template <typename TChange> SAward CloakWith(TChange change) {
    SAward award = Cloak();
    change(award);
    return award;
}

TEST(AwardColumns, TheHeadingsAreTheTablesWithTheDeclaredWinnerBeforeTheStatus) {
    const auto& window = AwardsWindowHeadings();
    const auto& table = AwardHeadings();
    // The table's last heading, the status, is left out here, because the window puts the declared
    // winner before it and so moves it one place on. The two checks below cover those columns.
    EXPECT_TRUE(std::equal(table.begin(), table.end() - 1, window.begin()));
    EXPECT_EQ(window[kAwardDeclared], "Declared");
    EXPECT_EQ(window[kAwardStatus], table.back());
}

TEST(AwardColumns, EachStatusReadsInWordsAndTheOtherCellsAsTheTables) {
    const struct {
        EAwardStatus m_status;
        const char* m_pszWords;
    } statuses[] = {
        {EAwardStatus::Looted, "Looted"},
        {EAwardStatus::LootedByOther, "Looted by another"},
        {EAwardStatus::NotLooted, "Not looted yet"},
        {EAwardStatus::Tie, "Tie: roll again"},
        {EAwardStatus::Unnamed, "No item named"},
    };
    for (const auto& status : statuses) {
        // The status is the one field changed, so a difference in the cells compared below can't
        // come from other data.
        const SAward award = CloakWith([&](SAward& a) { a.m_status = status.m_status; });
        EXPECT_EQ(AwardStatusWords(status.m_status), status.m_pszWords);
        const CAwardsWindowCells cells = AwardsWindowCells(award);
        EXPECT_EQ(cells[kAwardStatus], status.m_pszWords);
        const CAwardCells table = AwardCells(award);
        // Stops before the table's last cell, its status, which is not held to the window's words.
        // The message names the status, since the loop goes on after a failure.
        EXPECT_TRUE(std::equal(table.begin(), table.end() - 1, cells.begin())) << status.m_pszWords;
        // Without a declared winner the cell is empty, with no placeholder.
        EXPECT_EQ(cells[kAwardDeclared], "");
    }
}

// The cell is built in a fixed order: the status in words, then one pair of brackets with the
// re-roll before the unconfirmed mark, then the remarks, each after a dash. A mark that does not
// apply leaves no empty brackets or dash behind.
TEST(AwardColumns, TheStatusCarriesItsMarks) {
    const struct {
        const char* m_pszName;
        SAward m_award;
        const char* m_pszStatus;
    } cases[] = {
        {"settled by a hand-out that chat can write alone", CloakWith([](SAward& a) {
             a.m_status = EAwardStatus::LootedByOther;
             a.m_strLootedBy = "Aldryn";
             a.m_bConfirmed = false;
         }),
         "Looted by another (unconfirmed)"},
        {"a tie rolled off", CloakWith([](SAward& a) { a.m_bSettledByReroll = true; }),
         "Looted (re-roll)"},
        {"a tie rolled off, taken on an emote's word", CloakWith([](SAward& a) {
             a.m_bSettledByReroll = true;
             a.m_bConfirmed = false;
         }),
         "Looted (re-roll, unconfirmed)"},
        {"a roll typed into chat", CloakWith([](SAward& a) { a.m_bTypedRollLeftOut = true; }),
         "Looted - a roll typed into chat was left out"},
        {"the raid named the winner", CloakWith([](SAward& a) { a.m_strDeclared = "Elyssa"; }),
         "Looted"},
        {"the raid named another than the roll", CloakWith([](SAward& a) {
             // The looter is the declared winner, so the one disagreement left is between the
             // declaration and the roll, which Elyssa won.
             a.m_strDeclared = "Tashen";
             a.m_status = EAwardStatus::LootedByOther;
             a.m_strLootedBy = "Tashen";
         }),
         "Looted by another - the raid declared another winner"},
        {"the raid named the roll's winner, another took it", CloakWith([](SAward& a) {
             // Here the declaration agrees with the roll and the looter differs from both, so the
             // remark is about the looter instead.
             a.m_strDeclared = "Elyssa";
             a.m_status = EAwardStatus::LootedByOther;
             a.m_strLootedBy = "Tashen";
         }),
         "Looted by another - the looter is not the declared winner"},
        {"every mark at once", CloakWith([](SAward& a) {
             // The looter stays the sample's Elyssa, so Tashen differs from the roll's winner and
             // from the looter, and both remarks appear. The typed roll's remark comes after them.
             a.m_strDeclared = "Tashen";
             a.m_bConfirmed = false;
             a.m_bTypedRollLeftOut = true;
         }),
         "Looted (unconfirmed) - the raid declared another winner - the looter is not the "
         "declared winner - a roll typed into chat was left out"},
    };
    for (const auto& c : cases) {
        const CAwardsWindowCells cells = AwardsWindowCells(c.m_award);
        EXPECT_EQ(cells[kAwardStatus], c.m_pszStatus) << c.m_pszName;
        // The declared name goes into its own column as it stands, whether or not it also causes a
        // remark in the status.
        EXPECT_EQ(cells[kAwardDeclared], c.m_award.m_strDeclared) << c.m_pszName;
    }
}

TEST(AwardColumns, TheItemShowsItsCopyAndTheOtherCallsBeside) {
    const struct {
        const char* m_pszName;
        SAward m_award;
        const char* m_pszItem;
    } cases[] = {
        {"one of one", Cloak(), "Cloak of Flames"},
        {"the first of two copies", CloakWith([](SAward& a) { a.m_nCopies = 2; }),
         "Cloak of Flames (1 of 2)"},
        {"the second of two copies", CloakWith([](SAward& a) {
             // The copy number counts from 1: the case above sets only the number of copies and
             // reads 1 of 2. With a single copy the suffix is left out, as the first case shows.
             a.m_nCopy = 2;
             a.m_nCopies = 2;
         }),
         "Cloak of Flames (2 of 2)"},
        {"a raider's call of another item", CloakWith([](SAward& a) {
             a.m_strItem = "Draconic Ornament";
             a.m_otherCalls = {{"Rusty Dagger", "Aldryn"}};
         }),
         "Draconic Ornament (also called: Rusty Dagger by Aldryn)"},
        {"two other calls and a copy", CloakWith([](SAward& a) {
             // Several calls share one pair of brackets, parted by commas in the order they are
             // held, and they follow the copy.
             a.m_nCopy = 1;
             a.m_nCopies = 3;
             a.m_otherCalls = {{"Rusty Dagger", "Aldryn"}, {"Bone Mask", "Vonda"}};
         }),
         "Cloak of Flames (1 of 3) (also called: Rusty Dagger by Aldryn, Bone Mask by Vonda)"},
        {"a tier and a copy", CloakWith([](SAward& a) {
             // The tier comes before the copy, so the whole order is item, tier, copy, other
             // calls.
             a.m_strTier = "mains";
             a.m_tiers = {"mains", "alts"};
             a.m_nCopies = 2;
         }),
         "Cloak of Flames (tier mains) (1 of 2)"},
        {"no item named, another call", CloakWith([](SAward& a) {
             // With no item the cell begins at the bracket, without a leading space.
             a.m_strItem.clear();
             a.m_otherCalls = {{"Rusty Dagger", "Aldryn"}};
         }),
         "(also called: Rusty Dagger by Aldryn)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AwardsWindowCells(c.m_award)[kAwardItem], c.m_pszItem) << c.m_pszName;
    }
}

TEST(AwardColumns, ARowsDetailSaysItsRulesAndItsRollsNotCounted) {
    const struct {
        const char* m_pszName;
        SAward m_award;
        const char* m_pszDetail;
    } cases[] = {
        {"no rule", Cloak(), ""},
        {"the rules alone", CloakWith([](SAward& a) {
             // The rules are joined by a semicolon. The award's own tier comes first, with the
             // full list of tiers in brackets after it.
             a.m_strTier = "mains";
             a.m_tiers = {"mains", "alts"};
             a.m_bLowestWins = true;
         }),
         "tier mains (of mains, alts); lowest wins"},
        {"the rolls not counted alone", CloakWith([](SAward& a) {
             // The fields read as name, roll, low, high and reason: Tashen's 3000 was rolled over
             // 0 to 3333, so the text gives the range and then why it did not count.
             a.m_notCounted = {{"Tashen", 3000, 0, 3333, ENotCounted::WrongRange}};
         }),
         "not counted: Tashen 3000 (0-3333, wrong range)"},
        {"both, a line each", CloakWith([](SAward& a) {
             // The CR LF stands between the two parts and not after the last. The cases above,
             // with one part each, have no line break at all.
             a.m_strLootedFor = "Elyssa";
             a.m_notCounted = {{"Elybank", 320, 0, 333, ENotCounted::Repeat}};
         }),
         "looted for Elyssa\r\nnot counted: Elybank 320 (0-333, repeat)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AwardsWindowDetail(c.m_award), c.m_pszDetail) << c.m_pszName;
    }
}

// A row has one mark, so the cases also fix which one wins when several could apply. Being
// unconfirmed shows in the status text but gives no mark.
TEST(AwardColumns, ARowStandsOutForATieAnItemToAnotherAndTheRaidsDisagreement) {
    const struct {
        const char* m_pszName;
        SAward m_award;
        EAwardRowMark m_mark;
    } cases[] = {
        {"looted by its winner", Cloak(), EAwardRowMark::None},
        {"declared as the roll", CloakWith([](SAward& a) { a.m_strDeclared = "Elyssa"; }),
         EAwardRowMark::None},
        {"unconfirmed alone", CloakWith([](SAward& a) { a.m_bConfirmed = false; }),
         EAwardRowMark::None},
        {"a tie", CloakWith([](SAward& a) { a.m_status = EAwardStatus::Tie; }), EAwardRowMark::Tie},
        {"to another", CloakWith([](SAward& a) { a.m_status = EAwardStatus::LootedByOther; }),
         EAwardRowMark::LootedByOther},
        {"to another and flagged", CloakWith([](SAward& a) {
             // An item gone to another outranks the raid's disagreement: the declared Tashen alone
             // would give Flagged, as the next case shows.
             a.m_status = EAwardStatus::LootedByOther;
             a.m_strDeclared = "Tashen";
         }),
         EAwardRowMark::LootedByOther},
        {"the raid declared another", CloakWith([](SAward& a) { a.m_strDeclared = "Tashen"; }),
         EAwardRowMark::Flagged},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AwardRowMark(c.m_award), c.m_mark) << c.m_pszName;
    }
}

// By the kind of status, not by its words: "No item named" would come before
// "Not looted yet" as text.
TEST(AwardColumns, TheStatusColumnSortsByTheKindOfStatus) {
    // Listed out of the expected order, so that a sort that does nothing fails the test.
    const EAwardStatus kinds[] = {EAwardStatus::Unnamed, EAwardStatus::Tie, EAwardStatus::Looted,
                                  EAwardStatus::NotLooted, EAwardStatus::LootedByOther};
    std::vector<SAward> awards;
    for (const EAwardStatus kind : kinds) {
        awards.push_back(CloakWith([&](SAward& a) {
            // The size is read before the new award is added, so the ids run from 1 to 5 and no
            // two awards share one.
            a.m_nId = static_cast<std::int32_t>(awards.size() + 1);
            a.m_status = kind;
        }));
    }
    std::sort(awards.begin(), awards.end(),
              [](const SAward& a, const SAward& b) { return AwardBefore(a, b, kAwardStatus); });
    std::vector<std::string> words;
    for (const SAward& award : awards) {
        words.emplace_back(AwardsWindowCells(award)[kAwardStatus]);
    }
    EXPECT_EQ(words, (std::vector<std::string>{"Looted", "Looted by another", "Not looted yet",
                                               "Tie: roll again", "No item named"}));
}

TEST(AwardColumns, TheDeclaredColumnSortsAsTextWithoutCase) {
    // The ids run none, tashen, Morwen, while the expected order is none, Morwen, tashen, so an
    // order by id would fail. An empty name comes before a filled one.
    const SAward none = CloakWith([](SAward& a) { a.m_nId = 1; });
    const SAward tashen = CloakWith([](SAward& a) {
        a.m_nId = 2;
        a.m_strDeclared = "tashen";
    });
    const SAward morwen = CloakWith([](SAward& a) {
        a.m_nId = 3;
        a.m_strDeclared = "Morwen";
    });
    EXPECT_TRUE(AwardBefore(none, morwen, kAwardDeclared));
    EXPECT_TRUE(AwardBefore(morwen, tashen, kAwardDeclared));
    // The pair is asked the other way round as well, since a comparison that always said yes would
    // pass the checks above and is not valid for a sort.
    EXPECT_FALSE(AwardBefore(tashen, morwen, kAwardDeclared));
}

} // namespace
