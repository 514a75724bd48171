// The raid's characters list as a raid leader writes it, and the awards it
// settles: a bank or an alt that takes the item for the winner.
#include "night/raid_characters.h"
#include "recording_sink.h"
#include "scan_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RaidCharacters, ReadsTheListAndNamesTheLineOfAFault) {
    const struct {
        const char* m_text;
        const char* m_error; // empty: read, and Torbank is Torvahk's
    } cases[] = {
        {"Torvahk: Torbank, Torbox\n# the bank\n\nMorwen: Morwenalt\n", ""},
        {"Torvahk:Torbank\r\n", ""},
        {"Torvahk Torbank\n", "line 1: write a player, a colon and his other characters: Main: "
                              "Alt1, Alt2"},
        {"Morwen: Morwenalt\nTorvahk: Tor bank\n",
         "line 2: \"Tor bank\" is no character's name (one word of letters)"},
        {"Torvahk: Torbank\nMorwen: torbank\n", "line 2: torbank is named twice"},
    };
    // Both outputs start empty for each case, so nothing carries over from the case before, and a
    // list read without fault must leave the error empty.
    for (const auto& c : cases) {
        CRaidCharacters characters;
        std::string error;
        const bool bRead = ParseRaidCharacters(c.m_text, characters, error);
        EXPECT_EQ(error, c.m_error) << c.m_text;
        EXPECT_EQ(bRead, std::string(c.m_error).empty()) << c.m_text;
        if (bRead) {
            // Names are matched without regard to case, and the answer keeps the list's own
            // spelling: "TORBANK" gives "Torvahk". A main is his own main, and a name the list
            // lacks gives an empty string.
            EXPECT_EQ(MainOf(characters, "TORBANK"), "Torvahk") << c.m_text;
            EXPECT_EQ(MainOf(characters, "Torvahk"), "Torvahk") << c.m_text;
            EXPECT_EQ(MainOf(characters, "Quillan"), "") << c.m_text;
        }
    }
}

TEST(RaidCharacters, AHandOutToAWinnersCharacterIsHis) {
    // Torvahk wins with 301 against 12, the dashes close the rolls, and then Torbank, who did not
    // roll, loots the cloak. Only the list can tie him to the winner.
    const std::string night =
        "[Fri Mar 20 21:10:00 2026] Vonda tells the raid,  'Cloak of Flames 333'\r\n"
        "[Fri Mar 20 21:10:05 2026] **A Magic Die is rolled by Torvahk. It could have been any "
        "number from 0 to 333, but this time it turned up a 301.\r\n"
        "[Fri Mar 20 21:10:06 2026] **A Magic Die is rolled by Morwen. It could have been any "
        "number from 0 to 333, but this time it turned up a 12.\r\n"
        "[Fri Mar 20 21:11:00 2026] ---------------------------\r\n"
        "[Fri Mar 20 21:12:00 2026] --Torbank has looted a Cloak of Flames.--\r\n";
    for (const bool bList : {true, false}) {
        const auto scanned = ScanContent(night, [bList](CRecordingSink& sink) {
            sink.m_request.m_reports.m_bCurrentForms = true;
            sink.m_request.m_bAwards = true;
            if (bList) {
                // Set straight into the request, so the outcome does not hang on
                // ParseRaidCharacters.
                sink.m_request.m_characters = {{"Torvahk", {"Torbank"}}};
            }
        });
        // This must stop the test on a miss, since front() of an empty list is undefined.
        ASSERT_EQ(scanned->Awards().size(), 1u);
        const SAward& award = scanned->Awards().front();
        // The looter's name is the same either way; the list changes the status and fills in for
        // whom he took the item, which stays empty without it.
        EXPECT_EQ(award.m_status, bList ? EAwardStatus::Looted : EAwardStatus::LootedByOther);
        EXPECT_EQ(award.m_strLootedBy, "Torbank");
        EXPECT_EQ(award.m_strLootedFor, bList ? "Torvahk" : "");
    }
}

} // namespace
