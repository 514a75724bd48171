// Where a window opens beside another: the first side with room for its
// whole size, in the order right, left, below, above, lined up with the
// other's edge within the work area; none without room.
#include "win/window_beside.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

std::vector<LONG> Edges(const std::optional<RECT>& rect) {
    if (!rect) {
        return {};
    }
    return {rect->left, rect->top, rect->right, rect->bottom};
}

TEST(WindowBesideTest, TakesTheFirstSideWithRoomLinedUpWithinTheWorkArea) {
    const RECT work{0, 0, 1920, 1040};
    struct SCase {
        const char* pszName;
        RECT other;
        SIZE size;
        std::optional<RECT> place;
    };
    const SCase cases[] = {
        {"right", {100, 50, 900, 600}, {800, 400}, RECT{900, 50, 1700, 450}},
        {"right, moved up to fit", {100, 800, 900, 1000}, {800, 400}, RECT{900, 640, 1700, 1040}},
        {"left", {1000, 50, 1800, 600}, {800, 400}, RECT{200, 50, 1000, 450}},
        {"below", {300, 0, 1500, 600}, {1000, 400}, RECT{300, 600, 1300, 1000}},
        {"below, moved left to fit", {1200, 0, 1900, 600}, {1300, 400}, RECT{620, 600, 1920, 1000}},
        {"above", {300, 500, 1500, 1040}, {1000, 400}, RECT{300, 100, 1300, 500}},
        {"exactly the room on the right", {0, 0, 1120, 600}, {800, 400}, RECT{1120, 0, 1920, 400}},
        {"no room", {300, 300, 1700, 800}, {1000, 400}, std::nullopt},
        {"taller than the work area", {0, 0, 900, 600}, {800, 1100}, std::nullopt},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(Edges(PlaceBeside(c.other, c.size, work)), Edges(c.place));
    }
}

} // namespace
