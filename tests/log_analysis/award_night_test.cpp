// The example raid night (examples/awards-night.log) read line by line into
// its awards: every status, calls in several forms, a call typed as a tell,
// two ranges rolled at once.
#include "recording_sink.h"
#include "writers/award_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(AwardNight, TheExampleNightGivesEveryStatus) {
    CRecordingSink night;
    night.m_request.m_logPath = BRINDLE_EXAMPLES_DIR "/awards-night.log";
    night.m_request.m_reports.m_bCurrentForms = true;
    night.m_request.m_bAwards = true;
    night.Scan();
    ASSERT_EQ(std::count(night.m_calls.begin(), night.m_calls.end(), "error"), 0)
        << "examples/awards-night.log";
    EXPECT_EQ(AwardTableLines(night.Awards()),
              (std::vector<std::string>{
                  "Time                      Item             Range  Winner           Roll  "
                  "Runner-up   Looted By  Status",
                  "------------------------  ---------------  -----  ---------------  ----  "
                  "----------  ---------  ---------------",
                  "Fri Mar 20 21:10:05 2026  Cloak of Flames  0-333  Elyssa           301   Tashen "
                  "214  Elyssa     looted",
                  "Fri Mar 20 21:12:00 2026  Mithril Greaves  0-321  Quillan, Morwen  290          "
                  "                tie",
                  "Fri Mar 20 21:12:00 2026  Ember Ring       0-250  Elyssa           190   Tashen "
                  "77   Tashen     looted_by_other",
                  "Fri Mar 20 21:14:00 2026  Fungi Tunic      0-500  Tashen           455   Nasti "
                  "402              not_looted",
                  "Fri Mar 20 21:16:00 2026  Rusty Dagger     0-100  Nasti            88    Morwen "
                  "61   Nasti      looted",
                  "Fri Mar 20 21:20:00 2026                   0-50   Quillan          44           "
                  "                unnamed",
                  "Fri Mar 20 21:22:10 2026  Velium Shard     0-75   Morwen           70    Elyssa "
                  "12   Elyssa     looted_by_other",
              }));
    // What named each item: the player's raid call, a call of two items (the
    // tie and the given ring), a channel call after a tell, the greed win.
    std::string namedBy;
    for (const SAward& award : night.Awards()) {
        namedBy += std::string(AwardNamedByName(award.m_namedBy)) + ",";
    }
    EXPECT_EQ(namedBy, "call,call,call,call,hand_out,,call,");
}

} // namespace
