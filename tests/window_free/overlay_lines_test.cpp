// The roll overlay's lines: each open block's heading with its countdown and
// its three highest rolls, "No roll open" without one, the last award after.
#include "overlay/overlay_lines.h"

#include "sample_awards.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const std::string kStamp = "[Fri Mar 20 21:10:05 2026]";

// The low end is fixed at 1, so with the default high end a roll of 77 is shown as "rolled 77 (1 -
// 100)". The place is taken as given and nothing here sorts, so callers list the rolls from the
// highest down.
SRankedRoll Ranked(std::int32_t nPlace, const char* pszName, std::int32_t nRoll,
                   std::int32_t nHigh = 100) {
    return SRankedRoll{nPlace, SRollRecord{pszName, nRoll, 1, nHigh}};
}

// With the flag false and both bounds 0, the expected heading has no range part, only the stamp
// and the open state.
SRollBlock WholeSet(std::vector<SRankedRoll> rolls) {
    return SRollBlock{false, 0, 0, std::move(rolls)};
}

// The flag and bounds add " range 1 - 333" to the heading for a high end of 333. The rolls carry
// their own high end, so a case passes the same number to Ranked as well.
SRollBlock Range(std::int32_t nHigh, std::vector<SRankedRoll> rolls) {
    return SRollBlock{true, 1, nHigh, std::move(rolls)};
}

// Without closesIn the heading ends in "(open)"; with 15 it ends in "(open, 15 s left)".
SRollSetReport Open(std::vector<SRollBlock> blocks, std::optional<std::int32_t> closesIn = {}) {
    return SRollSetReport{kStamp, std::move(blocks), true, closesIn};
}

// One row of the table: the two inputs of OverlayLines and the exact lines expected, in order. The
// name serves only to identify a failing row.
struct SCase {
    const char* pszName;
    std::vector<SRollSetReport> openSets;
    std::optional<SAward> lastAward;
    std::vector<std::string> lines;
};

TEST(OverlayLinesTest, ShowsEachOpenBlocksHeadingAndHighestRollsThenTheLastAward) {
    // The award line comes last whether or not a set is open, and "No roll open" stays above it
    // when none is. In the countdown case the fourth roll, Dd's 60, gets no line; with two open
    // sets the limit applies to each block, so Bb and Cc both appear after Aa.
    const SCase cases[] = {
        {"nothing open, no award", {}, std::nullopt, {"No roll open"}},
        {"an open set without a timer",
         {Open({WholeSet({Ranked(1, "Aa", 77), Ranked(2, "Bb", 50)})})},
         std::nullopt,
         {kStamp + " (open)", "1) Aa rolled 77 (1 - 100).", "2) Bb rolled 50 (1 - 100)."}},
        {"a countdown, and only the three highest of four rolls",
         {Open({WholeSet({Ranked(1, "Aa", 90), Ranked(2, "Bb", 80), Ranked(3, "Cc", 70),
                          Ranked(4, "Dd", 60)})},
               15)},
         std::nullopt,
         {kStamp + " (open, 15 s left)", "1) Aa rolled 90 (1 - 100).", "2) Bb rolled 80 (1 - 100).",
          "3) Cc rolled 70 (1 - 100)."}},
        {"two ranges open, each with its own rolls",
         {Open({Range(333, {Ranked(1, "Aa", 300, 333)})}, 3),
          Open({Range(321, {Ranked(1, "Bb", 290, 321), Ranked(2, "Cc", 12, 321)})}, 9)},
         std::nullopt,
         {kStamp + " range 1 - 333 (open, 3 s left)", "1) Aa rolled 300 (1 - 333).",
          kStamp + " range 1 - 321 (open, 9 s left)", "1) Bb rolled 290 (1 - 321).",
          "2) Cc rolled 12 (1 - 321)."}},
        {"the last award below nothing open",
         {},
         LootedCloak(4, kStamp),
         {"No roll open", "Last: Cloak of Flames: Elyssa 301 (0-333)"}},
        {"the last award below an open set",
         {Open({WholeSet({Ranked(1, "Aa", 5)})})},
         LootedCloak(4, kStamp),
         {kStamp + " (open)", "1) Aa rolled 5 (1 - 100).",
          "Last: Cloak of Flames: Elyssa 301 (0-333)"}},
    };
    for (const SCase& c : cases) {
        // Adds the row's name to a failure message; since EXPECT_EQ does not stop the test, the
        // remaining rows still run.
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(OverlayLines(c.openSets, c.lastAward), c.lines);
    }
}

} // namespace
