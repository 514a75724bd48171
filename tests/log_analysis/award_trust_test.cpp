// Awards a raid leader can trust: the log's own "You" is its character, and
// a hand-out that chat can write (an emote passing for a need win or a grab)
// never outweighs one that only the game writes.
#include "recording_sink.h"
#include "scan_fixture.h"
#include "temp_folder.h"
#include "writers/award_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "[Fri Mar 20 21:MM:SS 2026] TEXT"
std::string At(const std::string& minuteSecond, const std::string& text) {
    return "[Fri Mar 20 21:" + minuteSecond + " 2026] " + text + "\r\n";
}

std::string Roll(const std::string& minuteSecond, const std::string& name, int high, int result) {
    return At(minuteSecond, "**A Magic Die is rolled by " + name + ".") +
           At(minuteSecond, "**It could have been any number from 0 to " + std::to_string(high) +
                                ", but this time it turned up a " + std::to_string(result) + ".");
}

// Elyssa wins the cloak over Aldryn; what follows is the case's.
std::string CloakNight(const std::string& after) {
    return At("10:00", "Morwen tells the raid,  'Cloak of Flames 333'") +
           Roll("10:05", "Elyssa", 333, 301) + Roll("10:06", "Aldryn", 333, 214) +
           At("11:00", "---------------------------") + after;
}

// "STATUS|LOOTED_BY|confirmed or unconfirmed"
std::string Outcome(const SAward& award) {
    return std::string(AwardStatusName(award.m_status)) + "|" + award.m_strLootedBy + "|" +
           (award.m_bConfirmed ? "confirmed" : "unconfirmed");
}

std::vector<std::string> Outcomes(const CRecordingSink& night) {
    std::vector<std::string> outcomes;
    for (const SAward& award : night.Awards()) {
        outcomes.push_back(Outcome(award));
    }
    return outcomes;
}

TEST(AwardTrust, AHandOutChatCanWriteNeverOutweighsTheGamesOwn) {
    const std::string elyssaLoots = At("12:10", "--Elyssa has looted a Cloak of Flames.--");
    const struct {
        const char* m_name;
        std::string m_after;
        std::string m_outcome;
    } cases[] = {
        {"an emote passing for a need win, then the real loot line",
         At("12:00", "Aldryn won the need roll on 1 item(s): Cloak of Flames with a roll of 999.") +
             elyssaLoots,
         "looted|Elyssa|confirmed"},
        {"an emote passing for a grab, then the real loot line",
         At("12:00", "Aldryn grabbed a Cloak of Flames from a frozen chest .") + elyssaLoots,
         "looted|Elyssa|confirmed"},
        {"the emote alone: taken, says only a line chat can write",
         At("12:00", "Aldryn won the need roll on 1 item(s): Cloak of Flames with a roll of 999."),
         "looted_by_other|Aldryn|unconfirmed"},
        {"the emote to another, then one to the winner",
         At("12:00", "Aldryn grabbed a Cloak of Flames from a frozen chest .") +
             At("12:05",
                "Elyssa won the greed roll on 1 item(s): Cloak of Flames with a roll of 9."),
         "looted|Elyssa|unconfirmed"},
        {"a real need win and the game's loot line that echoes it",
         At("12:00", "Elyssa won the need roll on 1 item(s): Cloak of Flames with a roll of 77.") +
             At("12:00", "--Elyssa has looted a Cloak of Flames.--"),
         "looted|Elyssa|confirmed"},
        {"a real hand-out, then an emote that cannot take it over",
         elyssaLoots +
             At("12:20",
                "Aldryn won the need roll on 1 item(s): Cloak of Flames with a roll of 999."),
         "looted|Elyssa|confirmed"},
    };
    for (const auto& c : cases) {
        for (const bool bCurrentForms : {true, false}) {
            const auto night = ScanContent(CloakNight(c.m_after), [&](CRecordingSink& sink) {
                sink.m_request.m_reports.m_bCurrentForms = bCurrentForms;
                sink.m_request.m_bAwards = true;
            });
            EXPECT_EQ(Outcomes(*night), std::vector<std::string>{c.m_outcome})
                << c.m_name << (bCurrentForms ? ", current servers' lines" : ", classic lines");
        }
    }
}

TEST(AwardTrust, TheLogsOwnYouIsItsCharacter) {
    const std::string night = At("10:00", "Morwen tells the raid,  'Cloak of the Black Wind 333'") +
                              Roll("10:05", "Torvahk", 333, 301) +
                              Roll("10:06", "Aldryn", 333, 214) +
                              At("11:00", "---------------------------") +
                              At("12:00", "--You have looted a Cloak of the Black Wind.--");
    const CTempFolder folder;
    const struct {
        const char* m_name;
        const char* m_logName;
        const char* m_character;
        std::string m_outcome;
    } cases[] = {
        {"the character the log's name gives", "eqlog_Torvahk_pq.proj.txt", "",
         "looted|Torvahk|confirmed"},
        {"the character given for a log of another name", "raid.txt", "Torvahk",
         "looted|Torvahk|confirmed"},
        {"a log of another name keeps You", "raid.txt", "", "looted_by_other|You|confirmed"},
    };
    for (const auto& c : cases) {
        CRecordingSink sink;
        sink.m_request.m_logPath = folder.File(c.m_logName, std::chrono::seconds(0), night);
        sink.m_request.m_reports.m_bCurrentForms = true;
        sink.m_request.m_bAwards = true;
        sink.m_request.m_strCharacter = c.m_character;
        sink.Scan();
        EXPECT_EQ(Outcomes(sink), std::vector<std::string>{c.m_outcome}) << c.m_name;
        EXPECT_EQ(sink.m_strLootPane, "Cloak of the Black Wind - You\r\n")
            << c.m_name << ": the pane keeps the log's own words";
    }
}

TEST(AwardTrust, EveryRangeKeepsItsCallOnATimer) {
    // Two items called at once close apart, each on its own 45 s timer; the
    // next item is called after both.
    const std::string night =
        At("10:00", "Morwen tells the raid,  'Cloak of Flames 333, Mithril Greaves 321'") +
        Roll("10:05", "Elyssa", 333, 301) + Roll("10:06", "Tashen", 321, 100) +
        Roll("10:20", "Aldryn", 333, 214) + Roll("10:40", "Quillan", 321, 200) +
        At("12:00", "Morwen tells the raid,  'Boots of Flight 333'") +
        Roll("12:05", "Vonda", 333, 50) + At("14:00", "---------------------------");
    const auto scanned = ScanContent(night, [](CRecordingSink& sink) {
        sink.m_request.m_reports.m_bCurrentForms = true;
        sink.m_request.m_reports.m_closeRollSets = SCloseOnTimer{45};
        sink.m_request.m_bAwards = true;
    });
    std::vector<std::string> items;
    for (const SAward& award : scanned->Awards()) {
        items.push_back(award.m_strItem + " " + std::to_string(award.m_nHigh) + " " +
                        award.m_winners.front());
    }
    EXPECT_EQ(items,
              (std::vector<std::string>{"Cloak of Flames 333 Elyssa", "Mithril Greaves 321 Quillan",
                                        "Boots of Flight 333 Vonda"}));
}

} // namespace
