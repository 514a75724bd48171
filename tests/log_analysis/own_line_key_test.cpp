// A line of a character's own log and the same line as another character's
// log writes it must have one key, so that the merge reads it once; any
// other line is its own key.
#include "recognition/own_line_key.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kStamp = "[Mon Feb 16 22:00:00 2009] ";

struct SKeyCase {
    std::string m_strOwn;    // in Zudada's log
    std::string m_strOthers; // the same in Riviro's log
};

TEST(OwnLineKey, TheOwnFormsKeyAsOtherLogsWriteThem) {
    const SKeyCase cases[] = {
        {"--You have looted a Cap.--", "--Zudada has looted a Cap.--"},
        // The player's raid chat has one blank before the quote, others' two.
        {"You tell your raid, 'roll for Cap'", "Zudada tells the raid,  'roll for Cap'"},
        {"You tell your party, 'roll for Cap'", "Zudada tells the group, 'roll for Cap'"},
        {"You say to your guild, 'roll for Cap'", "Zudada tells the guild, 'roll for Cap'"},
        {"You say, 'roll for Cap'", "Zudada says, 'roll for Cap'"},
        {"You shout, 'roll for Cap'", "Zudada shouts, 'roll for Cap'"},
        {"You say out of character, 'roll for Cap'",
         "Zudada says out of character, 'roll for Cap'"},
        {"You auction, 'WTS Cap'", "Zudada auctions, 'WTS Cap'"},
        {"You tell General:2, 'roll for Cap'", "Zudada tells General:2, 'roll for Cap'"},
    };
    const COwnLineKey key;
    for (const SKeyCase& c : cases) {
        SCOPED_TRACE(c.m_strOwn);
        const std::string own = kStamp + c.m_strOwn;
        const std::string others = kStamp + c.m_strOthers;
        std::string ownScratch;
        std::string othersScratch;
        EXPECT_EQ(key.KeyOf(own, "Zudada", ownScratch), key.KeyOf(others, "Riviro", othersScratch));
    }
}

TEST(OwnLineKey, OtherWordsOrSpeakersOrFormsKeyApart) {
    const SKeyCase cases[] = {
        {"You say, 'roll for Cap'", "Riviro says, 'roll for Cap'"},
        {"You say, 'roll for Cap'", "Zudada says, 'roll for Hat'"},
        {"You tell your raid, 'roll for Cap'", "Zudada tells the guild,  'roll for Cap'"},
        {"You tell General:2, 'roll for Cap'", "Zudada tells General:3, 'roll for Cap'"},
        {"--You have looted a Cap.--", "--Riviro has looted a Cap.--"},
    };
    const COwnLineKey key;
    for (const SKeyCase& c : cases) {
        SCOPED_TRACE(c.m_strOwn + " / " + c.m_strOthers);
        std::string ownScratch;
        std::string othersScratch;
        EXPECT_NE(key.KeyOf(kStamp + c.m_strOwn, "Zudada", ownScratch),
                  key.KeyOf(kStamp + c.m_strOthers, "Riviro", othersScratch));
    }
}

TEST(OwnLineKey, OtherLinesAreTheirOwnKeys) {
    const std::string lines[] = {
        std::string(kStamp) + "You have slain a gnoll!",
        std::string(kStamp) + "You say nothing at all",
        std::string(kStamp) + "You tell Riviro, 'no channel'",
        std::string(kStamp) + "Your say, 'not the player'",
        std::string(kStamp) + "--Youngling has looted a Cap.--",
        std::string(kStamp) + "Kallix hits a gnoll for 12 points of damage.",
        std::string(kStamp) + "Riviro tells you, 'a tell'",
        std::string("You say, 'no stamp'"),
        std::string(kStamp).substr(0, 20),
    };
    const COwnLineKey key;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        std::string scratch;
        EXPECT_EQ(key.KeyOf(line, "Zudada", scratch), line);
    }
    // A log of no known character keeps even its own forms.
    std::string scratch;
    const std::string own = std::string(kStamp) + "You say, 'roll for Cap'";
    EXPECT_EQ(key.KeyOf(own, "", scratch), own);
}

} // namespace
